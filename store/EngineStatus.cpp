#include "EngineStatus.h"

#include <QStringList>
#include <cerrno>

namespace {

// Whether the test holds for one argument of the vector: its kind and value.
template <typename Test> bool anyArgument(const ISC_STATUS* status, Test test) {
    for (int i = 0; i < ISC_STATUS_LENGTH - 1 && status[i] != isc_arg_end;) {
        if (test(status[i], status[i + 1]))
            return true;
        // A counted string takes a length and a pointer; every other argument one value.
        i += status[i] == isc_arg_cstring ? 3 : 2;
    }
    return false;
}

} // namespace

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
    return anyArgument(m_status, [code](ISC_STATUS kind, ISC_STATUS value) {
        return kind == isc_arg_gds && value == code;
    });
}

bool EngineStatus::isUnwritableFile() const {
    return anyArgument(m_status, [](ISC_STATUS kind, ISC_STATUS value) {
        if (kind != isc_arg_unix)
            return false;
        switch (value) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        case EACCES:
        case EPERM:
        case EROFS:
        case ENOENT:
            return true;
        default:
            return false;
        }
    });
}
