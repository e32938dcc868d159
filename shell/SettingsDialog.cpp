/*
 * Builds the settings dialog in one of two shapes and writes its choices back to Settings when it
 * is accepted. For the first start it asks only for the portal's start address. As the full
 * settings it also offers the language, the reminder, the database and log paths and the backup
 * choices; those widgets exist only in this shape and are tested before each use. accept() refuses
 * an address that is not http or https with a host, and the dialog stays open. Otherwise it stores
 * the address, language, backup choices and reminder, then closes. The backup and restore buttons
 * act at once through signals, without closing the dialog.
 */
#include "SettingsDialog.h"

#include "FileDialogs.h"
#include "Translators.h"
#include "store/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QLabel* pathLabel(const QString& name, const QString& path, QWidget* parent) {
    auto* label = new QLabel(path, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The URL must be valid, name a host and use one of the two web schemes: another scheme, or a
// scheme with no server, is refused.
bool isPortalAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

// What people type, and what an address bar accepts: a portal's address
// without its scheme is a secure web address.
QString withScheme(const QString& typed) {
    if (typed.isEmpty() || typed.contains(QStringLiteral("://")))
        return typed;
    return QStringLiteral("https://") + typed;
}

} // namespace

SettingsDialog::SettingsDialog(const Settings& settings, Purpose purpose,
                               const QString& databasePath, const QString& traceFile,
                               const QString& defaultBackupFolder, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    // The object name tells the two shapes apart.
    setObjectName(purpose == Purpose::FirstStart ? QStringLiteral("StartAddressDialog")
                                                 : QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Seaded"));
    auto* layout = new QVBoxLayout(this);
    if (purpose == Purpose::FirstStart) {
        auto* question = new QLabel(
            tr("Sisesta oma elektrimüüja iseteeninduse alguslehekülje aadress. Seda saab "
               "hiljem muuta nupust „Seaded“."),
            this);
        question->setWordWrap(true);
        layout->addWidget(question);
    }
    auto* form = new QFormLayout;
    m_startAddress = new QLineEdit(this);
    m_startAddress->setObjectName(QStringLiteral("startAddressField"));
    m_startAddress->setMinimumWidth(420);
    // The field is filled only when the key holds a value, so a first start shows it empty rather
    // than whatever startAddress() returns for an unset key.
    if (m_settings.value(Settings::Key::StartAddress).isValid())
        m_startAddress->setText(m_settings.startAddress());
    form->addRow(tr("Iseteeninduse algusaadress:"), m_startAddress);
    // Everything below exists only in the Settings shape. In the first-start shape the reminder,
    // language and backup widgets are never made, so accept and the store methods check for them
    // first.
    if (purpose == Purpose::Settings) {
        form->addRow(tr("Keel:"), languageChoice());
        m_reminder = new QCheckBox(tr("Meenuta, kui portaal ootab peagi näitu"), this);
        m_reminder->setObjectName(QStringLiteral("reminderChoice"));
        m_reminder->setChecked(m_settings.reminderEnabled());
        form->addRow(tr("Meeldetuletus:"), m_reminder);
        form->addRow(tr("Andmebaas:"),
                     pathLabel(QStringLiteral("databasePathLabel"), databasePath, this));
        form->addRow(tr("SQL-logi:"), pathLabel(QStringLiteral("traceFileLabel"), traceFile, this));
        form->addRow(tr("Varukoopiad:"), backupChoices(defaultBackupFolder));
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    layout->addWidget(buttons);
}

// An address that is no web address is refused, and the dialog stays.
void SettingsDialog::accept() {
    // The text is trimmed and given a scheme before the StrictMode parse, so a stray blank or a
    // missing scheme does not get an address refused.
    const QUrl url(withScheme(m_startAddress->text().trimmed()), QUrl::StrictMode);
    if (!isPortalAddress(url)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Aadress peab algama http:// või https:// ja nimetama serveri."));
        return;
    }
    // The parsed URL's own text is stored, with the scheme added, not the text as typed.
    m_settings.setValue(Settings::Key::StartAddress, url.toString());
    // These are stored only after the address has passed, so a refused address leaves every
    // setting as it was.
    storeLanguage();
    storeBackupChoices();
    // Only in the Settings shape; the choice is stored as 1 or 0.
    if (m_reminder)
        m_settings.setValue(Settings::Key::ReminderEnabled, m_reminder->isChecked() ? 1 : 0);
    QDialog::accept();
}

// Each language is named in its own words, so that it can be found whatever
// the program speaks now.
QWidget* SettingsDialog::languageChoice() {
    auto* box = new QWidget(this);
    m_language = new QComboBox(box);
    m_language->setObjectName(QStringLiteral("languageChoice"));
    // The first item carries no language code and stands for the system's language.
    m_language->addItem(tr("süsteemi keel"), QString());
    m_language->addItem(tr("eesti keel"), Translators::code(Translators::Language::Estonian));
    m_language->addItem(tr("English"), Translators::code(Translators::Language::English));
    m_language->addItem(tr("русский"), Translators::code(Translators::Language::Russian));
    const int stored = m_language->findData(m_settings.text(Settings::Key::Language).trimmed());
    // findData gives -1 when no item carries the stored code, and max turns that into the first
    // item, the system language.
    m_language->setCurrentIndex(std::max(stored, 0));
    auto* note = new QLabel(tr("Uus keel hakkab kehtima Voltiva järgmisel käivitamisel."), box);
    note->setObjectName(QStringLiteral("languageNote"));
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_language);
    layout->addWidget(note);
    return box;
}

void SettingsDialog::storeLanguage() const {
    if (m_language)
        m_settings.setValue(Settings::Key::Language, m_language->currentData());
}

QWidget* SettingsDialog::backupChoices(const QString& defaultFolder) {
    auto* box = new QWidget(this);
    m_backupFolder = new QLineEdit(box);
    m_backupFolder->setObjectName(QStringLiteral("backupFolderField"));
    // An empty field stands for the default folder shown as its placeholder. chooseBackupFolder
    // and chooseBackupToRestore both fall back to that placeholder.
    m_backupFolder->setPlaceholderText(defaultFolder);
    m_backupFolder->setText(m_settings.text(Settings::Key::BackupFolder).trimmed());
    auto* browse = new QPushButton(tr("Vali kaust…"), box);
    connect(browse, &QPushButton::clicked, this, &SettingsDialog::chooseBackupFolder);
    m_backupInterval = new QSpinBox(box);
    m_backupInterval->setObjectName(QStringLiteral("backupIntervalField"));
    // Set after the range, so a stored interval outside 1..365 is clamped into it; the keep count
    // below is likewise clamped to 1..999.
    m_backupInterval->setRange(1, 365);
    m_backupInterval->setValue(m_settings.backupIntervalDays());
    m_backupInterval->setSuffix(tr(" päeva"));
    m_backupKeep = new QSpinBox(box);
    m_backupKeep->setObjectName(QStringLiteral("backupKeepField"));
    m_backupKeep->setRange(1, 999);
    m_backupKeep->setValue(m_settings.backupKeep());
    auto* backUpNow = new QPushButton(tr("Varunda nüüd"), box);
    backUpNow->setObjectName(QStringLiteral("backUpNowButton"));
    connect(backUpNow, &QPushButton::clicked, this, [this] {
        // The choices on screen are stored before the signal, so the backup uses the folder,
        // interval and count now shown. They stay stored even if the dialog is then cancelled.
        storeBackupChoices();
        emit backupRequested();
    });
    auto* restore = new QPushButton(tr("Taasta varukoopiast…"), box);
    restore->setObjectName(QStringLiteral("restoreButton"));
    connect(restore, &QPushButton::clicked, this, &SettingsDialog::chooseBackupToRestore);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_backupFolder, 1);
    folderRow->addWidget(browse);
    auto* numbers = new QFormLayout;
    numbers->addRow(tr("Uus varukoopia, kui viimane on vanem kui:"), m_backupInterval);
    numbers->addRow(tr("Hoitakse alles viimased:"), m_backupKeep);
    auto* actions = new QHBoxLayout;
    actions->addWidget(backUpNow);
    actions->addWidget(restore);
    actions->addStretch(1);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(folderRow);
    layout->addLayout(numbers);
    layout->addLayout(actions);
    return box;
}

void SettingsDialog::chooseBackupFolder() {
    const QString folder = FileDialogs::existingFolder(this, tr("Varukoopiate kaust"),
                                                       m_backupFolder->text().isEmpty()
                                                           ? m_backupFolder->placeholderText()
                                                           : m_backupFolder->text());
    // A cancelled choice gives an empty folder and leaves the field as it was.
    if (!folder.isEmpty())
        m_backupFolder->setText(folder);
}

// A restore replaces everything stored since the backup was made: the user
// says yes to that first.
void SettingsDialog::chooseBackupToRestore() {
    const QString folder = m_backupFolder->text().trimmed().isEmpty()
                               ? m_backupFolder->placeholderText()
                               : m_backupFolder->text().trimmed();
    const QString file = FileDialogs::openFile(this, tr("Taasta varukoopiast"), folder,
                                               tr("Varukoopiad (*.fbk);;Kõik failid (*)"));
    // No file chosen: nothing is asked and no request is sent.
    if (file.isEmpty())
        return;
    const auto answer = QMessageBox::question(
        this, windowTitle(),
        tr("Andmebaas asendatakse varukoopiaga %1. Pärast varukoopia tegemist salvestatu "
           "kaob; praegune andmebaas jääb alles kõrvale. Jätkata?")
            .arg(file));
    // Only a yes sends the request; the dialog stays open either way.
    if (answer == QMessageBox::Yes)
        emit restoreRequested(file);
}

void SettingsDialog::storeBackupChoices() const {
    // The first-start shape has no backup widgets, so there is nothing to store.
    if (!m_backupFolder)
        return;
    // A blank field is stored as empty text, the same empty field that shows the default folder as
    // its placeholder.
    m_settings.setValue(Settings::Key::BackupFolder, m_backupFolder->text().trimmed());
    m_settings.setValue(Settings::Key::BackupIntervalDays, m_backupInterval->value());
    m_settings.setValue(Settings::Key::BackupKeep, m_backupKeep->value());
}
