/*
 * Serves prepared HTTP replies to test clients on the local loopback address. takeConnection
 * collects each connection's request head until the blank line or the size limit. answer then
 * parses it, records the request, and builds the reply through response. The reply is either sent
 * at once or parked while its path is held, and releasePath sends the parked replies. Each
 * connection carries one request, and every reply sent ends with the socket disconnecting.
 */
#include "FixtureServer.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <algorithm>
#include <memory>

namespace {

// Requests with a larger head than this are answered as malformed.
constexpr qsizetype kMaxHead = 64 * 1024;

// Drops the query string, so "/a?x=1" gives "/a". Pages, holds and hits are all keyed by this
// path.
QString pathOf(const QByteArray& target) {
    const qsizetype query = target.indexOf('?');
    return QString::fromUtf8(query < 0 ? target : target.left(query));
}

// Any status not listed still gets a phrase, "Status", so the status line keeps its three parts.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

FixtureServer::FixtureServer(QObject* parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &FixtureServer::takeConnection);
}

bool FixtureServer::listen(quint16 port) {
    // Binds to loopback only. Port 0 lets the system pick a free port, which port() then reports.
    return m_server.listen(QHostAddress::LocalHost, port);
}

QUrl FixtureServer::url(const QString& target) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(target));
}

void FixtureServer::setPage(const QString& path, const QByteArray& body, int status,
                            const Headers& headers) {
    m_pages.insert(path, Page{status, body, headers});
}

bool FixtureServer::setPageFromFile(const QString& path, const QString& filePath, int status) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    setPage(path, file.readAll(), status);
    return true;
}

int FixtureServer::hits(const QString& path) const {
    return static_cast<int>(
        std::count_if(m_requests.begin(), m_requests.end(),
                      [&](const Request& r) { return pathOf(r.target) == path; }));
}

void FixtureServer::takeConnection() {
    // Drains every pending connection, since one newConnection signal may stand for several. Each
    // socket deletes itself once disconnected.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The head buffer is shared with the lambda, so it lives as long as that connection's
        // readyRead slot.
        auto head = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
            head->append(socket->readAll());
            const qsizetype end = head->indexOf("\r\n\r\n");
            // Waits for more data until the blank line arrives or the buffer passes kMaxHead. An
            // oversized head is passed on empty, which answer turns into a 400.
            if (end < 0 && head->size() <= kMaxHead)
                return;
            // One request per connection: the answer closes it.
            disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
            answer(socket, end < 0 ? QByteArray() : head->left(end));
        });
    }
}

void FixtureServer::answer(QTcpSocket* socket, const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    // The request line must split into exactly three space-separated parts. Otherwise the reply is
    // a 400 and nothing is recorded.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    QByteArray reply;
    if (requestLine.size() != 3) {
        reply = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    } else {
        Request request{requestLine[0], requestLine[1], {}};
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // A line must have a name before its colon. Names are lowered, names and values are
            // trimmed of the trailing carriage return, and a repeated name replaces the earlier
            // value.
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        const QString path = pathOf(request.target);
        // The reply is built when the request arrives, so a held request keeps the page as it was
        // then. It is recorded, and counted by hits, before being held.
        reply = response(request);
        m_requests.push_back(std::move(request));
        if (m_held.contains(path)) {
            m_heldRequests.push_back({path, socket, reply});
            return;
        }
    }
    send(socket, reply);
}

void FixtureServer::releasePath(const QString& path) {
    m_held.remove(path);
    // Sends the parked reply of each held request for this path and removes it. A request whose
    // socket is already gone is removed without sending.
    std::erase_if(m_heldRequests, [&](const HeldRequest& held) {
        if (held.path != path)
            return false;
        if (held.socket)
            send(held.socket, held.reply);
        return true;
    });
}

void FixtureServer::send(QTcpSocket* socket, const QByteArray& reply) {
    socket->write(reply);
    socket->disconnectFromHost();
}

QByteArray FixtureServer::response(const Request& request) const {
    const auto found = m_pages.constFind(pathOf(request.target));
    // A path with no page gets a 404 with a small HTML body.
    const Page page = found != m_pages.constEnd()
                          ? *found
                          : Page{404, QByteArrayLiteral("<html><body>Not found</body></html>"), {}};
    QByteArray reply =
        "HTTP/1.1 " + QByteArray::number(page.status) + ' ' + reasonPhrase(page.status) + "\r\n";
    reply += "Content-Type: text/html; charset=utf-8\r\n";
    reply += "Content-Length: " + QByteArray::number(page.body.size()) + "\r\n";
    reply += "Cache-Control: no-store\r\n";
    reply += "Connection: close\r\n";
    // Extra headers come after the fixed ones, so a page may repeat a header such as Content-Type.
    for (const auto& [name, value] : page.headers)
        reply += name + ": " + value + "\r\n";
    reply += "\r\n";
    // A HEAD reply keeps the Content-Length of the body but omits the body itself.
    if (request.method != "HEAD")
        reply += page.body;
    return reply;
}
