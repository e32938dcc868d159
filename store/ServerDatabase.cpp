/*
 * Attaches to and creates a Firebird database on a server through the engine's C API, building the
 * database parameter block that each call passes. openFailure attaches and detaches at once to
 * learn whether the database opens. When the server could not open the file, it returns the
 * server's reason, and create can then take that reason so that its own error names both. failure
 * turns any other status into a DatabaseError, and it names an unreachable server or a refused
 * login before falling back to the generic text.
 */
#include "ServerDatabase.h"

#include "DatabaseError.h"
#include "EngineStatus.h"
#include "Schema.h"

#include <QRegularExpression>

namespace {

// The attachment's own configuration: of the client's providers only the
// one that talks to a server.
constexpr char kRemoteOnly[] = "Providers = Remote";

// Each item is its tag, one length byte and then the bytes, so a 300-byte password cannot be
// written and stops the attachment before it is tried.
void addText(QByteArray& block, char tag, const QByteArray& value) {
    // The block's lengths are one byte.
    if (value.size() > 255)
        throw DatabaseError(QStringLiteral("A database setting is longer than 255 bytes"));
    block.append(tag);
    block.append(static_cast<char>(value.size()));
    block.append(value);
}

// Numbers take four bytes, least significant first: a page size of 8192 is written as the tag,
// then 4, then 00 20 00 00.
void addNumber(QByteArray& block, char tag, quint32 value) {
    block.append(tag);
    block.append(static_cast<char>(4));
    for (int shift = 0; shift < 32; shift += 8)
        block.append(static_cast<char>((value >> shift) & 0xFF));
}

// The network error is checked before the login error, so a status that holds both reports the
// server as unreachable.
DatabaseError failure(const EngineStatus& status, const QString& location, const QString& user,
                      const QString& what) {
    if (status.contains(isc_network_error))
        return DatabaseError(QStringLiteral("Cannot reach the database server of \"%1\": %2")
                                 .arg(location, status.message()));
    if (status.contains(isc_login))
        return DatabaseError(
            QStringLiteral("The database server of \"%1\" refused the login of user \"%2\" "
                           "(wrong user name or password?): %3")
                .arg(location, user, status.message()));
    return DatabaseError(what + status.message());
}

} // namespace

ServerDatabase::ServerDatabase(QString location, QString user, QString password)
    : m_location(std::move(location)), m_user(std::move(user)), m_password(std::move(password)) {}

// "server/3050:employee" matches, with host server, port 3050 and then the alias; "/data/x.fdb"
// fails because a host part cannot hold a slash.
bool ServerDatabase::isLocation(const QString& location) {
    // A host name, an IPv4 address or an IPv6 one in brackets; a port number
    // or service name; then a path or an alias of the server's.
    static const QRegularExpression form(
        QStringLiteral("^(\\[[0-9A-Fa-f:.]+\\]|[^\\s:/\\\\\\[\\]]+)(/[^\\s:/\\\\]+)?:\\S.*$"));
    return form.match(location).hasMatch();
}

std::optional<QString> ServerDatabase::openFailure() const {
    const QByteArray name = m_location.toUtf8();
    const QByteArray block = parameterBlock(false);
    EngineStatus status;
    isc_db_handle db = 0;
    if (isc_attach_database(status.vector(), static_cast<short>(name.size()), name.constData(), &db,
                            static_cast<short>(block.size()), block.constData()) == 0) {
        // The detach has its own status, so a failed detach neither throws nor changes the result
        // of an open that already succeeded.
        EngineStatus detached;
        isc_detach_database(detached.vector(), &db);
        return std::nullopt;
    }
    // Only a failure to open the file is returned rather than thrown, so the caller can go on to
    // create the database.
    if (status.contains(isc_io_open_err))
        return status.message();
    throw failure(
        status, m_location, m_user,
        QStringLiteral("Cannot open the database \"%1\" on its server: ").arg(m_location));
}

void ServerDatabase::create(const QString& openFailure) const {
    const QByteArray name = m_location.toUtf8();
    const QByteArray block = parameterBlock(true);
    EngineStatus status;
    isc_db_handle db = 0;
    if (isc_create_database(status.vector(), static_cast<short>(name.size()), name.constData(), &db,
                            static_cast<short>(block.size()), block.constData(), 0) != 0) {
        throw failure(status, m_location, m_user,
                      QStringLiteral("The database server neither opened \"%1\" (%2) nor "
                                     "created it for user \"%3\": ")
                          .arg(m_location, openFailure, m_user));
    }
    EngineStatus detached;
    isc_detach_database(detached.vector(), &db);
}

QByteArray ServerDatabase::parameterBlock(bool forCreation) const {
    // The block starts with its version byte, followed by the items; the empty filename item marks
    // the location as UTF-8, which is how it is encoded above.
    QByteArray block(1, static_cast<char>(isc_dpb_version1));
    addText(block, isc_dpb_user_name, m_user.toUtf8());
    addText(block, isc_dpb_password, m_password.toUtf8());
    addText(block, isc_dpb_lc_ctype, Schema::kCharacterSet);
    addText(block, isc_dpb_utf8_filename, {});
    addText(block, isc_dpb_config, kRemoteOnly);
    // Page size, database character set and dialect are set only when the file is made, because an
    // attachment takes them from the database itself.
    if (forCreation) {
        addNumber(block, isc_dpb_page_size, Schema::kPageSize);
        addText(block, isc_dpb_set_db_charset, Schema::kCharacterSet);
        addNumber(block, isc_dpb_sql_dialect, SQL_DIALECT_V6);
    }
    return block;
}
