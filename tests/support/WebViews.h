#pragma once
// The program's page views are made by the browser module; tests look into them as the engine's
// own views.
#include <QWebEngineView>

namespace kerav::test {

inline QWebEngineView *web_view(QWidget *browser) { return qobject_cast<QWebEngineView *>(browser); }

} // namespace kerav::test
