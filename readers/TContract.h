#pragma once

#include <QString>

// One row of the account table of the agreement page: a consumption point
// with its contract, the cell texts as they were cut out of the markup.
struct TContract {
    QString TARBIMISKOHT;  // address, case and surrounding blanks kept
    QString LEPING;        // contract number
    QString PEAKAITSE;     // main fuse
    QString PINGE;         // voltage, without its unit
    QString VIITENUMBER;   // reference number: the page never gives one
    QString FAASID;        // number of phases
    QString PAKETT;        // energy package
    QString JARGMINENAIT;  // date of the next reading, as text
    QString EARVE;         // e-invoice column
    QString OTSEKORRALDUS; // direct-debit column

    bool operator==(const TContract&) const = default;
};
