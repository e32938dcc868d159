#include "TempHome.h"

#include <QDir>
#include <QSettings>

TempHome::TempHome(const QString& folderName) {
    fHome = fTemp.path() + QLatin1Char('/') + folderName;
    QDir().mkpath(fHome + QStringLiteral("/.config"));
    setVariable("HOME", fHome);
    setVariable("XDG_CONFIG_HOME", fHome + QStringLiteral("/.config"));
    setVariable("XDG_DATA_HOME", fHome + QStringLiteral("/.local/share"));
    setVariable("XDG_CACHE_HOME", fHome + QStringLiteral("/.cache"));
    // QSettings reads the configuration folder once per process; point it here.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       fHome + QStringLiteral("/.config"));
}

TempHome::~TempHome() {
    for (const auto& [name, value] : fSaved) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void TempHome::setVariable(const char* name, const QString& value) {
    if (!fSaved.contains(name)) {
        fSaved[name] =
            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    qputenv(name, value.toLocal8Bit());
}
