#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class Settings;

// The portal's start address, the program's language and whether it reminds
// of a reading the portal soon expects, which the user sets, and where the database and the SQL
// trace live, to read. At the first start it asks for the start address alone, with a word on why.
// A language chosen here is spoken from the next start on.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    enum class Purpose { Settings, FirstStart };

    SettingsDialog(const Settings& settings, Purpose purpose, const QString& databasePath,
                   const QString& traceFile, QWidget* parent = nullptr);

    void accept() override;

private:
    const Settings& m_settings;
    QWidget* languageChoice();
    void storeLanguage() const;

    QLineEdit* m_startAddress = nullptr;
    QComboBox* m_language = nullptr;
    QCheckBox* m_reminder = nullptr;
};
