// The network module: the one HTTP fetch the program makes (the update check). Loaded on first use,
// so the program itself does not link the network library.
#include "platform/InputWait.h"
#include "platform/Modules.h"
#include "platform/Platform.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

extern "C" Q_DECL_EXPORT kerav::HttpResult kerav_http_fetch(const QUrl &url, int timeout_ms, qint64 max_bytes, QObject *cancel_source)
{
    kerav::HttpResult r;
    QNetworkAccessManager nam;
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setTransferTimeout(timeout_ms);
    QNetworkReply *reply = nam.get(req);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool too_big = false;
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&](qint64 got, qint64) {
        if (got > max_bytes) {
            too_big = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (cancel_source)
        QObject::connect(cancel_source, SIGNAL(canceled()), reply, SLOT(abort()));
    timer.start(timeout_ms);
    // A caller's cancel window is modal and blocks the others: input goes through to it. Without
    // one, clicks and keys are dropped, and the close box still works.
    if (cancel_source)
        loop.exec();
    else
        kerav::wait_dropping_input(loop);
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (too_big) {
        r.error = QStringLiteral("response too large");
    } else if (reply->error() != QNetworkReply::NoError) {
        r.error = reply->errorString();
    } else if (r.status < 200 || r.status > 299) {
        r.error = QStringLiteral("HTTP status %1").arg(r.status);
    } else {
        r.body = reply->readAll();
        r.ok = r.body.size() <= max_bytes;
        if (!r.ok)
            r.error = QStringLiteral("response too large");
    }
    if (!r.ok)
        r.body.clear();
    reply->deleteLater();
    return r;
}

static_assert(std::is_same_v<decltype(&kerav_http_fetch), kerav::HttpFetchFunction>);
