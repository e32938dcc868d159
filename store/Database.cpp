#include "Database.h"

#include "DatabaseError.h"
#include "PrivateFiles.h"
#include "Schema.h"
#include "SchemaUpgrade.h"
#include "ServerDatabase.h"
#include "UniqueKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

Database::Database(const Settings& settings)
    : m_settings(settings), m_connection(m_trace), m_statements(m_connection) {}

Database::~Database() = default;

QString Database::dataFolder() const {
    return withTrailingSeparator(documentsFolder()) + QStringLiteral("voltiva/");
}

QString Database::databasePath() const {
    return dataFolder() + QStringLiteral("voltiva.fdb");
}

QString Database::partialDatabasePath() const {
    return databasePath() + QStringLiteral(".partial");
}

void Database::prepare(MissingOnServer missing) {
    setCredentials();
    const QString location = m_settings.databaseLocation();
    if (location.isEmpty()) {
        findOrCreateFile();
    } else {
        // A database on a server: the local file is never touched.
        if (findOrCreateOnServer(location, missing)) {
            m_connection.open();
            createSchema();
        }
    }
    if (!m_connection.isOpen())
        m_connection.open();
    SchemaUpgrade::apply(m_connection);
    UniqueKeys(m_connection).apply();
}

void Database::findOrCreateFile() {
    // A folder that cannot be made shows up as the engine's own error below.
    PrivateFiles::makeFolder(dataFolder());
    const QString path = databasePath();
    // A first start that was ended half way left only the partial file.
    QFile::remove(partialDatabasePath());
    m_connection.shareLockBeside(path);
    if (!QFileInfo::exists(path))
        buildNewDatabase(path);
    PrivateFiles::restrictFile(path);
    m_connection.setDatabase(path);
}

void Database::openExisting() {
    setCredentials();
    const QString location = m_settings.databaseLocation();
    if (location.isEmpty()) {
        if (!QFileInfo::exists(databasePath()))
            throw DatabaseError(QStringLiteral("No database file at ") + databasePath());
        m_connection.setDatabase(databasePath());
        m_connection.shareLockBeside(databasePath());
    } else {
        useServer(location);
    }
    m_connection.open();
}

void Database::reconnect() {
    m_connection.close();
    m_connection.open();
}

void Database::setCredentials() {
    m_trace.setFilePath(m_settings.traceFile(dataFolder()));
    m_connection.setUser(m_settings.databaseUser());
    m_connection.setPassword(m_settings.databasePassword());
}

bool Database::findOrCreateOnServer(const QString& location, MissingOnServer missing) {
    useServer(location);
    return m_connection.findOrCreateServerDatabase(missing == MissingOnServer::Create);
}

void Database::useServer(const QString& location) {
    if (!ServerDatabase::isLocation(location)) {
        throw DatabaseError(QStringLiteral("The setting %1 is \"%2\", which is no database "
                                           "location of the form host[/port]:path-or-alias")
                                .arg(Settings::name(Settings::Key::DatabaseLocation), location));
    }
    m_trace.setProtocol(QStringLiteral("firebird-3.0"));
    m_connection.setServerDatabase(location);
}

// The new file is built under another name and takes its own only when its
// schema is complete, so that no later start ever finds half a schema. While
// it is built nothing is worth waiting for the disk: forced writes are off
// until the last statement, and on again before the file is used.
void Database::buildNewDatabase(const QString& path) {
    const QString partial = partialDatabasePath();
    m_connection.createDatabase(Schema::createDatabaseStatement(partial, m_settings.databaseUser(),
                                                                m_settings.databasePassword()));
    PrivateFiles::restrictFile(partial);
    m_connection.setForcedWrites(partial, false);
    m_connection.setDatabase(partial);
    m_connection.open();
    createSchema();
    SchemaUpgrade::apply(m_connection);
    UniqueKeys(m_connection).apply();
    m_connection.close();
    m_connection.setForcedWrites(partial, true);
    PrivateFiles::moveIntoPlace(partial, path);
}

// The tables, columns and indexes added later come after, from
// SchemaUpgrade, as they come to a file of an earlier version.
void Database::createSchema() {
    for (const TableDescription& table : Schema::tables()) {
        if (table.addedLater())
            continue;
        m_statements.run(table.createStatement());
        createIdGenerator(QString(table.name()).toLower(), QStringLiteral("id"));
        for (const TableIndex& index : table.indexes()) {
            if (!index.addedLater)
                m_statements.run({index.createStatement(table.name())});
        }
    }
    m_statements.clear();
}

void Database::createIdGenerator(const QString& table, const QString& column) {
    m_statements.run(Schema::generatorStatement(table));
    m_statements.run(Schema::triggerStatement(table, column));
    m_statements.clear();
}

// Storing confirms every row it misses in the database, so a try again after
// a conflict finds the rows the other writer stored.
void Database::writeRetryingConflicts(const std::function<void()>& write) {
    for (int attempt = 1;; ++attempt) {
        try {
            write();
            return;
        } catch (const DatabaseError& error) {
            if (!error.isConflict() || attempt == kConflictAttempts)
                throw;
        }
        m_trace.record(SqlTrace::Category::Other,
                       QStringLiteral("another writer stored the same rows first; "
                                      "reading them and trying again"));
    }
}
