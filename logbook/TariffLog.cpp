#include "TariffLog.h"

#include "ReckoningLog.h"
#include "SqlValues.h"
#include "store/DatabaseConnection.h"
#include "store/SchemaUpgrade.h"
#include "store/TransactionGuard.h"

#include <QDateTime>
#include <QSqlQuery>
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

std::vector<TariffPeriod> TariffLog::load(DatabaseConnection& connection) {
    const QString price =
        SchemaUpgrade::hasTariffPrice(connection) ? QStringLiteral("PRICE") : QStringLiteral("0");
    QSqlQuery query = connection.execute(
        QStringLiteral("select ID, PACKAGE, TARIFF_CODE, TARIFF_TYPE, cast(VALID_FROM as date), "
                       "cast(VALID_UNTIL as date), %1 from TARIFFS where VALID = 1 order by ID")
            .arg(price));
    std::vector<TariffPeriod> tariffs;
    while (query.next()) {
        tariffs.push_back({query.value(0).toInt(), query.value(1).toString(),
                           query.value(2).toString(), query.value(3).toString(),
                           query.value(4).toDate(), query.value(5).toDate(),
                           // DECIMAL(18, 6) arrives as the nearest double of its
                           // scaled integer; six decimals are what was stored.
                           std::round(query.value(6).toDouble() * 1e6) / 1e6});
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
    ReckoningLog(m_connection).refreshAll();
    transaction.commit();
    return Problem::None;
}
