#pragma once

#include "figures/TariffPeriod.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

class DatabaseConnection;

// The user's prices in TARIFFS. Each change is checked first; a change that
// passes is written, and every reckoning's cost is then brought in step with
// it a display at a time (ReckoningLog::completeDisplayByDisplay). The price
// is committed with every reckoning marked out of step, so that work ended
// half way is finished at the next start. Rows are never removed: a price
// ends at a day.
class TariffLog {
public:
    enum class Problem {
        None,
        NoName,
        NameTooLong,
        PackageTooLong,
        UnknownType,
        PriceOutOfRange,
        NoStart,
        EndsBeforeStart,
        Overlaps,
        NotFound,
        // The row is no longer what the change was made from: someone else
        // wrote it in the meantime.
        ChangedMeanwhile,
        FeeOutOfRange,
    };
    // Prices are above 0 (0 would read as "no price") and at most this.
    static constexpr double kMaxPrice = 10.0;
    // A monthly fee is above 0 and at most this, in euros per month.
    static constexpr double kMaxFee = 1000.0;
    // How many characters the editor takes for a name or a package: what
    // TARIFF_CODE and PACKAGE hold. check() asks the table's description.
    static constexpr qsizetype kMaxTextLength = 25;

    // Told the displays priced anew so far, of all of them.
    using Progress = std::function<void(int done, int total)>;

    // Who prices the reckonings anew after a change is committed: the change
    // itself, or the caller in steps of its own (ReckoningSteps::Scope::EveryDisplay),
    // which repricingLeft() then asks for.
    enum class Repricing { AfterCommit, LeftToCaller };

    explicit TariffLog(DatabaseConnection& connection, Progress progress = {},
                       Repricing repricing = Repricing::AfterCommit)
        : m_connection(connection), m_progress(std::move(progress)), m_repricing(repricing) {}

    // Every valid row, in the order entered. A file that has no price column
    // (one an earlier version made, opened without completing it) reads as
    // prices of 0, that is none.
    static std::vector<TariffPeriod> load(DatabaseConnection& connection);
    // The energy packages of the stored consumption points, for choosing.
    static QStringList packages(DatabaseConnection& connection);

    // What is wrong with the tariff among the others (its own id skipped):
    // two prices of one part, package and register (or every register) must
    // not share a day, nor two fees of one name and point.
    static Problem check(const TariffPeriod& tariff, const std::vector<TariffPeriod>& others);

    Problem add(const TariffPeriod& tariff);
    // Writes every value of the tariff into its row (found by id).
    Problem change(const TariffPeriod& tariff);
    // The same, only while the row still holds what `was` holds.
    Problem change(const TariffPeriod& was, const TariffPeriod& becomes);
    // The price of that row ends with the given day.
    Problem end(int id, const QDate& lastDay);
    // The tariff replaces the price of its part, package and register (the
    // fee of its name and point) that covers its first day: that one ends the day
    // before, and both are written at once or neither. Without such a price
    // the tariff is only added.
    Problem startFrom(const TariffPeriod& tariff);

    // Whether the change committed left every reckoning out of step for the
    // caller to price anew (Repricing::LeftToCaller).
    bool repricingLeft() const {
        return m_repricing == Repricing::LeftToCaller && m_repriceAfterCommit;
    }

    // Whether the two hold the same row with the same values, as far as
    // they are stored.
    static bool sameValues(const TariffPeriod& a, const TariffPeriod& b);

private:
    // Runs the work in a transaction that is committed when it finds no problem.
    Problem inTransaction(const std::function<Problem()>& work);
    // The rows changed and the row added (id 0), checked against the others
    // as they will be, and written with the reckonings' costs.
    Problem write(const std::vector<TariffPeriod>& changed,
                  const std::optional<TariffPeriod>& added);
    void update(const TariffPeriod& tariff);
    void insert(const TariffPeriod& tariff);
    static QVariantMap valuesOf(const TariffPeriod& tariff);

    DatabaseConnection& m_connection;
    Progress m_progress;
    Repricing m_repricing;
    // Whether the change written touched a price per kWh: the reckonings'
    // costs hold no fees, so a change of fees only leaves them as they are.
    bool m_repriceAfterCommit = false;
};
