#pragma once

#include <QDate>
#include <QString>

// A reading the household typed in, and where it belongs: a stored meter and
// display by id, or a meter and display by what the user typed. A typed meter
// number stored already, at this point or another, is that meter, and a typed
// display it has is that display; otherwise they are new (the meter at the
// point given).
struct HandReading {
    // What a reading below the display's previous one is taken for: until
    // the user has said, it is refused with the question.
    enum class Drop { Ask, Rollover };
    // What the user said to the questions about a reading that looks like a
    // typing error (ReadingCheck).
    struct Answers {
        Drop drop = Drop::Ask;
        // The use the reading means is far beyond the display's record or
        // its fuse, and the user said it is right.
        bool farAboveMeant = false;
    };

    int pointId = 0;
    int meterId = 0; // 0: the meter numbered meterNumber, new at the point if none is
    QString meterNumber;
    int displayId = 0; // 0: a new display of the meter, as typed
    QString displayNumber;
    QString displayType;
    QDate day;
    QString reading;
    Answers answers;
};
