#include "Schema.h"

namespace Schema {

namespace {

Table cpTable() {
    return {QStringLiteral("cp"),
            {
                QStringLiteral("CREATE TABLE cp"),
                QStringLiteral(" (id INTEGER NOT NULL PRIMARY KEY,"),
                QStringLiteral("  addr      VARCHAR(255)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  cpshash   VARCHAR(140)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  cpshash2  VARCHAR(140)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  contractnr  VARCHAR(50)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  refnr  VARCHAR(50)   DEFAULT '' NOT NULL,"),
                QStringLiteral("  owner  VARCHAR(255)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  contact  VARCHAR(255)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  cp_fuse  DECIMAL(18, 4) DEFAULT 0.00 NOT NULL,"),
                QStringLiteral("  cp_fuse2 DECIMAL(18, 4) DEFAULT 0.00 NOT NULL,"),
                QStringLiteral("  phases INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  voltage  DECIMAL(18, 4) DEFAULT 0.00 NOT NULL,"),
                QStringLiteral("  nextrdate VARCHAR(25)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  notifseq VARCHAR(255)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  enpackage VARCHAR(25)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  valid  SMALLINT  DEFAULT 1 NOT NULL,"),
                QStringLiteral("  rcreated TIMESTAMP DEFAULT CURRENT_TIMESTAMP,"),
                QStringLiteral("  rmodified  TIMESTAMP DEFAULT CURRENT_TIMESTAMP,"),
                QStringLiteral("  lasttimechecked TIMESTAMP DEFAULT CURRENT_TIMESTAMP,"),
                QStringLiteral("  userid INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  baserec_id INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  reserved1 VARCHAR(255)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  reserved2 VARCHAR(255)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  reserved3 INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  reserved4 INTEGER  DEFAULT 0 NOT NULL"),
                QStringLiteral(" )"),
            },
            {
                QStringLiteral("create index cpshash_idx on cp(cpshash)"),
                QStringLiteral("create index cpshash2_idx on cp(cpshash2)"),
                QStringLiteral("create index contractnr_idx on cp(contractnr)"),
                QStringLiteral("create index owner_idx on cp(owner)"),
                QStringLiteral("create index baserec_id_idx on cp(baserec_id)"),
                QStringLiteral("create index enpackage_idx on cp(enpackage)"),
            }};
}

Table cpConsumptionTable() {
    return {QStringLiteral("cp_consumption"),
            {
                QStringLiteral("CREATE TABLE cp_consumption"),
                QStringLiteral(" (id INTEGER NOT NULL PRIMARY KEY,"),
                QStringLiteral("  cp_id INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  cm_24 DECIMAL(18, 4) DEFAULT 0.00 NOT NULL,"),
                QStringLiteral("  cm_day DECIMAL(18, 4) DEFAULT 0.00 NOT NULL,"),
                QStringLiteral("  cm_night DECIMAL(18, 4) DEFAULT 0.00 NOT NULL,"),
                QStringLiteral("  lasttimecalc TIMESTAMP DEFAULT CURRENT_TIMESTAMP,"),
                QStringLiteral("  flags INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  valid  SMALLINT  DEFAULT 1 NOT NULL"),
                QStringLiteral(")"),
            },
            {QStringLiteral("create index cp_id_idx on cp_consumption(cp_id)")}};
}

Table cpMetersTable() {
    return {QStringLiteral("cp_meters"),
            {
                QStringLiteral("CREATE TABLE cp_meters"),
                QStringLiteral(" (id INTEGER NOT NULL PRIMARY KEY,"),
                QStringLiteral("  cp_id INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  meternr VARCHAR(255)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  metertype VARCHAR(65)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  digits INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  tfactor  INTEGER  DEFAULT 1 NOT NULL,"),
                QStringLiteral("  barcode   VARCHAR(65)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  installed TIMESTAMP DEFAULT CURRENT_TIMESTAMP,"),
                QStringLiteral("  removed TIMESTAMP,"),
                QStringLiteral("  valid  SMALLINT  DEFAULT 1 NOT NULL"),
                QStringLiteral(")"),
            },
            {QStringLiteral("create index cp_meters_cpid_idx on cp_meters(cp_id)")}};
}

Table mdisplayTable() {
    return {QStringLiteral("mdisplay"),
            {
                QStringLiteral("CREATE TABLE mdisplay"),
                QStringLiteral(" (id INTEGER NOT NULL PRIMARY KEY,"),
                QStringLiteral("  meter_id INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  displaynr VARCHAR(10)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  mrtype VARCHAR(15)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  automadded  SMALLINT  DEFAULT 1 NOT NULL,"),
                QStringLiteral("  created TIMESTAMP DEFAULT CURRENT_TIMESTAMP,"),
                QStringLiteral("  uniqv  INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  valid  SMALLINT  DEFAULT 1 NOT NULL"),
                QStringLiteral(")"),
            },
            {QStringLiteral("create index meter_id_idx on mdisplay(meter_id)")}};
}

Table readingsTable() {
    return {QStringLiteral("readings"),
            {
                QStringLiteral("CREATE TABLE readings"),
                QStringLiteral(" (id INTEGER NOT NULL PRIMARY KEY,"),
                QStringLiteral("  mdisplay_id INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  rdtype VARCHAR(15)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  rddate TIMESTAMP DEFAULT CURRENT_TIMESTAMP,"),
                QStringLiteral("  reading VARCHAR(20)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  created TIMESTAMP DEFAULT CURRENT_TIMESTAMP,"),
                QStringLiteral("  reserved1 VARCHAR(125)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  valid  SMALLINT  DEFAULT 1 NOT NULL"),
                QStringLiteral(")"),
            },
            {QStringLiteral("create index mdisplay_id_idx on readings(mdisplay_id)")}};
}

Table simreckoningTable() {
    return {QStringLiteral("simreckoning"),
            {
                QStringLiteral("CREATE TABLE simreckoning"),
                QStringLiteral(" (id INTEGER NOT NULL PRIMARY KEY,"),
                QStringLiteral("  cp_id INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  meter_id INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  displaynr VARCHAR(10)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  prvreading VARCHAR(20)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  prvdate TIMESTAMP,"),
                QStringLiteral("  newreading VARCHAR(20)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  newdate TIMESTAMP,"),
                QStringLiteral("  amount INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  tariff DECIMAL(18, 4) DEFAULT 0.00 NOT NULL,"),
                QStringLiteral("  totalsum DECIMAL(18, 4) DEFAULT 0.00 NOT NULL,"),
                QStringLiteral("  comments VARCHAR(200)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  created TIMESTAMP DEFAULT CURRENT_TIMESTAMP,"),
                QStringLiteral("  reserved1 INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  reserved2 INTEGER  DEFAULT 0 NOT NULL,"),
                QStringLiteral("  automadded  SMALLINT  DEFAULT 1 NOT NULL,"),
                QStringLiteral("  valid  SMALLINT  DEFAULT 1 NOT NULL"),
                QStringLiteral(")"),
            },
            {
                QStringLiteral("create index smcp2_id_idx on simreckoning(cp_id)"),
                QStringLiteral("create index smmeter_id_idx on simreckoning(meter_id)"),
                QStringLiteral("create index smmeter_displaynr_idx on simreckoning(displaynr)"),
            }};
}

Table tariffsTable() {
    return {QStringLiteral("tariffs"),
            {
                QStringLiteral("CREATE TABLE tariffs"),
                QStringLiteral(" (id INTEGER NOT NULL PRIMARY KEY,"),
                QStringLiteral("  package VARCHAR(25)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  tariff_code VARCHAR(25)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  tariff_type VARCHAR(10)  DEFAULT '' NOT NULL,"),
                QStringLiteral("  valid_from TIMESTAMP DEFAULT CURRENT_TIMESTAMP,"),
                QStringLiteral("  valid_until TIMESTAMP,"),
                QStringLiteral("  created TIMESTAMP DEFAULT CURRENT_TIMESTAMP,"),
                QStringLiteral("  valid  SMALLINT  DEFAULT 1 NOT NULL,"),
                QStringLiteral("  reserved1 INTEGER  DEFAULT 0 NOT NULL"),
                QStringLiteral(")"),
            },
            {
                QStringLiteral("create index tariff_code_idx on tariffs(tariff_code)"),
                QStringLiteral("create index package_idx on tariffs(package)"),
                QStringLiteral("create index dt_idx on tariffs(valid_from,valid_until)"),
            }};
}

} // namespace

const std::vector<Table>& tables() {
    static const std::vector<Table> all{cpTable(),       cpConsumptionTable(), cpMetersTable(),
                                        mdisplayTable(), readingsTable(),      simreckoningTable(),
                                        tariffsTable()};
    return all;
}

QStringList generatorStatement(const QString& table) {
    return {QStringLiteral("CREATE GENERATOR ") + table + QStringLiteral("_id_gen")};
}

QStringList triggerStatement(const QString& table, const QString& column) {
    return {
        QStringLiteral("CREATE TRIGGER ") + table + QStringLiteral("_id_trig FOR ") + table,
        QStringLiteral("ACTIVE BEFORE INSERT POSITION 0"),
        QStringLiteral("AS"),
        QStringLiteral("BEGIN"),
        QStringLiteral("IF (NEW.") + column + QStringLiteral(" IS NULL) THEN"),
        QStringLiteral("    NEW.") + column + QStringLiteral(" = GEN_ID(") + table +
            QStringLiteral("_id_gen,1);"),
        QStringLiteral("END"),
    };
}

QString quoted(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

QString createDatabaseStatement(const QString& path, const QString& user, const QString& password) {
    return QStringLiteral("CREATE DATABASE ") + quoted(path) + QStringLiteral(" USER ") +
           quoted(user) + QStringLiteral(" PASSWORD ") + quoted(password) +
           QStringLiteral(" PAGE_SIZE %1 DEFAULT CHARACTER SET %2")
               .arg(QString::number(kPageSize), QLatin1String(kCharacterSet));
}

} // namespace Schema
