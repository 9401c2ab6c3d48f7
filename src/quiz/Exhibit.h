// Exhibit: the window that shows a question's exhibit, a text or a picture.
#pragma once
#include "MediaViewer.h"

namespace kerav {

// The exhibit viewer: shows a question's exhibit, a text file or a picture.
class Exhibit : public MediaViewer {
    Q_OBJECT
public:
    static inline const QString name = QStringLiteral("Exhibit");
    explicit Exhibit(Program &program);
};

} // namespace kerav
