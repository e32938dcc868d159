#pragma once

#include <QString>
#include <ibase.h>

// The status vector that one call of the engine's client library fills: did
// it fail, the engine's own text, and the codes that say what kind of failure
// it was.
class EngineStatus {
public:
    ISC_STATUS* vector() { return m_status; }

    bool failed() const { return m_status[0] == 1 && m_status[1] != 0; }
    QString message() const;
    int sqlCode() const;
    // Whether the engine named this error anywhere in the vector.
    bool contains(ISC_STATUS code) const;
    // Whether the failure was the operating system's refusal to write a file:
    // no room, no rights, a read-only or missing folder.
    bool isUnwritableFile() const;

private:
    ISC_STATUS_ARRAY m_status{};
};
