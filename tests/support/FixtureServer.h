#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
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
    // Requests for the path are taken and never answered: a page that uses it
    // keeps loading.
    void holdPath(const QString& path) { m_held.insert(path); }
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

    void takeConnection();
    void answer(QTcpSocket* socket, const QByteArray& head);
    QByteArray response(const Request& request) const;

    QTcpServer m_server;
    QHash<QString, Page> m_pages;
    QSet<QString> m_held;
    std::vector<Request> m_requests;
};
