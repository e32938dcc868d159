#include "TempHome.h"

#include "PreparedDatabase.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <unistd.h>

namespace {

// The engine reads its lock folder once per process, and every home of a
// test goes when the test ends: the tests of one process share a lock folder
// that outlives them all.
void shareOneLockFolder() {
    if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
        return;
    const QString folder =
        QDir::tempPath() + QStringLiteral("/voltiva-test-lock-") + QString::number(::getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

} // namespace

TempHome::TempHome(const QString& folderName) {
    shareOneLockFolder();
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

bool TempHome::copyPreparedDatabase() const {
    const QString prepared = PreparedDatabase::upToDatePath();
    if (prepared.isEmpty())
        return false;
    if (!QDir().mkpath(dataFolder()) || !QFile::copy(prepared, databasePath())) {
        qWarning("cannot copy the prepared database %s to %s", qPrintable(prepared),
                 qPrintable(databasePath()));
        return false;
    }
    return true;
}
