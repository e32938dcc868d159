#pragma once

#include "files/BackupError.h"

#include <QString>
#include <optional>
#include <utility>

// What a request to the logbook came back with: its outcome; or the engine's
// own words when the database failed it; or, for a change that goes only
// after a backup, why that backup could not be made (nothing changed then).
template <typename Outcome> class Reply {
public:
    static Reply of(Outcome outcome) {
        Reply reply;
        reply.m_outcome = std::move(outcome);
        return reply;
    }
    static Reply failed(QString engineText) {
        Reply reply;
        reply.m_engineText = std::move(engineText);
        return reply;
    }
    static Reply refused(BackupError why) {
        Reply reply;
        reply.m_refusal = std::move(why);
        return reply;
    }

    bool succeeded() const { return m_outcome.has_value(); }
    // Only when it succeeded.
    const Outcome& outcome() const { return *m_outcome; }
    const QString& engineText() const { return m_engineText; }
    const std::optional<BackupError>& refusal() const { return m_refusal; }

private:
    Reply() = default;

    std::optional<Outcome> m_outcome;
    QString m_engineText;
    std::optional<BackupError> m_refusal;
};
