// The settings file as the program writes it, the user's alone whatever the
// umask, and whether it holds the database password where others may read it.
#include "TempHome.h"
#include "TestSupport.h"
#include "store/Settings.h"

#include <QFile>
#include <QTest>
#include <sys/stat.h>

namespace {

// Gives the permission bits as an octal string, so 0600 reads "600", or "missing" when stat fails.
// Masking st_mode with 07777 drops the file-type bits, so the result compares directly with a
// chmod argument.
QString modeOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    return QString::number(status.st_mode & 07777, 8);
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void writtenFileIsTheUsersAlone_data();
    void writtenFileIsTheUsersAlone();
    void passwordReadableByOthers_data();
    void passwordReadableByOthers();
};

void SettingsTest::writtenFileIsTheUsersAlone_data() {
    QTest::addColumn<int>("umask");
    // Each row pairs the umask in force during the write with the mode a file had before it. The
    // umask 000 rows show that the final 600 cannot come from the umask alone.
    QTest::addColumn<int>("modeBefore"); // 0: no file yet
    QTest::newRow("new file") << 022 << 0;
    QTest::newRow("new file, umask 000") << 0 << 0;
    QTest::newRow("file written by hand, open to read") << 022 << 0644;
    QTest::newRow("file open to all, umask 000") << 0 << 0666;
}

void SettingsTest::writtenFileIsTheUsersAlone() {
    QFETCH(int, umask);
    QFETCH(int, modeBefore);
    TempHome home;
    // Only when a file should already exist: a setting is written and the file is opened up to
    // modeBefore, so the write under test starts from a file others could read.
    if (modeBefore != 0) {
        TestSupport::writeSetting(home, "database/password", "salasõna");
        ::chmod(QFile::encodeName(home.configFile()).constData(), mode_t(modeBefore));
    }
    // The umask belongs to the whole process. It is set just for the one write and put back at
    // once, so later rows and tests create files under the old mask.
    const mode_t before = ::umask(mode_t(umask));
    const bool written = home.settings().setHasLogPermission(true);
    ::umask(before);

    QVERIFY(written);
    QCOMPARE(home.settings().fileName(), home.configFile());
    QCOMPARE(modeOf(home.configFile()), QString("600"));
    QCOMPARE(home.settings().hasLogPermission(), std::optional<bool>(true));
    // Rewriting the file must keep keys it already held, here the password written before the
    // chmod.
    if (modeBefore != 0)
        QCOMPARE(home.settings().databasePassword(), QString("salasõna"));
}

// Any group or other read bit with a password stored gives true: 0644, 0640 and 0604 do, and 0600
// does not. A file without a password is false even at 0644, and mode 0 writes no file at all.
void SettingsTest::passwordReadableByOthers_data() {
    QTest::addColumn<bool>("password");
    QTest::addColumn<int>("mode"); // 0: no file
    QTest::addColumn<bool>("readable");
    QTest::newRow("password, readable by all") << true << 0644 << true;
    QTest::newRow("password, readable by the group") << true << 0640 << true;
    QTest::newRow("password, readable by others only") << true << 0604 << true;
    QTest::newRow("password, the user's alone") << true << 0600 << false;
    QTest::newRow("no password, readable by all") << false << 0644 << false;
    QTest::newRow("no file") << false << 0 << false;
}

void SettingsTest::passwordReadableByOthers() {
    QFETCH(bool, password);
    QFETCH(int, mode);
    QFETCH(bool, readable);
    TempHome home;
    if (mode != 0) {
        // Both branches write some key, so a file exists whether or not it holds a password.
        TestSupport::writeSetting(home, password ? "database/password" : "database/user", "kodu");
        ::chmod(QFile::encodeName(home.configFile()).constData(), mode_t(mode));
    }
    QCOMPARE(home.settings().passwordReadableByOthers(), readable);
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
