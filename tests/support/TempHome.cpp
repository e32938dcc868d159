#include "TempHome.h"

#include <QDir>
#include <QSettings>

TempHome::TempHome(const QString& folderName) {
    m_home = m_temp.path() + QLatin1Char('/') + folderName;
    QDir().mkpath(m_home + QStringLiteral("/.config"));
    setVariable("HOME", m_home);
    setVariable("XDG_CONFIG_HOME", m_home + QStringLiteral("/.config"));
    setVariable("XDG_DATA_HOME", m_home + QStringLiteral("/.local/share"));
    setVariable("XDG_CACHE_HOME", m_home + QStringLiteral("/.cache"));
    // QSettings reads the configuration folder once per process; point it here.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       m_home + QStringLiteral("/.config"));
}

TempHome::~TempHome() {
    for (const auto& [name, value] : m_saved) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void TempHome::setVariable(const char* name, const QString& value) {
    if (!m_saved.contains(name)) {
        m_saved[name] =
            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    qputenv(name, value.toLocal8Bit());
}
