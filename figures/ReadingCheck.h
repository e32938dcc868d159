#pragma once

#include <QDate>
#include <QtGlobal>
#include <optional>

// Whether a new reading of a display looks like a typing error, judged
// before it is stored against what is known of the display: the reading that
// counts before its day, the highest daily use of its stored reckonings (its
// record) and what its consumption point's main fuse lets through in a day.
// Both ways in use it: a reading typed in, and a line of an imported file.
//
// A reading below the one before is Lower: the meter went round, was
// exchanged, or the number is wrong. A reading that means more than
// kRecordFactor times the record per day, or more than the fuse allows
// over the days, is FarAbove. A display without a record (no reckoning that
// measures use) is judged by the fuse alone, and one without a known fuse by
// its record alone; without either, and without a reading before, any
// reading passes.
class ReadingCheck {
public:
    // What is known of a display before the new reading's day.
    struct Record {
        std::optional<qint64> previousReading;
        QDate previousDay;
        // kWh a day: the highest of its reckonings, and the most its fuse
        // lets through; 0 where not known.
        double highestPerDay = 0;
        double fusePerDay = 0;
    };

    enum class Finding { Plausible, Lower, FarAbove };
    struct Result {
        Finding finding = Finding::Plausible;
        qint64 kwh = 0; // what the reading means since the previous one
        int days = 0;
        // The most the record or the fuse allows over the days, whole kWh
        // (0 where neither is known).
        qint64 mostKwh = 0;
        bool plausible() const { return finding == Finding::Plausible; }
    };

    static constexpr double kRecordFactor = 5.0;

    // A reading on a day, against the reading before it.
    static Result check(const Record& record, qint64 reading, const QDate& day);
    // A use already worked out (a step the user said went over zero), over
    // the days from the previous reading.
    static Result checkUse(const Record& record, qint64 kwh, int days);

    // kWh a day through a fuse of `amps` on `phases` phases at `voltage`,
    // as the agreement page gives it: kilovolts ("0,4 kV") or volts ("230 V").
    // 0 when any of them is unknown (0).
    static double fusePerDay(double amps, int phases, double voltage);
    // A voltage as stored, in volts: the page writes some in kilovolts
    // ("3x0,4 kV"), others in volts ("230 V"). 0 stays 0 (not known).
    static double volts(double voltage);
};
