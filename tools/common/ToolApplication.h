#pragma once
#include "ToolCommon.h"

#include <QApplication>

namespace kerav::tool {

// The application object of an exercise program. Qt gets the program name alone; the program's
// own options are read apart. problem() tells why the exercise cannot start, in a window or, in
// the test mode, on stderr.
class ToolApplication {
public:
    ToolApplication(int argc, char **argv, const QString &name, const QString &window_title);

    const Options &options() const { return options_; }
    bool script_mode() const { return options_.script_mode; }
    // The positional arguments as one text, blanks around it removed.
    QString argument() const;
    int problem(const QString &message) const;

private:
    int qt_argc_ = 1;  // before app_: QApplication keeps a reference to it
    QApplication app_;
    Options options_;
    QString window_title_;
};

} // namespace kerav::tool
