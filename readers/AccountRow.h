#pragma once

#include <QString>

// One row of the account table of the agreement page: a consumption point
// with its contract, the cell texts as they were cut out of the markup, their
// character references decoded.
struct AccountRow {
    QString address;         // address, case and surrounding blanks kept
    QString contractNumber;  // contract number
    QString mainFuse;        // main fuse
    QString voltage;         // voltage, without its unit
    QString referenceNumber; // reference number: the page never gives one
    QString phases;          // number of phases
    QString energyPackage;   // energy package
    QString nextReadingDate; // date of the next reading, as text
    QString eInvoice;        // e-invoice column
    QString directDebit;     // direct-debit column

    bool operator==(const AccountRow&) const = default;
};
