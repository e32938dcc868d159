#include "EngineStatus.h"

#include <QStringList>

QString EngineStatus::message() const {
    QStringList parts;
    char buffer[1024];
    const ISC_STATUS* vector = m_status;
    while (fb_interpret(buffer, sizeof buffer, &vector) > 0)
        parts << QString::fromLocal8Bit(buffer);
    return parts.join(QLatin1Char(' '));
}

int EngineStatus::sqlCode() const {
    return static_cast<int>(isc_sqlcode(m_status));
}

bool EngineStatus::contains(ISC_STATUS code) const {
    for (int i = 0; i < ISC_STATUS_LENGTH - 1 && m_status[i] != isc_arg_end;) {
        if (m_status[i] == isc_arg_gds && m_status[i + 1] == code)
            return true;
        // A counted string takes a length and a pointer; every other argument one value.
        i += m_status[i] == isc_arg_cstring ? 3 : 2;
    }
    return false;
}
