#include "TariffEditor.h"

#include "Look.h"
#include "logbook/Logbook.h"
#include "readers/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

QDateEdit* dateEdit(const QString& name, QWidget* parent) {
    auto* edit = new QDateEdit(QDate::currentDate(), parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(kDateFormat);
    edit->setCalendarPopup(true);
    return edit;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(name);
    return pushButton;
}

// Either decimal mark is taken, whatever the region: prices are copied from
// bills and web pages.
std::optional<double> priceOf(const QString& text) {
    if (const auto comma = regionalTextToFloat(text.trimmed(), u","))
        return comma;
    return regionalTextToFloat(text.trimmed(), u".");
}

} // namespace

TariffEditor::TariffEditor(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tariffEditor"));
    buildForm();
}

void TariffEditor::buildForm() {
    m_grid = Look::valueTable(
        QStringLiteral("tariffGrid"),
        {tr("Pakett"), tr("Nimi"), tr("Tüüp"), tr("Hind €/kWh"), tr("Alates"), tr("Kuni")}, this);
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) { fillForm(row); });

    m_package = new QComboBox(this);
    m_package->setObjectName(QStringLiteral("tariffPackage"));
    m_package->setEditable(true);
    m_package->lineEdit()->setPlaceholderText(everyPackageText());
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("tariffName"));
    m_name->setMaxLength(TariffLog::kMaxTextLength);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("tariffType"));
    // The user reads the type in the user's language; the price stores the
    // portal's name of it.
    for (const EnergyKind kind : EnergyKinds::counted)
        m_type->addItem(kindName(kind), EnergyKinds::typeName(kind));
    m_price = new QLineEdit(this);
    m_price->setObjectName(QStringLiteral("tariffPrice"));
    m_price->setPlaceholderText(QStringLiteral("0,1543"));
    m_from = dateEdit(QStringLiteral("tariffFrom"), this);
    m_hasEnd = new QCheckBox(tr("Kuni:"), this);
    m_hasEnd->setObjectName(QStringLiteral("tariffHasEnd"));
    m_until = dateEdit(QStringLiteral("tariffUntil"), this);
    m_until->setEnabled(false);
    connect(m_hasEnd, &QCheckBox::toggled, m_until, &QWidget::setEnabled);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("tariffMessage"));
    m_message->setWordWrap(true);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(tr("Pakett:"), this), 0, 0);
    form->addWidget(m_package, 0, 1);
    form->addWidget(new QLabel(tr("Nimi:"), this), 0, 2);
    form->addWidget(m_name, 0, 3);
    form->addWidget(new QLabel(tr("Näidik:"), this), 1, 0);
    form->addWidget(m_type, 1, 1);
    form->addWidget(new QLabel(tr("Hind:"), this), 1, 2);
    form->addWidget(m_price, 1, 3);
    form->addWidget(new QLabel(tr("Alates:"), this), 2, 0);
    form->addWidget(m_from, 2, 1);
    form->addWidget(m_hasEnd, 2, 2);
    form->addWidget(m_until, 2, 3);

    auto* buttons = new QHBoxLayout;
    for (const auto& [name, text, action] :
         {std::tuple(QStringLiteral("tariffAdd"), tr("Lisa"), &TariffEditor::add),
          std::tuple(QStringLiteral("tariffChange"), tr("Muuda valitud"), &TariffEditor::change),
          std::tuple(QStringLiteral("tariffEnd"), tr("Lõpeta valitud"), &TariffEditor::end)}) {
        QPushButton* pushButton = button(name, text, this);
        connect(pushButton, &QPushButton::clicked, this, action);
        buttons->addWidget(pushButton);
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Hinnad, €/kWh koos käibemaksuga"), this);
    title->setObjectName(QStringLiteral("tariffsTitle"));
    layout->addWidget(title);
    layout->addWidget(m_grid, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_message);
}

void TariffEditor::showLogbook(Logbook& logbook) {
    m_logbook = &logbook;
    connect(&logbook, &Logbook::tariffWritten, this, &TariffEditor::finish);
    // New consumption points may bring new packages to choose from.
    connect(&logbook, &Logbook::prepared, this, &TariffEditor::readWhenSeen);
    connect(&logbook, &Logbook::pricesChanged, this, &TariffEditor::readWhenSeen);
    connect(&logbook, &Logbook::rowsChanged, this, &TariffEditor::readWhenSeen);
}

// The prices are read when they can be seen, once for every change.
void TariffEditor::readWhenSeen() {
    m_stale = true;
    if (isVisible())
        reload();
}

void TariffEditor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_stale)
        reload();
}

void TariffEditor::reload() {
    if (!m_logbook || !m_logbook->isPrepared())
        return;
    m_stale = false;
    m_tariffs = m_logbook->tariffs();
    const QString package = m_package->currentText();
    m_package->clear();
    m_package->addItems(m_logbook->packages());
    m_package->setCurrentText(package);

    m_grid->setRowCount(0);
    m_grid->setRowCount(static_cast<int>(m_tariffs.size()));
    for (size_t i = 0; i < m_tariffs.size(); ++i) {
        const TariffPeriod& tariff = m_tariffs[i];
        const QStringList cells{
            tariff.forEveryPackage() ? everyPackageText() : tariff.package,
            tariff.name,
            tariff.kind() == EnergyKind::Other ? tariff.type : kindName(tariff.kind()),
            QLocale().toString(tariff.price, 'f', 4),
            tariff.validFrom.toString(kDateFormat),
            tariff.validUntil.toString(kDateFormat),
        };
        for (int column = 0; column < cells.size(); ++column)
            m_grid->setItem(static_cast<int>(i), column, new QTableWidgetItem(cells[column]));
    }
    m_grid->resizeColumnsToContents();
}

void TariffEditor::fillForm(int row) {
    if (row < 0 || row >= static_cast<int>(m_tariffs.size()))
        return;
    const TariffPeriod& tariff = m_tariffs[static_cast<size_t>(row)];
    m_package->setCurrentText(tariff.package);
    m_name->setText(tariff.name);
    m_type->setCurrentIndex(m_type->findData(EnergyKinds::typeName(tariff.kind())));
    m_price->setText(QLocale().toString(tariff.price, 'f', 4));
    m_from->setDate(tariff.validFrom);
    m_hasEnd->setChecked(tariff.validUntil.isValid());
    m_until->setDate(tariff.validUntil.isValid() ? tariff.validUntil : QDate::currentDate());
}

std::optional<TariffPeriod> TariffEditor::entered() {
    const std::optional<double> price = priceOf(m_price->text());
    if (!price) {
        say(tr("Hind peab olema arv, näiteks 0,1543."), true);
        return std::nullopt;
    }
    return TariffPeriod{0,
                        m_package->currentText().trimmed(),
                        m_name->text().trimmed(),
                        m_type->currentData().toString(),
                        m_from->date(),
                        m_hasEnd->isChecked() ? m_until->date() : QDate(),
                        *price};
}

const TariffPeriod* TariffEditor::selected() {
    const int row = m_grid->currentRow();
    if (row < 0 || row >= static_cast<int>(m_tariffs.size())) {
        say(tr("Valige tabelist hind, mida muuta või lõpetada."), true);
        return nullptr;
    }
    return &m_tariffs[static_cast<size_t>(row)];
}

void TariffEditor::add() {
    const std::optional<TariffPeriod> tariff = entered();
    if (tariff && m_logbook)
        m_logbook->addTariff(*tariff);
}

void TariffEditor::change() {
    const TariffPeriod* current = selected();
    std::optional<TariffPeriod> tariff = current ? entered() : std::nullopt;
    if (!tariff)
        return;
    tariff->id = current->id;
    if (m_logbook)
        m_logbook->changeTariff(*tariff);
}

// The selected price ends on the day the "until" field shows.
void TariffEditor::end() {
    const TariffPeriod* current = selected();
    if (current && m_logbook)
        m_logbook->endTariff(current->id, m_until->date());
}

void TariffEditor::finish(TariffLog::Problem problem) {
    if (problem != TariffLog::Problem::None) {
        say(problemText(problem), true);
        return;
    }
    say(tr("Hind salvestatud, arvestused ümber arvutatud."), false);
}

void TariffEditor::say(const QString& text, bool failure) {
    m_message->setStyleSheet(failure ? QStringLiteral("color: #b00020;") : QString());
    m_message->setText(text);
}

QString TariffEditor::everyPackageText() {
    return tr("kõik paketid");
}

QString TariffEditor::kindName(EnergyKind kind) {
    switch (kind) {
    case EnergyKind::AllDay:
        return tr("24h");
    case EnergyKind::Day:
        return tr("päev");
    case EnergyKind::Night:
        return tr("öö");
    case EnergyKind::Other:
        break;
    }
    return EnergyKinds::typeName(kind);
}

QString TariffEditor::problemText(TariffLog::Problem problem) {
    switch (problem) {
    case TariffLog::Problem::None:
        break;
    case TariffLog::Problem::NoName:
        return tr("Sisestage hinnale nimi.");
    case TariffLog::Problem::NameTooLong:
        return tr("Nimi on liiga pikk (kuni 25 märki).");
    case TariffLog::Problem::PackageTooLong:
        return tr("Paketi nimi on liiga pikk (kuni 25 märki).");
    case TariffLog::Problem::UnknownType:
        return tr("Valige näidiku tüüp: 24h, päev või öö.");
    case TariffLog::Problem::PriceOutOfRange:
        return tr("Hind peab olema suurem kui 0 ja kuni 10 €/kWh.");
    case TariffLog::Problem::NoStart:
        return tr("Sisestage alguskuupäev.");
    case TariffLog::Problem::EndsBeforeStart:
        return tr("Lõppkuupäev ei saa olla enne alguskuupäeva.");
    case TariffLog::Problem::Overlaps:
        return tr("Sellel paketil ja näidikul on sel ajal juba hind: lõpetage see enne uue "
                  "lisamist.");
    case TariffLog::Problem::NotFound:
        return tr("Seda hinda enam ei ole.");
    }
    return QString();
}
