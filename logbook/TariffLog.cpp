#include "TariffLog.h"

#include "ReckoningLog.h"
#include "SqlValues.h"
#include "store/DatabaseConnection.h"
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
    QSqlQuery query =
        connection.execute(QStringLiteral("select * from TARIFFS where VALID = 1 order by ID"));
    const QSqlRecord columns = query.record();
    const int id = columns.indexOf(QStringLiteral("ID"));
    const int package = columns.indexOf(QStringLiteral("PACKAGE"));
    const int code = columns.indexOf(QStringLiteral("TARIFF_CODE"));
    const int type = columns.indexOf(QStringLiteral("TARIFF_TYPE"));
    const int from = columns.indexOf(QStringLiteral("VALID_FROM"));
    const int until = columns.indexOf(QStringLiteral("VALID_UNTIL"));
    const int price = columns.indexOf(QStringLiteral("PRICE"));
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
    QStringList packages;
    while (query.next())
        packages << query.value(0).toString();
    return packages;
}

TariffLog::Problem TariffLog::check(const TariffPeriod& tariff,
                                    const std::vector<TariffPeriod>& others) {
    if (tariff.name.trimmed().isEmpty())
        return Problem::NoName;
    if (tariff.name.trimmed().size() > kMaxTextLength)
        return Problem::NameTooLong;
    if (tariff.package.trimmed().size() > kMaxTextLength)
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

    const QVariantMap values{
        {QStringLiteral("PACKAGE"), SqlValues::text(tariff.package.trimmed())},
        {QStringLiteral("CODE"), SqlValues::text(tariff.name.trimmed())},
        {QStringLiteral("TYPE"), EnergyKinds::typeName(tariff.kind())},
        {QStringLiteral("VALID_FROM"), dayOrNull(tariff.validFrom)},
        {QStringLiteral("VALID_UNTIL"), dayOrNull(tariff.validUntil)},
        {QStringLiteral("PRICE"), tariff.price},
    };
    TransactionGuard transaction(m_connection);
    if (added) {
        m_connection.execute(
            QStringLiteral("INSERT INTO TARIFFS (PACKAGE, TARIFF_CODE, TARIFF_TYPE, VALID_FROM, "
                           "VALID_UNTIL, PRICE) VALUES (:PACKAGE, :CODE, :TYPE, :VALID_FROM, "
                           ":VALID_UNTIL, :PRICE)"),
            values);
    } else {
        QVariantMap withId = values;
        withId.insert(QStringLiteral("ID"), tariff.id);
        m_connection.execute(
            QStringLiteral("UPDATE TARIFFS SET PACKAGE = :PACKAGE, TARIFF_CODE = :CODE, "
                           "TARIFF_TYPE = :TYPE, VALID_FROM = :VALID_FROM, "
                           "VALID_UNTIL = :VALID_UNTIL, PRICE = :PRICE WHERE ID = :ID"),
            withId);
    }
    ReckoningLog reckonings(m_connection);
    reckonings.markAllOutOfStep();
    transaction.commit();
    reckonings.completeDisplayByDisplay(m_progress);
    return Problem::None;
}
