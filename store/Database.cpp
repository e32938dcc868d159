#include "Database.h"

#include "DatabaseError.h"
#include "Schema.h"
#include "ServerDatabase.h"
#include "UniqueKeys.h"

#include <QDir>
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

const QStringList kCpInsert{
    QStringLiteral("INSERT INTO CP (ID,ADDR,CPSHASH,CPSHASH2,CONTRACTNR,REFNR,OWNER,"),
    QStringLiteral("CONTACT,CP_FUSE,VOLTAGE,PHASES,ENPACKAGE,NEXTRDATE)"),
    QStringLiteral(" VALUES(:ID,:ADDR,:CPSHASH,:CPSHASH2,:CONTRACTNR,:REFNR,:OWNER,"),
    QStringLiteral(":CONTACT,:CP_FUSE,:VOLTAGE,:PHASES,:ENPACKAGE,:NEXTRDATE)"),
    QString(),
};

const QStringList kCpModify{
    QStringLiteral("UPDATE CP"),
    QStringLiteral(
        "SET ADDR=:ADDR,CPSHASH=:CPSHASH,CPSHASH2=:CPSHASH2,CONTRACTNR=:CONTRACTNR,REFNR=:REFNR,"),
    QStringLiteral("OWNER=:OWNER,CONTACT=:CONTACT,CP_FUSE=:CP_FUSE,VOLTAGE=:VOLTAGE,"),
    QStringLiteral("PHASES=:PHASES,ENPACKAGE=:ENPACKAGE,NEXTRDATE=:NEXTRDATE"),
    QStringLiteral("WHERE ID=:ID"),
    QString(),
};

const QStringList kCpMetersSelect{QStringLiteral("select * from cp_meters where valid=1")};

const QStringList kCpMetersInsert{
    QStringLiteral("INSERT INTO CP_METERS(ID,CP_ID,METERNR,METERTYPE,DIGITS,TFACTOR,BARCODE)"),
    QStringLiteral("VALUES(:ID,:CP_ID,:METERNR,:METERTYPE,:DIGITS,:TFACTOR,:BARCODE)"),
    QString(),
};

const QStringList kCpMetersModify{
    QStringLiteral("UPDATE CP_METERS"),
    QStringLiteral("SET  METERTYPE=:METERTYPE,DIGITS=:DIGITS,TFACTOR=:TFACTOR,BARCODE=:BARCODE"),
    QStringLiteral("WHERE ID=:ID"),
};

const QStringList kMdisplaySelect{QStringLiteral("select * from mdisplay where valid=1")};

const QStringList kMdisplayInsert{
    QStringLiteral("INSERT INTO MDISPLAY (ID,METER_ID,DISPLAYNR,MRTYPE,UNIQV)"),
    QStringLiteral("VALUES(:ID,:METER_ID,:DISPLAYNR,:MRTYPE,:UNIQV)"),
};

const QStringList kReadingsSelect{
    QStringLiteral("select ID,MDISPLAY_ID,RDTYPE,RDDATE,READING,CREATED,"),
    QStringLiteral("substring(100+extract(day from rddate) from 2 for 2)||'.'||"),
    QStringLiteral("substring(100+extract(month from rddate) from 2 for 2)||'.'||"),
    QStringLiteral("extract(year from rddate) as rddate2"),
    QStringLiteral("from readings where valid=1"),
};

// New readings go in with every column of the dataset that belongs to the
// table; those left empty (CREATED) take their schema defaults.
const QStringList kReadingsColumns{
    QStringLiteral("ID"),     QStringLiteral("MDISPLAY_ID"), QStringLiteral("RDTYPE"),
    QStringLiteral("RDDATE"), QStringLiteral("READING"),     QStringLiteral("CREATED"),
};

const QStringList kUIReadingsSelect{
    QStringLiteral(
        "SELECT M.ID,M.METER_ID,R.RDDATE,R.READING,M.DISPLAYNR,R.RDTYPE,R.RDTYPE as DUMMY"),
    QStringLiteral("FROM MDISPLAY M"),
    QStringLiteral("INNER JOIN READINGS R ON"),
    QStringLiteral("R.MDISPLAY_ID=M.ID AND R.valid=1"),
    QStringLiteral("WHERE M.VALID=1"),
    QStringLiteral("ORDER BY R.RDDATE DESC,M.DISPLAYNR"),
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
      m_consumptionPointIds(m_connection, QStringLiteral("CP_ID_GEN")),
      m_meterIds(m_connection, QStringLiteral("CP_METERS_ID_GEN")),
      m_displayIds(m_connection, QStringLiteral("MDISPLAY_ID_GEN")),
      m_readingIds(m_connection, QStringLiteral("READINGS_ID_GEN")),
      m_consumptionPoints(QStringLiteral("consumptionPoints"), m_connection),
      m_meters(QStringLiteral("meters"), m_connection),
      m_displays(QStringLiteral("displays"), m_connection),
      m_readings(QStringLiteral("readings"), m_connection),
      m_pointsView(QStringLiteral("pointsView"), m_connection),
      m_metersView(QStringLiteral("metersView"), m_connection),
      m_readingsView(QStringLiteral("readingsView"), m_connection) {
    m_consumptionPoints.setSequence(&m_consumptionPointIds, QStringLiteral("id"));
    m_consumptionPoints.setInsertSql(kCpInsert);
    m_consumptionPoints.setModifySql(kCpModify);

    m_meters.setSequence(&m_meterIds, QStringLiteral("id"));
    m_meters.setInsertSql(kCpMetersInsert);
    m_meters.setModifySql(kCpMetersModify);

    m_displays.setSequence(&m_displayIds, QStringLiteral("id"));
    m_displays.setInsertSql(kMdisplayInsert);

    m_readings.setSequence(&m_readingIds, QStringLiteral("id"));
    m_readings.setDerivedInsert(QStringLiteral("READINGS"), kReadingsColumns);

    m_pointsView.setSql(kCpSelect);
    m_metersView.setSql(kCpMetersSelect);
    m_readingsView.setSql(kUIReadingsSelect);
}

Database::~Database() = default;

QString Database::dataFolder() const {
    return withTrailingSeparator(documentsFolder()) + QStringLiteral("voltiva/");
}

QString Database::databasePath() const {
    return dataFolder() + QStringLiteral("voltiva.fdb");
}

void Database::prepare() {
    m_trace.setFilePath(m_settings.traceFile(dataFolder()));
    m_connection.setUser(m_settings.databaseUser());
    m_connection.setPassword(m_settings.databasePassword());
    const QString location = m_settings.databaseLocation();
    const bool created = location.isEmpty() ? findOrCreateFile() : findOrCreateOnServer(location);
    m_connection.open();
    if (created)
        createSchema();
    UniqueKeys(m_connection).apply();
    openRecordDatasets();
    reloadViews();
}

bool Database::findOrCreateFile() {
    // A folder that cannot be made shows up as the engine's own error below.
    QDir().mkpath(dataFolder());
    const QString path = databasePath();
    m_connection.setDatabase(path);
    if (QFileInfo::exists(path))
        return false;
    m_connection.createDatabase(Schema::createDatabaseStatement(path, m_settings.databaseUser(),
                                                                m_settings.databasePassword()));
    return true;
}

bool Database::findOrCreateOnServer(const QString& location) {
    if (!ServerDatabase::isLocation(location)) {
        throw DatabaseError(QStringLiteral("The setting %1 is \"%2\", which is no database "
                                           "location of the form host[/port]:path-or-alias")
                                .arg(Settings::name(Settings::Key::DatabaseLocation), location));
    }
    m_trace.setProtocol(QStringLiteral("firebird-3.0"));
    m_connection.setServerDatabase(location);
    return m_connection.findOrCreateServerDatabase();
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
        openRecordDatasets();
    }
}

void Database::openRecordDatasets() {
    const std::pair<RecordDataset*, QStringList> statements[] = {
        {&m_consumptionPoints, kCpSelect},
        {&m_meters, kCpMetersSelect},
        {&m_displays, kMdisplaySelect},
        {&m_readings, kReadingsSelect},
    };
    for (const auto& [dataset, sql] : statements) {
        dataset->close();
        dataset->setSql(sql);
        dataset->open();
    }
}

// The database layer hands over the stored text itself, so the DUMMY columns
// show ADDR and RDTYPE as they are and need no re-decoding after an opening.
void Database::reloadViews() {
    for (RecordDataset* view : {&m_pointsView, &m_metersView, &m_readingsView}) {
        view->close();
        view->open();
    }
}
