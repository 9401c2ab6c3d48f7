#include "Modules.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>
#include <QOpenGLContext>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace kerav {

namespace {

// The web engine renders through a context shared with the whole application. Making that context
// costs a good part of a second on software GL, so the program does not ask Qt for it at start-up
// (Qt::AA_ShareOpenGLContexts would) but makes it here, just before the engine's library loads, as
// Qt would have made it.
void share_gl_contexts()
{
    if (qt_gl_global_share_context())
        return;
    // The engine checks the attribute; Qt warns that it belongs before the application object,
    // which is exactly what is avoided here on purpose, so that one warning is not passed on.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.contains(QLatin1String("AA_ShareOpenGLContexts")) && previous)
            previous(type, context, text);
    });
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(previous);
    auto *context = new QOpenGLContext(qApp);
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create(); // without GL (offscreen, no GPU) the engine draws in software all the same
    qt_gl_set_global_share_context(context);
}

} // namespace

void *module_function(const QString &folder, const char *file, const char *symbol, QString *problem)
{
    static QHash<QString, QLibrary *> loaded;
    const QString path = folder + QLatin1String(file);
    QLibrary *library = loaded.value(path);
    if (!library) {
        if (qstrcmp(file, browser_module_file) == 0)
            share_gl_contexts();
        library = new QLibrary(path, qApp);
        if (!library->load()) {
            if (problem)
                *problem = library->errorString();
            delete library;
            return nullptr;
        }
        // Never unloaded: the web engine cannot be, and nothing gains from unloading the others.
        loaded.insert(path, library);
    }
    void *function = reinterpret_cast<void *>(library->resolve(symbol));
    if (!function && problem)
        *problem = library->errorString();
    return function;
}

} // namespace kerav
