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

const QStringList kCpSelect{
    QStringLiteral(" select"),       QStringLiteral("ID,"),
    QStringLiteral("ADDR,"),         QStringLiteral("CPSHASH,"),
    QStringLiteral("CPSHASH2,"),     QStringLiteral("CONTRACTNR,"),
    QStringLiteral("REFNR,"),        QStringLiteral("OWNER,"),
    QStringLiteral("CONTACT,"),      QStringLiteral("CP_FUSE,"),
    QStringLiteral("PHASES,"),       QStringLiteral("VOLTAGE,"),
    QStringLiteral("NEXTRDATE,"),    QStringLiteral("NOTIFSEQ,"),
    QStringLiteral("ENPACKAGE,"),    QStringLiteral("BASEREC_ID,"),
    QStringLiteral("ADDR AS DUMMY"), QStringLiteral("from cp where valid=1"),
};

const QStringList kCpMetersSelect{QStringLiteral("select * from cp_meters where valid=1")};

const QStringList kUIReadingsSelect{
    QStringLiteral(
        "SELECT M.ID,M.METER_ID,R.RDDATE,R.READING,M.DISPLAYNR,R.RDTYPE,R.RDTYPE as DUMMY,"),
    // The reading's own id: a row the user selected is found again by it.
    QStringLiteral("R.ID as READING_ID"),
    QStringLiteral("FROM MDISPLAY M"),
    QStringLiteral("INNER JOIN READINGS R ON"),
    QStringLiteral("R.MDISPLAY_ID=M.ID AND R.valid=1"),
    QStringLiteral("WHERE M.VALID=1"),
    QStringLiteral("AND M.METER_ID=:METER_ID"),
    QStringLiteral("ORDER BY R.RDDATE DESC,M.DISPLAYNR,R.ID"),
};

QString documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

Database::Database(const Settings& settings)
    : m_settings(settings), m_connection(m_trace), m_statements(m_connection),
      m_pointsView(QStringLiteral("pointsView"), m_connection),
      m_metersView(QStringLiteral("metersView"), m_connection),
      m_readingsView(QStringLiteral("readingsView"), m_connection) {
    m_pointsView.setSql(kCpSelect);
    m_metersView.setSql(kCpMetersSelect);
    m_readingsView.setSql(kUIReadingsSelect);
    m_readingsView.setParameters({{QStringLiteral("METER_ID"), qlonglong(0)}});
    // Years of readings are read a page at a time, as the grid scrolls to them.
    m_readingsView.setPageSize(kReadingsPageSize);
}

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

void Database::prepare() {
    prepareFile();
    reloadViews();
}

void Database::prepareFile() {
    setCredentials();
    const QString location = m_settings.databaseLocation();
    if (location.isEmpty()) {
        findOrCreateFile();
    } else {
        // A database on a server: the local file is never touched.
        if (findOrCreateOnServer(location)) {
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

bool Database::findOrCreateOnServer(const QString& location) {
    useServer(location);
    return m_connection.findOrCreateServerDatabase();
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

void Database::createSchema() {
    for (const Schema::Table& table : Schema::tables()) {
        m_statements.run(table.createStatement);
        createIdGenerator(table.name, QStringLiteral("id"));
        for (const QString& index : table.indexes)
            m_statements.run({index});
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

// The database layer hands over the stored text itself, so the DUMMY columns
// show ADDR and RDTYPE as they are and need no re-decoding after an opening.
void Database::reloadViews() {
    for (RecordDataset* view : {&m_pointsView, &m_metersView, &m_readingsView})
        view->reread();
}

void Database::showReadingsOfMeter(qlonglong meterId) {
    const QVariantMap parameters{{QStringLiteral("METER_ID"), meterId}};
    if (m_readingsView.active() && m_readingsView.parameters() == parameters)
        return;
    m_readingsView.setParameters(parameters);
    m_readingsView.close();
    if (m_connection.isOpen())
        m_readingsView.open();
}
