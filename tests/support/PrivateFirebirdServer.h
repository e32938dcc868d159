#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A Firebird 3 server of the test's own, run from the binaries of Debian's
// firebird3.0-server package: it listens on 127.0.0.1 at a free port, and
// keeps its configuration, lock folder, security database and databases in a
// temporary folder. It is stopped, by its process id, when the object goes.
// The system's Firebird service is never used nor needed.
class PrivateFirebirdServer {
public:
    struct Login {
        QString user;
        QString password;
    };
    // The server's administrator; a household's user, who may create
    // databases; a visitor, who may log in but not create a database.
    static Login administrator();
    static Login household();
    static Login visitor();
    // The alias that the server's databases.conf gives the household's database.
    static QString alias() { return QStringLiteral("voltiva"); }

    PrivateFirebirdServer() = default;
    ~PrivateFirebirdServer();
    PrivateFirebirdServer(const PrivateFirebirdServer&) = delete;
    PrivateFirebirdServer& operator=(const PrivateFirebirdServer&) = delete;

    // Sets the server up and starts it; false, with the reason in error(),
    // when it cannot.
    bool start();
    QString error() const { return m_error; }
    void stop();
    // Starts the stopped server again, on the same port with the same
    // databases, as a server back from a restart.
    bool resume();

    quint16 port() const { return m_port; }
    qint64 processId() const { return m_server.processId(); }
    // The folder of the server's databases; the alias names a file in it.
    QString dataFolder() const { return m_root + QStringLiteral("/data"); }
    // How the program names a database of this server: 127.0.0.1/port:pathOrAlias.
    QString location(const QString& pathOrAlias) const;

private:
    bool fail(const QString& reason);
    bool makeRoot();
    bool makeSecurityDatabase();
    bool runIsql(const QStringList& arguments, const QString& input);
    bool waitUntilListening();
    bool startProcess();
    QProcessEnvironment serverEnvironment() const;

    QTemporaryDir m_temp;
    QString m_root;
    quint16 m_port = 0;
    QProcess m_server;
    QString m_error;
};
