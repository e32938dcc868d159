#pragma once

#include "AccountRow.h"

#include <QString>
#include <QtGlobal>

// The keys by which stored rows are found again. Each is taken over the
// US-ASCII best-fit bytes of its text as the page's markup writes it
// (markupFormOf: "&amp;" for "&", "&nbsp;" for a no-break space), so that both
// readers, and database files made by earlier versions, agree on them: those
// versions stored the text undecoded and took the keys over that.

// MD5 over the lower-cased, trimmed contract fields that identify a contract's
// state, as 32 upper-case hex digits (CP.CPSHASH).
QString contractHash(const AccountRow& contract);

// MD5 over the lower-cased address, blanks around it included, as 32
// upper-case hex digits (CP.CPSHASH2, the key of a consumption point).
QString addressHash(const QString& address);

// CRC-32 (as zip computes it) of the text as a signed 32-bit integer (MDISPLAY.UNIQV).
qint32 uniqueValueOf(const QString& text);
