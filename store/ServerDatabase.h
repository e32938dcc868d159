#pragma once

#include <QString>
#include <optional>

// A database on a Firebird server, named as the engine's client names it:
// host[/port]:path-or-alias. Every call goes through the client's remote
// provider alone (the attachment's own configuration says so), so the
// embedded engine is never loaded on the server's behalf, not even when the
// server answers that it cannot open the database.
class ServerDatabase {
public:
    ServerDatabase(QString location, QString user, QString password);

    // Whether the text has the form host[/port]:path-or-alias.
    static bool isLocation(const QString& location);

    // Attaches and detaches again. Nothing when the database opened; the
    // server's reason when it could not open its file (it may not exist yet).
    // Raises DatabaseError for anything else, saying whether the server could
    // not be reached or refused the login.
    std::optional<QString> openFailure() const;
    // Creates the database empty, with the page size, character set and
    // dialect a local file gets. Raises DatabaseError with the server's reason
    // when it refuses, and why it could not open it before (openFailure).
    void create(const QString& openFailure) const;

private:
    QByteArray parameterBlock(bool forCreation) const;

    QString m_location;
    QString m_user;
    QString m_password;
};
