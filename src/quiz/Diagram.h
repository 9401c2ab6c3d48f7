// Diagram: the window that shows a question's diagram picture.
#pragma once
#include "MediaViewer.h"

namespace kerav {

// The diagram viewer: shows a question's diagram picture.
class Diagram : public MediaViewer {
    Q_OBJECT
public:
    static inline const QString name = QStringLiteral("Diagram");
    explicit Diagram(Program &program);
};

} // namespace kerav
