#include "SettingsDialog.h"

#include "ScreenTexts.h"
#include "store/Settings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QLabel* pathLabel(const QString& name, const QString& path, QWidget* parent) {
    auto* label = new QLabel(path, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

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
                               QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(purpose == Purpose::FirstStart ? QStringLiteral("StartAddressDialog")
                                                 : QStringLiteral("SettingsDialog"));
    setWindowTitle(ScreenTexts::settingsTitle());
    auto* layout = new QVBoxLayout(this);
    if (purpose == Purpose::FirstStart) {
        auto* question = new QLabel(ScreenTexts::startAddressQuestion(), this);
        question->setWordWrap(true);
        layout->addWidget(question);
    }
    auto* form = new QFormLayout;
    m_startAddress = new QLineEdit(this);
    m_startAddress->setObjectName(QStringLiteral("startAddressField"));
    m_startAddress->setMinimumWidth(420);
    if (m_settings.value(Settings::Key::StartAddress).isValid())
        m_startAddress->setText(m_settings.startAddress());
    form->addRow(ScreenTexts::startAddressLabel(), m_startAddress);
    if (purpose == Purpose::Settings) {
        form->addRow(ScreenTexts::databaseLabel(),
                     pathLabel(QStringLiteral("databasePathLabel"), databasePath, this));
        form->addRow(ScreenTexts::traceLabel(),
                     pathLabel(QStringLiteral("traceFileLabel"), traceFile, this));
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    layout->addWidget(buttons);
}

// An address that is no web address is refused, and the dialog stays.
void SettingsDialog::accept() {
    const QUrl url(withScheme(m_startAddress->text().trimmed()), QUrl::StrictMode);
    if (!isPortalAddress(url)) {
        QMessageBox::warning(this, windowTitle(), ScreenTexts::invalidAddress());
        return;
    }
    m_settings.setValue(Settings::Key::StartAddress, url.toString());
    QDialog::accept();
}
