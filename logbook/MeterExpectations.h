#pragma once

#include "figures/ExpectedReading.h"
#include "readers/MeterBlock.h"

#include <QDate>
#include <QString>
#include <vector>

class DatabaseConnection;

// The reading each display of the meters a meter-reading page shows should
// have on a day (ExpectedReading), from what is stored of it: its last
// reckoned reading and its reckonings. A meter is known by its number; a
// display with fewer than one reckoning is left out, having nothing to go by.
namespace MeterExpectations {

struct Display {
    QString meterNumber;
    QString displayNumber;
    QString displayType;
    QDate lastDay;
    QString lastReading; // as stored
    ExpectedReading expectation;
};

std::vector<Display> ofPage(DatabaseConnection& connection, const QString& markup,
                            const QDate& day);
// The same for the meter blocks of a page already read.
std::vector<Display> ofBlocks(DatabaseConnection& connection, const std::vector<MeterBlock>& blocks,
                              const QDate& day);

} // namespace MeterExpectations
