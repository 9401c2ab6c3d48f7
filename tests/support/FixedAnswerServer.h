#pragma once
#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace kerav::test {

// A web server on 127.0.0.1 that answers every request with the status and body set last, and
// closes the connection.
class FixedAnswerServer : public QTcpServer {
public:
    int status = 200;
    QByteArray body;

    FixedAnswerServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n"))
                        return;
                    s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " + QByteArray::number(body.size()) +
                             "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
        });
        listen(QHostAddress::LocalHost);
    }
    // Its address, without a "/" at the end.
    QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
};

} // namespace kerav::test
