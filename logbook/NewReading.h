#pragma once

#include <QDate>

// A reading whose reckonings are to be made: its display, its day and its id
// (0 when not known).
struct NewReading {
    int displayId = 0;
    QDate day;
    int readingId = 0;
};
