/*
 * Reads and writes a few per-user settings in the platform's native store: the registry under the
 * current user on Windows, the native user-scope format elsewhere. Every call opens its own
 * QSettings through openStore, and nothing is kept between calls. String settings fall back to
 * built-in defaults through stringSetting when their key is absent, and the log permission answers
 * nullopt when it is absent or not a number.
 */
#include "AppSettings.h"

#include <QDir>
#include <QSettings>
#include <memory>

namespace {

std::unique_ptr<QSettings> openStore() {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Kilvar"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Kilvar"));
#endif
}

QString stringSetting(const QString& key, const QString& fallback) {
    const QVariant value = openStore()->value(key);
    // Only an absent key falls back; a key stored with an empty value gives the empty text.
    return value.isValid() ? value.toString() : fallback;
}

} // namespace

std::optional<bool> AppSettings::hasLogPermission() const {
    const QVariant value = openStore()->value(QStringLiteral("haslogpermission"));
    if (!value.isValid())
        return std::nullopt;
    bool isNumber = false;
    // Read through text, so a stored 1 or "1" gives true and 0 gives false.
    const qlonglong number = value.toString().toLongLong(&isNumber);
    // A value such as "yes" is not a number and counts as not set.
    if (!isNumber)
        return std::nullopt;
    return number != 0;
}

bool AppSettings::setHasLogPermission(bool allowed) const {
    const auto store = openStore();
    store->setValue(QStringLiteral("haslogpermission"), allowed ? 1 : 0);
    // sync writes at once, so the status shows whether the value reached the store; a failure
    // returns false.
    store->sync();
    return store->status() == QSettings::NoError;
}

QString AppSettings::startAddress() const {
    return stringSetting(QStringLiteral("portal/startAddress"),
                         QString::fromLatin1(kDefaultStartAddress));
}

QString AppSettings::linkAddress() const {
    return stringSetting(QStringLiteral("portal/linkAddress"),
                         QString::fromLatin1(kDefaultLinkAddress));
}

QString AppSettings::databaseUser() const {
    return stringSetting(QStringLiteral("database/user"),
                         QString::fromLatin1(kDefaultDatabaseUser));
}

QString AppSettings::databasePassword() const {
    return stringSetting(QStringLiteral("database/password"),
                         QString::fromLatin1(kDefaultDatabasePassword));
}

QString AppSettings::traceFile(const QString& dataFolder) const {
#ifdef Q_OS_WIN
    // On Windows the data folder plays no part in the fallback path.
    Q_UNUSED(dataFolder);
    const QString fallback = QStringLiteral("c:\\debug\\voltrace.txt");
#else
    // Elsewhere the file sits under the data folder: for the folder "data" it is
    // data/debug/voltrace.txt.
    const QString fallback = QDir(dataFolder).filePath(QStringLiteral("debug/voltrace.txt"));
#endif
    return stringSetting(QStringLiteral("trace/file"), fallback);
}
