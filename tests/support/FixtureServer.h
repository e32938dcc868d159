#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <vector>

class QTcpSocket;

// A small web server on 127.0.0.1 that plays the portal in tests: it serves
// the pages it was given by path (the query string does not matter) and
// answers 404 for every other path. It remembers every request it answered.
class FixtureServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray target;                     // path and query, as requested
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit FixtureServer(QObject* parent = nullptr);

    // Listens on a free port of 127.0.0.1 (or the given one).
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString& target) const;

    void setPage(const QString& path, const QByteArray& body, int status = 200,
                 const Headers& headers = {});
    // Requests for the path are taken and not answered until the path is
    // released: a page that uses it keeps loading, a script that waits for it
    // keeps the page busy.
    void holdPath(const QString& path) { m_held.insert(path); }
    // Answers the requests held for the path, and every later one at once.
    void releasePath(const QString& path);
    // Serves a file's bytes; false when the file cannot be read.
    bool setPageFromFile(const QString& path, const QString& filePath, int status = 200);

    const std::vector<Request>& requests() const { return m_requests; }
    // How often the path was asked for.
    int hits(const QString& path) const;

private:
    struct Page {
        int status = 200;
        QByteArray body;
        Headers headers;
    };
    struct HeldRequest {
        QString path;
        QPointer<QTcpSocket> socket; // gone when the client gave up
        QByteArray reply;
    };

    void takeConnection();
    void answer(QTcpSocket* socket, const QByteArray& head);
    static void send(QTcpSocket* socket, const QByteArray& reply);
    QByteArray response(const Request& request) const;

    QTcpServer m_server;
    QHash<QString, Page> m_pages;
    QSet<QString> m_held;
    std::vector<HeldRequest> m_heldRequests;
    std::vector<Request> m_requests;
};
