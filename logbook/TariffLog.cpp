/*
 * Keeps the user's prices and monthly fees in TARIFFS: it loads the valid rows, checks a tariff
 * against the others, and writes additions, changes, endings and replacements. Every writing
 * method runs its work through inTransaction, which clears m_repriceAfterCommit, runs the work and
 * commits only when it returns Problem::None. Inside, write loads every row, applies the changes
 * in memory, checks each written row against that picture, then updates and inserts, and marks all
 * reckonings out of step when a price per kWh is touched. After the commit the reckonings are
 * priced anew here with Repricing::AfterCommit, or left to the caller, who asks repricingLeft().
 */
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

// An invalid day, such as an open end, is bound as a null QDateTime so the column stores null; a
// valid day is stored as its midnight.
QVariant dayOrNull(const QDate& day) {
    return day.isValid() ? QVariant(SqlValues::midnight(day))
                         : QVariant(QMetaType::fromType<QDateTime>());
}

// Packages are compared trimmed and without regard to case, so " Basic" and "basic" name one
// package.
bool samePackage(const TariffPeriod& a, const TariffPeriod& b) {
    return a.package.trimmed().compare(b.package.trimmed(), Qt::CaseInsensitive) == 0;
}

// Whether the two may not hold on the same day: prices of one package and
// display type, or fees of one name at one point.
bool competing(const TariffPeriod& a, const TariffPeriod& b) {
    // A fee never competes with a price per kWh, whatever their names.
    if (a.isFee() != b.isFee())
        return false;
    // Two fees compete only at one point with one trimmed, case-insensitive name; their package
    // plays no part.
    if (a.isFee())
        return a.pointId == b.pointId &&
               a.name.trimmed().compare(b.name.trimmed(), Qt::CaseInsensitive) == 0;
    // Two prices compete when part, register kind, every-register flag and package all agree.
    return a.part == b.part && a.kind() == b.kind() &&
           a.forEveryRegister() == b.forEveryRegister() && samePackage(a, b);
}

// What TARIFF_TYPE holds for the row: an earlier version prices only the
// energy, by the register it finds there.
QString storedType(const TariffPeriod& tariff) {
    // A fee's type is the monthly fee type whatever its register.
    if (tariff.isFee())
        return QString(Columns::Tariff::monthlyFeeType);
    // Any part other than energy gets the one shared type, so its register lives only in
    // PRICE_REGISTER.
    if (tariff.part != BillPart::Energy)
        return QString(Columns::Tariff::otherPartType);
    return tariff.forEveryRegister() ? Columns::Tariff::everyRegisterType.toString()
                                     : EnergyKinds::typeName(tariff.kind());
}

// Unlike storedType, a price of any part keeps its register here, which load prefers over
// TARIFF_TYPE when it is not blank; a fee has none, so load falls back to its type.
QString registerOf(const TariffPeriod& tariff) {
    if (tariff.isFee())
        return QString();
    return tariff.forEveryRegister() ? Columns::Tariff::everyRegisterType.toString()
                                     : EnergyKinds::typeName(tariff.kind());
}

bool priceInRange(const TariffPeriod& tariff) {
    const double most = tariff.isFee() ? TariffLog::kMaxFee : TariffLog::kMaxPrice;
    // NaN and infinities fail isfinite; 0 fails, since it reads as no price. For example 10.0
    // passes as a price, 10.5 does not, but 10.5 passes as a fee.
    return std::isfinite(tariff.price) && tariff.price > 0 && tariff.price <= most;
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
    // indexOf gives -1 for a column the table lacks; the price is then read as 0.0 below.
    const int price = columns.indexOf(Column::price);
    const int point = columns.indexOf(Column::pointId);
    const int part = columns.indexOf(Column::billPart);
    const int priceRegister = columns.indexOf(Column::priceRegister);
    std::vector<TariffPeriod> tariffs;
    while (query.next()) {
        // A row without a register of its own (one an earlier version wrote)
        // has it in its type.
        const QString registerType = query.value(priceRegister).toString().trimmed();
        tariffs.push_back(
            {query.value(id).toInt(), query.value(package).toString(), query.value(code).toString(),
             registerType.isEmpty() ? query.value(type).toString() : registerType,
             query.value(from).toDateTime().date(), query.value(until).toDateTime().date(),
             // DECIMAL(18, 6) arrives as the nearest double of its
             // scaled integer; six decimals are what was stored.
             price < 0 ? 0.0 : std::round(query.value(price).toDouble() * 1e6) / 1e6,
             query.value(point).toInt(), BillParts::fromStored(query.value(part).toInt())});
    }
    return tariffs;
}

// The distinct non-empty energy packages of valid consumption points, sorted, for the editor to
// offer.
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

// Checks run in a fixed order and the first one failing is the problem reported, so a nameless
// tariff with no start reports NoName.
TariffLog::Problem TariffLog::check(const TariffPeriod& tariff,
                                    const std::vector<TariffPeriod>& others) {
    if (tariff.name.trimmed().isEmpty())
        return Problem::NoName;
    const TableDescription& table = Schema::tariffs();
    if (tariff.name.trimmed().size() > table.textLength(Columns::Tariff::name))
        return Problem::NameTooLong;
    // Package length and register are checked only for prices: a fee is stored without a package.
    if (!tariff.isFee()) {
        if (tariff.package.trimmed().size() > table.textLength(Columns::Tariff::package))
            return Problem::PackageTooLong;
        if (!tariff.hasKnownRegister())
            return Problem::UnknownType;
    }
    if (!priceInRange(tariff))
        return tariff.isFee() ? Problem::FeeOutOfRange : Problem::PriceOutOfRange;
    if (!tariff.validFrom.isValid())
        return Problem::NoStart;
    // An open end always passes; a period whose last day is its first day is one day long and
    // passes.
    if (tariff.validUntil.isValid() && tariff.validUntil < tariff.validFrom)
        return Problem::EndsBeforeStart;
    // Skipping the same id keeps a changed row from overlapping its own place in the list write
    // has already updated.
    const bool overlaps = std::any_of(others.begin(), others.end(), [&](const TariffPeriod& other) {
        return other.id != tariff.id && competing(other, tariff) && other.overlaps(tariff);
    });
    return overlaps ? Problem::Overlaps : Problem::None;
}

TariffLog::Problem TariffLog::add(const TariffPeriod& tariff) {
    TariffPeriod added = tariff;
    // Id 0 marks the row as new for write, which inserts it rather than looking it up.
    added.id = 0;
    return inTransaction([&] { return write({}, added); });
}

TariffLog::Problem TariffLog::change(const TariffPeriod& tariff) {
    // No comparison with what the row held: the last writer's values stand.
    return inTransaction([&] { return write({tariff}, std::nullopt); });
}

// The row is compared in the transaction that writes it, so that a writer
// that got there first is noticed, not overwritten.
TariffLog::Problem TariffLog::change(const TariffPeriod& was, const TariffPeriod& becomes) {
    return inTransaction([&] {
        const std::vector<TariffPeriod> tariffs = load(m_connection);
        const auto stored = std::find_if(tariffs.begin(), tariffs.end(),
                                         [&](const TariffPeriod& t) { return t.id == was.id; });
        if (stored == tariffs.end())
            return Problem::NotFound;
        if (!sameValues(*stored, was))
            return Problem::ChangedMeanwhile;
        TariffPeriod changed = becomes;
        // The row is the one `was` named, whatever id `becomes` carries.
        changed.id = was.id;
        return write({changed}, std::nullopt);
    });
}

TariffLog::Problem TariffLog::end(int id, const QDate& lastDay) {
    return inTransaction([&] {
        const std::vector<TariffPeriod> tariffs = load(m_connection);
        const auto found = std::find_if(tariffs.begin(), tariffs.end(),
                                        [id](const TariffPeriod& t) { return t.id == id; });
        if (found == tariffs.end())
            return Problem::NotFound;
        // An invalid last day is reported as ending before the start; a valid day before validFrom
        // is caught by check inside write.
        if (!lastDay.isValid())
            return Problem::EndsBeforeStart;
        TariffPeriod ended = *found;
        ended.validUntil = lastDay;
        return write({ended}, std::nullopt);
    });
}

TariffLog::Problem TariffLog::startFrom(const TariffPeriod& tariff) {
    TariffPeriod added = tariff;
    added.id = 0;
    // Checked before any transaction opens, since without a first day no current price can be
    // looked for.
    if (!added.validFrom.isValid())
        return Problem::NoStart;
    return inTransaction([&] {
        const std::vector<TariffPeriod> tariffs = load(m_connection);
        const auto current =
            std::find_if(tariffs.begin(), tariffs.end(), [&](const TariffPeriod& t) {
                // The first competing row, in ID order, whose period covers the new first day.
                return competing(t, added) && t.covers(added.validFrom);
            });
        if (current == tariffs.end())
            return write({}, added);
        TariffPeriod ended = *current;
        // A tariff starting on day D ends the current one on D-1. If the current one also started
        // on D, its end falls before its start, check reports EndsBeforeStart and neither row is
        // written.
        ended.validUntil = added.validFrom.addDays(-1);
        return write({ended}, added);
    });
}

bool TariffLog::sameValues(const TariffPeriod& a, const TariffPeriod& b) {
    // Text is compared trimmed but with letter case, unlike competing. The price tolerance of 5e-7
    // is half the sixth decimal that load rounds to.
    return a.id == b.id && a.package.trimmed() == b.package.trimmed() &&
           a.name.trimmed() == b.name.trimmed() && a.kind() == b.kind() && a.isFee() == b.isFee() &&
           a.forEveryRegister() == b.forEveryRegister() && a.part == b.part &&
           a.pointId == b.pointId && a.validFrom == b.validFrom && a.validUntil == b.validUntil &&
           std::abs(a.price - b.price) < 5e-7;
}

TariffLog::Problem TariffLog::write(const std::vector<TariffPeriod>& changed,
                                    const std::optional<TariffPeriod>& added) {
    std::vector<TariffPeriod> tariffs = load(m_connection);
    // A price changed into a fee no longer prices its days either.
    bool touchesPrices = added && !added->isFee();
    for (const TariffPeriod& tariff : changed) {
        const auto found =
            std::find_if(tariffs.begin(), tariffs.end(),
                         [&](const TariffPeriod& other) { return other.id == tariff.id; });
        if (found == tariffs.end())
            return Problem::NotFound;
        // A row touches prices if it was a price or becomes one, so turning a price into a fee
        // still reprices.
        touchesPrices = touchesPrices || !found->isFee() || !tariff.isFee();
        *found = tariff;
    }
    std::vector<TariffPeriod> written = changed;
    if (added)
        written.push_back(*added);
    // Each written row is checked against the others as they will be; the first problem returns
    // before anything is written, so the transaction is not committed.
    for (const TariffPeriod& tariff : written) {
        if (const Problem problem = check(tariff, tariffs); problem != Problem::None)
            return problem;
    }

    for (const TariffPeriod& tariff : changed)
        update(tariff);
    if (added)
        insert(*added);
    m_repriceAfterCommit = touchesPrices;
    // Marked inside the transaction, so the new price and the out-of-step marks commit together or
    // not at all.
    if (m_repriceAfterCommit)
        ReckoningLog(m_connection).markAllOutOfStep();
    return Problem::None;
}

// What a change finds wrong leaves the database as it was. Once the prices
// are committed, the reckonings are priced anew a display at a time.
TariffLog::Problem TariffLog::inTransaction(const std::function<Problem()>& work) {
    TransactionGuard transaction(m_connection);
    // Cleared so that an earlier change's flag cannot set off repricing for this one.
    m_repriceAfterCommit = false;
    const Problem problem = work();
    if (problem != Problem::None)
        return problem;
    transaction.commit();
    // Runs only after the commit, reporting progress through m_progress as each display is done.
    if (m_repriceAfterCommit && m_repricing == Repricing::AfterCommit)
        ReckoningLog(m_connection).completeDisplayByDisplay(m_progress);
    return Problem::None;
}

QVariantMap TariffLog::valuesOf(const TariffPeriod& tariff) {
    namespace Column = Columns::Tariff;
    // A fee is stored with its point and no package; a price with its trimmed package and point 0.
    // The id is left out, and update adds it.
    return {
        {Column::package, SqlValues::text(tariff.isFee() ? QString() : tariff.package.trimmed())},
        {Column::name, SqlValues::text(tariff.name.trimmed())},
        {Column::type, storedType(tariff)},
        {Column::priceRegister, registerOf(tariff)},
        {Column::billPart, static_cast<int>(BillParts::indexOf(tariff.part))},
        {Column::validFrom, dayOrNull(tariff.validFrom)},
        {Column::validUntil, dayOrNull(tariff.validUntil)},
        {Column::price, tariff.price},
        {Column::pointId, tariff.isFee() ? tariff.pointId : 0},
    };
}

void TariffLog::insert(const TariffPeriod& tariff) {
    const QVariantMap values = valuesOf(tariff);
    // The statement's columns are the map's keys, so it sets exactly the columns valuesOf fills.
    m_connection.execute(
        Schema::tariffs().insertStatement(TableDescription::assignments(values.keys())), values);
}

void TariffLog::update(const TariffPeriod& tariff) {
    const QVariantMap values = valuesOf(tariff);
    QVariantMap withId = values;
    // The id is bound only as the row's key: the assignments cover the other columns alone, so the
    // id itself is never rewritten.
    withId.insert(Columns::Tariff::id, tariff.id);
    m_connection.execute(Schema::tariffs().updateStatement(
                             TableDescription::assignments(values.keys()), Columns::Tariff::id),
                         withId);
}
