#include "TariffLog.h"

#include "Columns.h"
#include "ReckoningLog.h"
#include "SqlValues.h"
#include "store/DatabaseConnection.h"
#include "store/NamedColumns.h"
#include "store/Schema.h"
#include "store/TransactionGuard.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>

namespace {

QVariant dayOrNull(const QDate& day) {
    return day.isValid() ? QVariant(SqlValues::midnight(day))
                         : QVariant(QMetaType::fromType<QDateTime>());
}

bool samePackage(const TariffPeriod& a, const TariffPeriod& b) {
    return a.package.trimmed().compare(b.package.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

// Every column is asked for, so that a file without PRICE reads without
// asking the system tables first.
std::vector<TariffPeriod> TariffLog::load(DatabaseConnection& connection) {
    namespace Column = Columns::Tariff;
    QSqlQuery query =
        connection.execute(QStringLiteral("select * from TARIFFS where VALID = 1 order by ID"));
    const QSqlRecord columns = query.record();
    const int id = columns.indexOf(Column::id);
    const int package = columns.indexOf(Column::package);
    const int code = columns.indexOf(Column::name);
    const int type = columns.indexOf(Column::type);
    const int from = columns.indexOf(Column::validFrom);
    const int until = columns.indexOf(Column::validUntil);
    const int price = columns.indexOf(Column::price);
    std::vector<TariffPeriod> tariffs;
    while (query.next()) {
        tariffs.push_back(
            {query.value(id).toInt(), query.value(package).toString(), query.value(code).toString(),
             query.value(type).toString(), query.value(from).toDateTime().date(),
             query.value(until).toDateTime().date(),
             // DECIMAL(18, 6) arrives as the nearest double of its
             // scaled integer; six decimals are what was stored.
             price < 0 ? 0.0 : std::round(query.value(price).toDouble() * 1e6) / 1e6});
    }
    return tariffs;
}

QStringList TariffLog::packages(DatabaseConnection& connection) {
    QSqlQuery query = connection.execute(
        QStringLiteral("select distinct ENPACKAGE from CP where VALID = 1 and ENPACKAGE <> '' "
                       "order by 1"));
    const int package = NamedColumns(query)[Columns::ConsumptionPoint::energyPackage];
    QStringList packages;
    while (query.next())
        packages << query.value(package).toString();
    return packages;
}

TariffLog::Problem TariffLog::check(const TariffPeriod& tariff,
                                    const std::vector<TariffPeriod>& others) {
    if (tariff.name.trimmed().isEmpty())
        return Problem::NoName;
    const TableDescription& table = Schema::tariffs();
    if (tariff.name.trimmed().size() > table.textLength(Columns::Tariff::name))
        return Problem::NameTooLong;
    if (tariff.package.trimmed().size() > table.textLength(Columns::Tariff::package))
        return Problem::PackageTooLong;
    if (tariff.kind() == EnergyKind::Other)
        return Problem::UnknownType;
    if (!std::isfinite(tariff.price) || tariff.price <= 0 || tariff.price > kMaxPrice)
        return Problem::PriceOutOfRange;
    if (!tariff.validFrom.isValid())
        return Problem::NoStart;
    if (tariff.validUntil.isValid() && tariff.validUntil < tariff.validFrom)
        return Problem::EndsBeforeStart;
    const bool overlaps = std::any_of(others.begin(), others.end(), [&](const TariffPeriod& other) {
        return other.id != tariff.id && other.kind() == tariff.kind() &&
               samePackage(other, tariff) && other.overlaps(tariff);
    });
    return overlaps ? Problem::Overlaps : Problem::None;
}

TariffLog::Problem TariffLog::add(const TariffPeriod& tariff) {
    TariffPeriod added = tariff;
    added.id = 0;
    return write(added, true);
}

TariffLog::Problem TariffLog::change(const TariffPeriod& tariff) {
    return write(tariff, false);
}

TariffLog::Problem TariffLog::end(int id, const QDate& lastDay) {
    const std::vector<TariffPeriod> tariffs = load(m_connection);
    const auto found = std::find_if(tariffs.begin(), tariffs.end(),
                                    [id](const TariffPeriod& tariff) { return tariff.id == id; });
    if (found == tariffs.end())
        return Problem::NotFound;
    TariffPeriod ended = *found;
    ended.validUntil = lastDay;
    if (!lastDay.isValid())
        return Problem::EndsBeforeStart;
    return write(ended, false);
}

TariffLog::Problem TariffLog::write(const TariffPeriod& tariff, bool added) {
    const std::vector<TariffPeriod> tariffs = load(m_connection);
    if (!added && std::none_of(tariffs.begin(), tariffs.end(),
                               [&](const TariffPeriod& other) { return other.id == tariff.id; }))
        return Problem::NotFound;
    if (const Problem problem = check(tariff, tariffs); problem != Problem::None)
        return problem;

    namespace Column = Columns::Tariff;
    const QVariantMap values{
        {Column::package, SqlValues::text(tariff.package.trimmed())},
        {Column::name, SqlValues::text(tariff.name.trimmed())},
        {Column::type, EnergyKinds::typeName(tariff.kind())},
        {Column::validFrom, dayOrNull(tariff.validFrom)},
        {Column::validUntil, dayOrNull(tariff.validUntil)},
        {Column::price, tariff.price},
    };
    const TableDescription& table = Schema::tariffs();
    const auto written = TableDescription::assignments(values.keys());
    TransactionGuard transaction(m_connection);
    if (added) {
        m_connection.execute(table.insertStatement(written), values);
    } else {
        QVariantMap withId = values;
        withId.insert(Column::id, tariff.id);
        m_connection.execute(table.updateStatement(written, Column::id), withId);
    }
    ReckoningLog reckonings(m_connection);
    reckonings.markAllOutOfStep();
    transaction.commit();
    reckonings.completeDisplayByDisplay(m_progress);
    return Problem::None;
}
