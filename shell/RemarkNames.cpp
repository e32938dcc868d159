/*
 * Turns stored remark text into the user's language. StoredRemarks::read splits the comments into
 * parts, each tied either to the flag it explains or to none. said() rewrites each flagged part,
 * filling in the text, day or number the part carried. The parts are then joined again with the
 * separator the remarks were stored with. A part with no flag, or with a flag that has no wording
 * here, is passed through unchanged.
 */
#include "RemarkNames.h"

#include "Convention.h"
#include "figures/ReckoningRemarks.h"
#include "logbook/StoredRemarks.h"

#include <QStringList>

namespace {

QString said(const StoredRemarks::Part& part) {
    using F = ReckoningFlag;
    if (!part.flag)
        return part.stored;
    // The day is formatted once here, even for marks whose wording never uses it.
    const QString day = Convention::day(part.day);
    switch (*part.flag) {
    case F::CheckRegister:
        return RemarkNames::tr("kontrollnäidik, kokkuvõtetesse ei arvata");
    case F::UnknownKind:
        return RemarkNames::tr("näidiku tüüp \"%1\" on tundmatu, kokkuvõtetesse ei arvata")
            .arg(part.text);
    case F::Exchange:
        return RemarkNames::tr("näit langes: arvesti vahetus või parandus, kogus 0");
    case F::Rollover:
        // %n picks the plural form for part.number and puts the number in its place.
        return RemarkNames::tr("arvesti läks üle nulli (%n kohta)", nullptr, part.number);
    case F::Outlier:
        return RemarkNames::tr("näit väljaspool oodatud vahemikku");
    case F::ImplausibleDate:
        return RemarkNames::tr("näit \"%1\" ebausutava kuupäevaga %2 jäeti välja")
            .arg(part.text, day);
    case F::NoPrice:
        return RemarkNames::tr("hind puudub");
    case F::UnpricedDays:
        return RemarkNames::tr("hind puudub %n päeval", nullptr, part.number);
    case F::WorkedOut:
        return RemarkNames::tr("arvutatud", "the part of a total the meter has no register for");
    case F::ImplausibleAmount:
        return RemarkNames::tr("ebausutav kogus, arvestatud 0");
    case F::NotANumber:
        return RemarkNames::tr("näit \"%1\" (%2) pole arv").arg(part.text, day);
    case F::ReplacedSameDay:
        return RemarkNames::tr("sama päeva varasem näit \"%1\" (%2) asendatud").arg(part.text, day);
    case F::Estimate:
    case F::AfterToday:
        // Marks the logbook writes no remark for: no part is read as theirs.
        break;
    }
    return part.stored;
}

} // namespace

QString RemarkNames::shown(const QString& comments, ReckoningFlags flags) {
    QStringList parts;
    for (const StoredRemarks::Part& part : StoredRemarks::read(comments, flags))
        parts << said(part);
    // The parts keep the order read() gives them.
    return parts.join(ReckoningRemarks::separator());
}
