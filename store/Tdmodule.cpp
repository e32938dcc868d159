/*
 * Holds the connection, the record datasets used for writing and the three views behind the grids,
 * and wires them together. The constructor gives each record dataset its id sequence and its
 * insert and modify SQL. PrepareDatabase then finds or creates the file, creates the schema for a
 * new file, and opens the record datasets before the views, because the views copy their SELECT
 * text. The two scroll handlers chain the grids together: the current consumption point filters
 * the meters, and the current meter filters the readings. FSkipScrollEvents stops that chain while
 * views are being opened.
 */
#include "Tdmodule.h"

#include "DatabaseError.h"
#include "Schema.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Each statement is kept as a list of lines and handed to a dataset as a list.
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

// The named parameters match the insert columns one for one; ID is the field registered with the
// sequence in the constructor.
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

// Adding 100 before taking two characters zero-pads the day and month. For example, 5 March 2024
// gives 105 and 103, so rddate2 becomes "05.03.2024".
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

// The inner join leaves out displays that have no valid reading. Rows are ordered newest date
// first, then by display number.
const QStringList kUIReadingsSelect{
    QStringLiteral(
        "SELECT M.ID,M.METER_ID,R.RDDATE,R.READING,M.DISPLAYNR,R.RDTYPE,R.RDTYPE as DUMMY"),
    QStringLiteral("FROM MDISPLAY M"),
    QStringLiteral("INNER JOIN READINGS R ON"),
    QStringLiteral("R.MDISPLAY_ID=M.ID AND R.valid=1"),
    QStringLiteral("WHERE M.VALID=1"),
    QStringLiteral("ORDER BY R.RDDATE DESC,M.DISPLAYNR"),
};

// Keeps the scroll handlers quiet while views are opened, whatever happens.
class ScrollEventsSkipped {
public:
    // The flag is cleared in the destructor, so it is reset even when opening a view throws.
    // Copying is deleted because a copy would clear the shared flag when it is destroyed.
    explicit ScrollEventsSkipped(bool& flag) : fFlag(flag) { fFlag = true; }
    ~ScrollEventsSkipped() { fFlag = false; }
    ScrollEventsSkipped(const ScrollEventsSkipped&) = delete;
    ScrollEventsSkipped& operator=(const ScrollEventsSkipped&) = delete;

private:
    bool& fFlag;
};

QString documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// For example, "/home/u/Documents" becomes "/home/u/Documents/", while a path already ending in
// '/' is returned unchanged.
QString withTrailingSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

// Only insert and modify SQL and the sequences are set here; the SELECT text of the record
// datasets is set later by openRecordDatasets. The readings dataset has no modify SQL.
Tdmodule::Tdmodule(AppSettings appSettings) : settings(appSettings) {
    cpQry.setSequence(&cpSeqId, QStringLiteral("id"));
    cpQry.setInsertSql(kCpInsert);
    cpQry.setModifySql(kCpModify);

    cpMeters.setSequence(&cpMetersSeq, QStringLiteral("id"));
    cpMeters.setInsertSql(kCpMetersInsert);
    cpMeters.setModifySql(kCpMetersModify);

    qrymDisplay.setSequence(&qrymDisplaySeq, QStringLiteral("id"));
    qrymDisplay.setInsertSql(kMdisplayInsert);

    qryReadings.setSequence(&qryReadingsSeq, QStringLiteral("id"));
    // The insert statement for readings is built from the table name and the listed columns,
    // rather than written out as text.
    qryReadings.setDerivedInsert(QStringLiteral("READINGS"), kReadingsColumns);

    qryUIReadings.setSql(kUIReadingsSelect);

    connect(&qryUICP, &RecordDataset::afterScroll, this, &Tdmodule::qryUICPAfterScroll);
    connect(&qryUIMeters, &RecordDataset::afterScroll, this, &Tdmodule::qryUIMetersAfterScroll);
}

Tdmodule::~Tdmodule() = default;

QString Tdmodule::dataFolder() const {
    return withTrailingSeparator(documentsFolder()) + QStringLiteral("voltiva/");
}

QString Tdmodule::databasePath() const {
    return dataFolder() + QStringLiteral("voltiva.fdb");
}

void Tdmodule::PrepareDatabase() {
    const QString folder = dataFolder();
    // The trace file is set before any statement runs, so the create and open steps are traced as
    // well.
    ZSQLMonitor1.setFilePath(settings.traceFile(folder));
    // A folder that cannot be made shows up as the engine's own error below.
    QDir().mkpath(folder);

    const QString path = databasePath();
    fbConnection.setDatabase(path);
    // Existence is checked before anything touches the path; the result decides both whether to
    // create the file and whether to build the schema.
    const bool create = !QFileInfo::exists(path);
    if (create) {
        // The create statement carries its own user and password. The connection's credentials are
        // set only afterwards, for the open.
        fbConnection.createDatabase(Schema::createDatabaseStatement(path, settings.databaseUser(),
                                                                    settings.databasePassword()));
    }
    fbConnection.setUser(settings.databaseUser());
    fbConnection.setPassword(settings.databasePassword());
    fbConnection.open();
    // The schema is built only for a file created on this call and only after open(). An existing
    // file is opened as it is.
    if (create)
        createSchema();
    // The record datasets must be open first, because openViews copies the SQL of cpQry and
    // cpMeters into two of the views.
    openRecordDatasets();
    openViews();
}

void Tdmodule::createSchema() {
    for (const Schema::Table& table : Schema::tables()) {
        // For each table, the table is created before its generator, trigger and indexes, since
        // those statements refer to it.
        wrkQry.run(table.createStatement);
        CreateIdGenerator(table.name, QStringLiteral("id"));
        // Each index statement is a single string, wrapped as a one-line list and run as its own
        // statement.
        for (const QString& index : table.indexes)
            wrkQry.run({index});
    }
    // Clearing afterwards leaves no schema text in the work query for its next user.
    wrkQry.clear();
}

void Tdmodule::CreateIdGenerator(const QString& table, const QString& column) {
    // The generator statement and the trigger statement are executed separately, in that order,
    // because the work query runs one statement at a time.
    wrkQry.run(Schema::generatorStatement(table));
    wrkQry.run(Schema::triggerStatement(table, column));
    wrkQry.clear();
}

void Tdmodule::openRecordDatasets() {
    const std::pair<RecordDataset*, QStringList> statements[] = {
        {&cpQry, kCpSelect},
        {&cpMeters, kCpMetersSelect},
        {&qrymDisplay, kMdisplaySelect},
        {&qryReadings, kReadingsSelect},
    };
    for (const auto& [dataset, sql] : statements) {
        // Each dataset is closed before its SQL changes, so it is never open while its SELECT text
        // is being replaced.
        dataset->close();
        dataset->setSql(sql);
        dataset->open();
    }
}

// The database layer hands over the stored text itself, so the DUMMY columns
// show ADDR and RDTYPE as they are and need no re-decoding after an opening.
void Tdmodule::openViews() {
    {
        // Scroll events are suppressed while opening, because a meters handler firing here could
        // filter qryUIMeters or qryUIReadings before they are open.
        ScrollEventsSkipped skipped(FSkipScrollEvents);
        // The views reuse the record datasets' SELECT text, so they show only rows with valid=1.
        // qryUIReadings keeps the join set in the constructor.
        qryUICP.setSql(cpQry.sql());
        qryUICP.open();
        qryUIMeters.setSql(cpMeters.sql());
        qryUIMeters.open();
        qryUIReadings.open();
    }
    // Once the flag is cleared, the handlers run once by hand so that meters and readings are
    // filtered to the current rows.
    qryUICPAfterScroll(qryUICP);
    qryUIMetersAfterScroll(qryUIMeters);
}

void Tdmodule::ReloadViews() {
    {
        ScrollEventsSkipped skipped(FSkipScrollEvents);
        // All three views are closed and reopened in the same order as openViews, under the same
        // suppression.
        for (RecordDataset* view : {&qryUICP, &qryUIMeters, &qryUIReadings}) {
            view->close();
            view->open();
        }
    }
    qryUICPAfterScroll(qryUICP);
    qryUIMetersAfterScroll(qryUIMeters);
}

void Tdmodule::qryUICPAfterScroll(RecordDataset& dataset) {
    // While the views are opening, the filter is left as it is; openViews and ReloadViews apply it
    // afterwards.
    if (FSkipScrollEvents)
        return;
    // Filtering is turned off while the filter text changes and turned on again afterwards. For a
    // current id of 7 the filter becomes "CP_ID=7".
    qryUIMeters.setFiltered(false);
    qryUIMeters.setFilter(
        QStringLiteral("CP_ID=%1").arg(dataset.FieldByName(QStringLiteral("id")).asInteger()));
    qryUIMeters.setFiltered(true);
    // The meters handler is called directly so that the readings follow whichever meter is now
    // current.
    qryUIMetersAfterScroll(qryUIMeters);
}

void Tdmodule::qryUIMetersAfterScroll(RecordDataset& dataset) {
    if (FSkipScrollEvents)
        return;
    // The same steps as the meters filter apply here. A current meter id of 12 gives the filter
    // "METER_ID=12".
    qryUIReadings.setFiltered(false);
    qryUIReadings.setFilter(
        QStringLiteral("METER_ID=%1").arg(dataset.FieldByName(QStringLiteral("id")).asInteger()));
    qryUIReadings.setFiltered(true);
}
