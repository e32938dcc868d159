/*
 * Maps each Settings key to its stored name and built-in default through one table, and reads and
 * writes the values through a QSettings store that is opened anew on each call. A read returns the
 * stored value or falls back to the default, and the typed getters add parsing and defaults built
 * from the data folder. A write keeps the settings file private to the user both before and after
 * it writes. positiveNumber and hasLogPermission turn malformed stored text into the default or
 * into no answer.
 */
#include "Settings.h"

#include "PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <array>
#include <memory>

namespace {

// One row of the key table: the enum value, the name in the store and the default as text; an
// empty default reads as empty text unless a getter derives its own.
struct KeyEntry {
    Settings::Key key;
    const char* name;
    const char* defaultValue;
};

// Every setting of the program, with its default.
constexpr std::array kKeys{
    KeyEntry{Settings::Key::LogPermission, "haslogpermission", ""},
    KeyEntry{Settings::Key::StartAddress, "portal/startAddress",
             "https://portal.voltiva.example/et/home/start"},
    KeyEntry{Settings::Key::LinkAddress, "portal/linkAddress", "http://www.voltiva.example"},
    KeyEntry{Settings::Key::DatabaseLocation, "database/location", ""},
    KeyEntry{Settings::Key::DatabaseUser, "database/user", "SYSDBA"},
    KeyEntry{Settings::Key::DatabasePassword, "database/password", "plumtrees"},
    KeyEntry{Settings::Key::TraceFile, "trace/file", ""},
    KeyEntry{Settings::Key::Language, "ui/language", ""},
    KeyEntry{Settings::Key::WindowGeometry, "window/geometry", ""},
    KeyEntry{Settings::Key::WindowSplitters, "window/splitters", ""},
    KeyEntry{Settings::Key::WindowTab, "window/tab", ""},
    KeyEntry{Settings::Key::SelectedPoint, "window/point", ""},
    KeyEntry{Settings::Key::SelectedMeter, "window/meter", ""},
    KeyEntry{Settings::Key::BackupFolder, "backup/folder", ""},
    KeyEntry{Settings::Key::BackupIntervalDays, "backup/intervalDays", "7"},
    KeyEntry{Settings::Key::BackupKeep, "backup/keep", "8"},
    KeyEntry{Settings::Key::ReminderEnabled, "reminder/enabled", "1"},
    KeyEntry{Settings::Key::ReminderLastShown, "reminder/lastShown", ""},
};

// A linear search of the table; every enum value must have a row, since a key that is missing from
// it is treated as unreachable.
const KeyEntry& entry(Settings::Key key) {
    for (const KeyEntry& candidate : kKeys) {
        if (candidate.key == key)
            return candidate;
    }
    Q_UNREACHABLE();
}

// On Windows the registry path is given whole; elsewhere the name Kilvar picks the native file in
// the user's scope.
std::unique_ptr<QSettings> openStore() {
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Kilvar"),
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Kilvar"));
#endif
}

} // namespace

QString Settings::name(Key key) {
    return QString::fromLatin1(entry(key).name);
}

QString Settings::defaultValue(Key key) {
    return QString::fromLatin1(entry(key).defaultValue);
}

QVariant Settings::value(Key key) const {
    return openStore()->value(name(key));
}

QString Settings::text(Key key) const {
    const QVariant stored = value(key);
    // A stored empty string is valid, so it is returned empty and is not replaced by the default.
    return stored.isValid() ? stored.toString() : defaultValue(key);
}

// The file is kept to the user before it is written, so that the new text is
// never readable by others, and again after, whatever wrote it in between.
bool Settings::setValue(Key key, const QVariant& value) const {
    // fileName is empty on Windows, so the two file-mode steps run only where the store is a file.
    const QString file = fileName();
    if (!file.isEmpty())
        PrivateFiles::makeFile(file);
    const auto store = openStore();
    store->setValue(name(key), value);
    store->sync();
    if (!file.isEmpty())
        PrivateFiles::restrictFile(file);
    // The write's outcome is read from the status after sync, so a file that cannot be written
    // gives false.
    return store->status() == QSettings::NoError;
}

QString Settings::fileName() const {
#ifdef Q_OS_WIN
    return QString();
#else
    return openStore()->fileName();
#endif
}

bool Settings::passwordReadableByOthers() const {
    const QString file = fileName();
    // A password that exists only as the default counts as absent, because only a stored key is
    // checked.
    if (file.isEmpty() || !value(Key::DatabasePassword).isValid())
        return false;
    return (QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther)) != 0;
}

std::optional<bool> Settings::hasLogPermission() const {
    const QVariant stored = value(Key::LogPermission);
    if (!stored.isValid())
        return std::nullopt;
    bool isNumber = false;
    // Text such as "yes" gives no answer, while "2" counts as consent, since any nonzero number
    // does.
    const qlonglong number = stored.toString().toLongLong(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return number != 0;
}

bool Settings::setHasLogPermission(bool allowed) const {
    return setValue(Key::LogPermission, allowed ? 1 : 0);
}

QString Settings::traceFile(const QString& dataFolder) const {
    const QVariant stored = value(Key::TraceFile);
    if (stored.isValid())
        return stored.toString();
#ifdef Q_OS_WIN
    Q_UNUSED(dataFolder);
    return QStringLiteral("c:\\debug\\voltrace.txt");
#else
    return QDir(dataFolder).filePath(QStringLiteral("debug/voltrace.txt"));
#endif
}

QString Settings::backupFolder(const QString& dataFolder) const {
    // A folder name made only of spaces counts as unset.
    const QString chosen = text(Key::BackupFolder).trimmed();
    if (!chosen.isEmpty())
        return chosen;
    return QDir(dataFolder).filePath(QStringLiteral("backups"));
}

int Settings::positiveNumber(Key key) const {
    bool isNumber = false;
    // For BackupKeep, the texts "0", "-3" and "abc" all read as the default 8.
    const int number = text(key).trimmed().toInt(&isNumber);
    if (isNumber && number > 0)
        return number;
    return defaultValue(key).toInt();
}
