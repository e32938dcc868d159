#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class Settings;

// The portal's start address, the program's language and whether it reminds
// of a reading the portal soon expects, which the user sets, and where the
// database and the SQL trace live, to read. At the first start it asks for the
// start address alone, with a word on why. A language chosen here is spoken
// from the next start on. Backups: where they go, how often one is made on its
// own and how many are kept; a backup made now, and a restore from a backup
// the user picks, which the window asks its logbook for.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Settings, FirstStart };

    // defaultBackupFolder is where backups go while the settings name none.
    SettingsDialog(const Settings& settings, Purpose purpose, const QString& databasePath,
                   const QString& traceFile, const QString& defaultBackupFolder = {},
                   QWidget* parent = nullptr);

    void accept() override;

signals:
    void backupRequested();
    // The user picked the backup and confirmed that it replaces the database.
    void restoreRequested(const QString& backupFile);

private:
    QWidget* backupChoices(const QString& defaultFolder);
    void chooseBackupFolder();
    void chooseBackupToRestore();
    void storeBackupChoices() const;

    const Settings& m_settings;
    QWidget* languageChoice();
    void storeLanguage() const;

    QLineEdit* m_startAddress = nullptr;
    QComboBox* m_language = nullptr;
    QLineEdit* m_backupFolder = nullptr;
    QSpinBox* m_backupInterval = nullptr;
    QSpinBox* m_backupKeep = nullptr;
    QCheckBox* m_reminder = nullptr;
};
