#pragma once

#include "TestSupport.h"
#include "logbook/PageLog.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

// The pages that the program cores of the shared-database tests store, round
// after round: both readings pages, with the round's readings (their dates a
// year on per round from 1995, so that thirty rounds stay among the days a
// reading can have), and the agreement page, which rewrites the consumption
// points that the readings pages add.
namespace SharedPages {

inline QString readingsAddress() {
    return QStringLiteral("https://portal.voltiva.example/et/electricity/count");
}

inline QString agreementAddress() {
    return QStringLiteral("https://portal.voltiva.example/et/electricity/agreement");
}

inline QString ofRound(const QString& fixture, int round) {
    return TestSupport::fixtureText(fixture).replace(QStringLiteral(".2024</td>"),
                                                     QStringLiteral(".%1</td>").arg(1995 + round));
}

// The pages of one round, in the order one core stores them.
inline std::vector<std::pair<QString, QString>> round(int round) {
    return {
        {readingsAddress(), ofRound(QStringLiteral("count-three-meters.html"), round)},
        {agreementAddress(), TestSupport::fixtureText(QStringLiteral("agreement.html"))},
        {readingsAddress(), ofRound(QStringLiteral("count-one-meter.html"), round)},
    };
}

// Stores one page; the failure, if storing it failed.
inline std::optional<QString> store(PageLog& log, const std::pair<QString, QString>& page) {
    const std::optional<PageLog::Outcome> outcome = log.store(page.first, page.second);
    if (!outcome)
        return QStringLiteral("not a page of the portal: ") + page.first;
    return outcome->result.failure;
}

// Stores the rounds one page after another; the first failure, if any.
inline std::optional<QString> storeRounds(PageLog& log, int rounds) {
    for (int r = 0; r < rounds; ++r) {
        for (const auto& page : round(r)) {
            if (std::optional<QString> failure = store(log, page))
                return failure;
        }
    }
    return std::nullopt;
}

} // namespace SharedPages
