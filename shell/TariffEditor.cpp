/*
 * Builds the price and monthly-fee editor: a table fed by a TariffTableModel above a form that a
 * QDataWidgetMapper fills from the current row, with buttons and Enter that turn the form into a
 * TariffPeriod and hand it to the Logbook. The mapper only shows rows; add, change, end and
 * startNewPrice read the fields through entered(), send the result to the logbook, and the
 * returned future's outcome becomes a sentence under the buttons. The logbook's signals only mark
 * the editor stale, and reload runs while it is visible, keeping the selected price by its id.
 * m_loaded keeps the row as it was loaded, and change compares it with the row now shown so that
 * an out-of-date form writes nothing. The kind chooser turns the package box into a point box and
 * back.
 */
#include "TariffEditor.h"

#include "Convention.h"
#include "DayDialog.h"
#include "DayEdit.h"
#include "Look.h"
#include "RegisterNames.h"
#include "TariffTableModel.h"
#include "logbook/Columns.h"
#include "logbook/Logbook.h"
#include "readers/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <tuple>

namespace {

QPushButton* button(const QString& name, const QString& text, QWidget* parent) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(name);
    return pushButton;
}

// A price as the user would type it, written as the window writes numbers.
QString examplePrice(bool fee) {
    // The fee example is 4.5 written with two decimals and the price example 0.1543 with four.
    return fee ? Convention::decimal(4.5, 2) : Convention::decimal(0.1543, 4);
}

// Either decimal mark is taken, whatever the region: prices are copied from
// bills and web pages.
std::optional<double> priceOf(const QString& text) {
    // The text is trimmed and read with a comma as decimal mark first; only when that gives
    // nothing is it read again with a dot, and nothing is returned when neither reading gives a
    // number.
    if (const auto comma = regionalTextToFloat(text.trimmed(), u","))
        return comma;
    return regionalTextToFloat(text.trimmed(), u".");
}

} // namespace

TariffEditor::TariffEditor(Logbook& logbook, QWidget* parent)
    : QWidget(parent), m_logbook(logbook) {
    setObjectName(QStringLiteral("tariffEditor"));
    // m_stale starts true, so the first showEvent or prepared signal fills the table; connecting
    // before the widgets exist would let a signal reach a null grid.
    buildForm();
    connectLogbook();
}

void TariffEditor::buildForm() {
    buildGrid();
    buildFields();
    auto* title = new QLabel(tr("Hinnad (€/kWh) ja kuutasud (€ kuus), koos käibemaksuga"), this);
    title->setObjectName(QStringLiteral("tariffsTitle"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    // The stretch of 1 gives any extra height to the table, not to the form.
    layout->addWidget(m_grid, 1);
    layout->addLayout(fieldLayout());
    layout->addLayout(buttonRow());
    layout->addWidget(m_message);
}

void TariffEditor::buildGrid() {
    m_model = new TariffTableModel(this);
    m_grid = Look::valueTable(QStringLiteral("tariffGrid"), m_model, this);
    // Moving the current row loads it into the form; keepSelection blocks this signal so that a
    // reload leaves the user's edits in place.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { load(current.row()); });
    // A click on the row already chosen loads it again: the way back from
    // edits the user does not want.
    connect(m_grid, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { load(index.row()); });
}

void TariffEditor::buildFields() {
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("tariffKind"));
    // The item data is what feeForm reads, false for a price and true for a fee; load picks index
    // 1 for a fee, so this order must stay.
    m_kind->addItem(tr("hind kWh kohta"), false);
    m_kind->addItem(monthlyFeeText(), true);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &TariffEditor::showKind);
    m_part = new QComboBox(this);
    m_part->setObjectName(QStringLiteral("tariffPart"));
    // Each part carries its index in BillParts as data, and enteredPart turns that back into the
    // part.
    for (const BillPart part : BillParts::all)
        m_part->addItem(BillParts::shownName(part), static_cast<int>(BillParts::indexOf(part)));
    buildPackageBox();
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("tariffName"));
    m_name->setMaxLength(TariffLog::kMaxTextLength);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("tariffType"));
    // The first entry's data stands for every register; each other entry carries the type name
    // that entered puts into the price.
    m_type->addItem(everyRegisterText(), Columns::Tariff::everyRegisterType.toString());
    for (const EnergyKind kind : EnergyKinds::counted)
        m_type->addItem(RegisterNames::of(kind), EnergyKinds::typeName(kind));
    m_price = new QLineEdit(this);
    m_price->setObjectName(QStringLiteral("tariffPrice"));
    m_price->setPlaceholderText(examplePrice(false));
    m_from = Look::dayEdit(QStringLiteral("tariffFrom"), QDate::currentDate(), this);
    m_hasEnd = new QCheckBox(tr("Kuni:"), this);
    m_hasEnd->setObjectName(QStringLiteral("tariffHasEnd"));
    m_until = Look::dayEdit(QStringLiteral("tariffUntil"), QDate::currentDate(), this);
    m_until->setEnabled(false);
    // Until can be edited only while the box is ticked; without the tick entered and enteredFee
    // send an invalid QDate as the end.
    connect(m_hasEnd, &QCheckBox::toggled, m_until, &QWidget::setEnabled);
    for (QWidget* field : std::initializer_list<QWidget*>{m_kind, m_part, m_package, m_name, m_type,
                                                          m_price, m_from, m_hasEnd, m_until})
        field->installEventFilter(this);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("tariffMessage"));
    m_message->setWordWrap(true);
    // Mapping needs every field built first, since the mapper is given the widgets themselves.
    mapFields();
}

// The form only shows a row: what it holds is written by the buttons.
void TariffEditor::mapFields() {
    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_model);
    // Nothing calls submit, so edits stay in the form until a button writes them through the
    // logbook.
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    // m_kind and m_hasEnd are not mapped: load sets them itself, the kind before the mapper so
    // that the box already holds points or packages when its text is set.
    m_mapper->addMapping(m_part, TariffTableModel::Part, "currentText");
    m_mapper->addMapping(m_package, TariffTableModel::Package, "currentText");
    m_mapper->addMapping(m_name, TariffTableModel::Name, "text");
    m_mapper->addMapping(m_type, TariffTableModel::Type, "currentText");
    m_mapper->addMapping(m_price, TariffTableModel::Price, "text");
    m_mapper->addMapping(m_from, TariffTableModel::From, "date");
    m_mapper->addMapping(m_until, TariffTableModel::Until, "date");
}

QGridLayout* TariffEditor::fieldLayout() {
    auto* form = new QGridLayout;
    // Made here, not with the fields, because showKind retitles it for a fee.
    m_packageLabel = new QLabel(tr("Pakett:"), this);
    // The kind shares its row with the package or point it applies to, so
    // that the form stays low.
    const std::initializer_list<std::tuple<QWidget*, int, int>> fields{
        {new QLabel(tr("Liik:"), this), 0, 0},
        {m_kind, 0, 1},
        {new QLabel(tr("Arve osa:"), this), 0, 2},
        {m_part, 0, 3},
        {m_packageLabel, 1, 0},
        {m_package, 1, 1},
        {new QLabel(tr("Näidik:"), this), 1, 2},
        {m_type, 1, 3},
        {new QLabel(tr("Nimi:"), this), 2, 0},
        {m_name, 2, 1},
        {new QLabel(tr("Hind:"), this), 2, 2},
        {m_price, 2, 3},
        {new QLabel(tr("Alates:"), this), 3, 0},
        {m_from, 3, 1},
        {m_hasEnd, 3, 2},
        {m_until, 3, 3},
    };
    for (const auto& [field, row, column] : fields)
        form->addWidget(field, row, column);
    // The package's names and the days want as much room as the name and price.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    return form;
}

QHBoxLayout* TariffEditor::buttonRow() {
    auto* buttons = new QHBoxLayout;
    // The keys act while the consumption tab is shown: a hidden button takes none.
    for (const auto& [name, text, key, action] :
         {std::tuple(QStringLiteral("tariffAdd"), tr("Lisa"), QKeySequence(Qt::CTRL | Qt::Key_N),
                     &TariffEditor::add),
          std::tuple(QStringLiteral("tariffNewFrom"), tr("Uus hind alates…"),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), &TariffEditor::startNewPrice),
          std::tuple(QStringLiteral("tariffChange"), tr("Muuda valitud"),
                     QKeySequence(Qt::CTRL | Qt::Key_S), &TariffEditor::change),
          std::tuple(QStringLiteral("tariffEnd"), tr("Lõpeta valitud"),
                     QKeySequence(Qt::CTRL | Qt::Key_D), &TariffEditor::end)}) {
        QPushButton* pushButton = button(name, text, this);
        Look::giveKey(pushButton, key);
        connect(pushButton, &QPushButton::clicked, this, action);
        buttons->addWidget(pushButton);
    }
    // The stretch keeps the buttons together at the left.
    buttons->addStretch();
    return buttons;
}

// Package names are long ("Universaalteenus, fikseeritud hind"): the box is
// as wide as its longest entry, so that none is cut, and takes the form's
// whole row.
void TariffEditor::buildPackageBox() {
    m_package = new QComboBox(this);
    m_package->setObjectName(QStringLiteral("tariffPackage"));
    m_package->setEditable(true);
    // Typed text is never added as an entry; entered looks it up with findText and, for a price,
    // stores text that matches no entry as the package itself.
    m_package->setInsertPolicy(QComboBox::NoInsert);
    m_package->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_package->lineEdit()->setPlaceholderText(everyPackageText());
    fillPackages();
}

bool TariffEditor::feeForm() const {
    return m_kind->currentData().toBool();
}

void TariffEditor::showKind() {
    const bool fee = feeForm();
    m_packageLabel->setText(fee ? tr("Tarbimiskoht:") : tr("Pakett:"));
    m_package->lineEdit()->setPlaceholderText(fee ? everyPointText() : everyPackageText());
    // A fee always gets the monthly fee type from enteredFee, so the register box has no meaning
    // for it.
    m_type->setEnabled(!fee);
    m_price->setPlaceholderText(examplePrice(fee));
    if (fee)
        fillPoints();
    else
        fillPackages();
    // Index 0 is the every-package or every-point entry, so a switch of kind starts from "every".
    m_package->setCurrentIndex(0);
}

void TariffEditor::readPoints() {
    m_points.clear();
    // The first place met for a point gives its address, and later places of the same point are
    // skipped; for places (7, "A"), (7, "B"), (9, "C") the points are 7 with A and 9 with C.
    QHash<int, QString> names;
    if (m_logbook.isPrepared()) {
        for (const MeterPlace& place : m_logbook.meterPlaces()) {
            if (!names.contains(place.pointId)) {
                names.insert(place.pointId, place.address);
                m_points.emplace_back(place.pointId, place.address);
            }
        }
    }
    // The same names reach the table, which names fee rows by them; both stay empty while the
    // logbook is not prepared.
    m_model->setPointNames(names);
}

// The first entry stands for every point: its id is 0.
void TariffEditor::fillPoints() {
    const QString shown = m_package->currentText();
    m_package->clear();
    m_package->addItem(everyPointText(), 0);
    for (const auto& [id, address] : m_points)
        m_package->addItem(address, id);
    // The text shown before the refill is put back, so a refill does not undo a choice or a typed
    // name.
    m_package->setCurrentText(shown);
}

std::optional<TariffPeriod> TariffEditor::enteredFee(int entry, double price) {
    // A typed point that matches no entry has no id, and a fee needs one, so it is refused.
    if (entry < 0) {
        say(tr("Valige kuutasu tarbimiskoht loendist."), true);
        return std::nullopt;
    }
    TariffPeriod fee{0,
                     QString(),
                     m_name->text().trimmed(),
                     QString(Columns::Tariff::monthlyFeeType),
                     m_from->date(),
                     m_hasEnd->isChecked() ? m_until->date() : QDate(),
                     price,
                     m_package->itemData(entry).toInt(),
                     enteredPart()};
    return fee;
}

// The first entry stands for every package: its package is empty.
void TariffEditor::fillPackages() {
    // reload calls this whatever the kind, so a fee form is refilled with points instead.
    if (feeForm()) {
        fillPoints();
        return;
    }
    const QString shown = m_package->currentText();
    m_package->clear();
    m_package->addItem(everyPackageText(), QString());
    if (m_logbook.isPrepared()) {
        for (const QString& package : m_logbook.packages())
            m_package->addItem(package, package);
    }
    m_package->setCurrentText(shown);
}

void TariffEditor::connectLogbook() {
    const Logbook& logbook = m_logbook;
    // New consumption points may bring new packages to choose from.
    connect(&logbook, &Logbook::prepared, this, &TariffEditor::readWhenSeen);
    connect(&logbook, &Logbook::changed, this, [this](Logbook::Changes what) {
        // Other kinds of change leave prices, points and packages as they are.
        if (what & (Logbook::Change::Prices | Logbook::Change::Rows))
            readWhenSeen();
    });
}

// The prices are read when they can be seen, once for every change.
void TariffEditor::readWhenSeen() {
    m_stale = true;
    // While hidden only the mark is set, so many changes cost one reload when showEvent comes.
    if (isVisible())
        reload();
}

void TariffEditor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_stale)
        reload();
}

void TariffEditor::reload() {
    // m_stale stays true here, so a later show or prepared signal tries again.
    if (!m_logbook.isPrepared())
        return;
    m_stale = false;
    // The id is taken before the model is refilled, because rows may move; no row gives id 0.
    const TariffPeriod* before = m_model->rowAt(m_grid->currentIndex().row());
    const int selectedId = before ? before->id : 0;
    readPoints();
    fillPackages();
    m_model->showTariffs(m_logbook.tariffs());
    m_grid->resizeColumnsToContents();
    keepSelection(selectedId);
}

void TariffEditor::keepSelection(int tariffId) {
    const int row = m_model->rowOfId(tariffId);
    if (row < 0)
        return;
    // Without the blocker currentRowChanged would reload the row and drop the user's edits.
    const QSignalBlocker quiet(m_grid->selectionModel());
    m_grid->selectionModel()->setCurrentIndex(
        m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The view learns of selection changes through the blocked signals, so it is repainted by
    // hand.
    m_grid->viewport()->update();
}

void TariffEditor::load(int row) {
    const TariffPeriod* tariff = m_model->rowAt(row);
    // An invalid or out-of-range row, such as -1 after a click on empty space, leaves the form as
    // it is.
    if (!tariff)
        return;
    m_kind->setCurrentIndex(tariff->isFee() ? 1 : 0);
    m_mapper->setCurrentIndex(row);
    // The tick follows the stored end; an invalid validUntil means the price has no end.
    m_hasEnd->setChecked(tariff->validUntil.isValid());
    // This copy is the price as it was when loaded, which change later compares with the row.
    m_loaded = *tariff;
}

std::optional<TariffPeriod> TariffEditor::entered() {
    const std::optional<double> price = priceOf(m_price->text());
    if (!price) {
        say(feeForm() ? tr("Kuutasu peab olema arv, näiteks %1.").arg(examplePrice(true))
                      : tr("Hind peab olema arv, näiteks %1.").arg(examplePrice(false)),
            true);
        return std::nullopt;
    }
    const QString packageText = m_package->currentText().trimmed();
    // MatchFixedString matches the whole text regardless of letter case.
    const int entry = m_package->findText(packageText, Qt::MatchFixedString);
    if (feeForm())
        return enteredFee(entry, *price);
    return TariffPeriod{0,
                        entry >= 0 ? m_package->itemData(entry).toString() : packageText,
                        m_name->text().trimmed(),
                        m_type->currentData().toString(),
                        m_from->date(),
                        m_hasEnd->isChecked() ? m_until->date() : QDate(),
                        *price,
                        0,
                        enteredPart()};
}

BillPart TariffEditor::enteredPart() const {
    return BillParts::fromStored(m_part->currentData().toInt());
}

std::optional<TariffPeriod> TariffEditor::selected() {
    const TariffPeriod* tariff = m_model->rowAt(m_grid->currentIndex().row());
    if (!tariff) {
        say(tr("Valige tabelist hind, mida muuta või lõpetada."), true);
        return std::nullopt;
    }
    return *tariff;
}

void TariffEditor::add() {
    const std::optional<TariffPeriod> tariff = entered();
    if (tariff)
        finishWhenWritten(m_logbook.addTariff(*tariff));
}

// The form must hold the selected row as it is now, with the user's edits:
// a form loaded from another row, or from this row before it was written
// again, would put back what is no longer there.
bool TariffEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A day half typed is not written: the field keeps the Enter.
        const auto* day = qobject_cast<const DayEdit*>(watched);
        // A DayEdit whose day is not yet whole keeps the key; every other Enter is taken by the
        // form and goes no further.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(day && !day->holdsWholeDay())) {
            applyForm();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TariffEditor::applyForm() {
    const TariffPeriod* chosen = m_model->rowAt(m_grid->currentIndex().row());
    // Enter changes a row only when the form was loaded from the current row; with no row selected
    // or nothing loaded it adds.
    if (chosen && m_loaded && m_loaded->id == chosen->id)
        change();
    else
        add();
}

void TariffEditor::change() {
    const std::optional<TariffPeriod> current = selected();
    if (!current)
        return;
    // The row must still hold what the form was loaded from; otherwise the form would write over a
    // version it never showed.
    if (!m_loaded || !TariffLog::sameValues(*m_loaded, *current)) {
        sayStale();
        return;
    }
    std::optional<TariffPeriod> tariff = entered();
    if (!tariff)
        return;
    // The changed price keeps the selected row's id, and the row's old values go along so the
    // logbook can tell whether it was changed meanwhile.
    tariff->id = current->id;
    if (TariffLog::sameValues(*tariff, *current)) {
        say(tr("Vormis pole midagi muudetud: hind jäi samaks."), false);
        return;
    }
    finishWhenWritten(m_logbook.changeTariff(*current, *tariff));
}

// The selected price ends on the day "Kuni" shows; without one the user is
// asked for the day, today offered.
void TariffEditor::end() {
    const std::optional<TariffPeriod> current = selected();
    if (!current)
        return;
    if (m_hasEnd->isChecked()) {
        // The day in Until is used as it stands, with no question.
        finishWhenWritten(m_logbook.endTariff(current->id, m_until->date()));
        return;
    }
    const QString question = current->isFee() ? tr("Mis päevaga kuutasu „%1” lõpeb?")
                                              : tr("Mis päevaga hind „%1” lõpeb?");
    DayDialog::ask(
        current->isFee() ? tr("Lõpeta kuutasu") : tr("Lõpeta hind"), question.arg(current->name),
        QDate::currentDate(),
        [this, id = current->id](const QDate& lastDay) {
            finishWhenWritten(m_logbook.endTariff(id, lastDay));
        },
        this);
}

// The form's price from a day the user chooses, today offered: the one
// question for the day, whatever "Alates" holds. The price it replaces ends
// the day before.
void TariffEditor::startNewPrice() {
    const std::optional<TariffPeriod> tariff = entered();
    if (!tariff)
        return;
    DayDialog::ask(
        tariff->isFee() ? tr("Uus kuutasu") : tr("Uus hind"),
        tariff->isFee() ? tr("Mis päevast uus kuutasu kehtib? Praegune kuutasu lõpeb päev varem.")
                        : tr("Mis päevast uus hind kehtib? Praegune hind lõpeb päev varem."),
        QDate::currentDate(),
        [this, tariff = *tariff](const QDate& firstDay) {
            TariffPeriod started = tariff;
            // The dialog's day replaces whatever Alates holds; the rest of the price is the form
            // as it was when the button was pressed.
            started.validFrom = firstDay;
            finishWhenWritten(m_logbook.startTariffFrom(started));
        },
        this);
}

// A failure of the engine is said by the window.
void TariffEditor::finishWhenWritten(QFuture<Reply<TariffLog::Problem>> writing) {
    // The continuation runs in this editor's thread once the logbook's worker is done; a failed
    // reply leaves the message as it was.
    writing.then(this, [this](const Reply<TariffLog::Problem>& reply) {
        if (reply.succeeded())
            finish(reply.outcome());
    });
}

void TariffEditor::finish(TariffLog::Problem problem) {
    // ChangedMeanwhile gets the stale sentence so that the user reloads the row first.
    if (problem == TariffLog::Problem::ChangedMeanwhile) {
        sayStale();
        return;
    }
    if (problem != TariffLog::Problem::None) {
        say(problemText(problem, feeForm()), true);
        return;
    }
    // feeForm is read now, when the writing is done, so the wording follows the kind shown at that
    // moment.
    say(feeForm() ? tr("Kuutasu salvestatud.")
                  : tr("Hind salvestatud, arvestused ümber arvutatud."),
        false);
}

void TariffEditor::sayStale() {
    say(tr("Vormis ei ole valitud hind sellisena, nagu see praegu salvestatud on: midagi ei "
           "muudetud. Klõpsake real, et see uuesti vormi laadida."),
        true);
}

void TariffEditor::say(const QString& text, bool failure) {
    // A failure is shown in red; any other sentence clears the style set by an earlier failure.
    m_message->setStyleSheet(failure ? QStringLiteral("color: #b00020;") : QString());
    m_message->setText(text);
}

QString TariffEditor::everyPackageText() {
    return tr("kõik paketid");
}

QString TariffEditor::everyPointText() {
    return tr("kõik tarbimiskohad");
}

QString TariffEditor::everyRegisterText() {
    return tr("kõik näidikud");
}

QString TariffEditor::monthlyFeeText() {
    return tr("kuutasu");
}

QString TariffEditor::problemText(TariffLog::Problem problem, bool fee) {
    switch (problem) {
    case TariffLog::Problem::None:
    // Both cases give the empty string from the end of the function; finish never asks for them.
    case TariffLog::Problem::ChangedMeanwhile: // said by sayStale
        break;
    case TariffLog::Problem::NoName:
        return fee ? tr("Sisestage kuutasule nimi.") : tr("Sisestage hinnale nimi.");
    case TariffLog::Problem::NameTooLong:
        return tr("Nimi on liiga pikk (kuni 25 märki).");
    case TariffLog::Problem::PackageTooLong:
        return tr("Paketi nimi on liiga pikk (kuni 25 märki).");
    case TariffLog::Problem::UnknownType:
        return tr("Valige näidik: kõik, 24h, päev või öö.");
    case TariffLog::Problem::PriceOutOfRange:
        return tr("Hind peab olema suurem kui 0 ja kuni 10 €/kWh.");
    case TariffLog::Problem::NoStart:
        return tr("Sisestage alguskuupäev.");
    case TariffLog::Problem::EndsBeforeStart:
        return tr("Lõppkuupäev ei saa olla enne alguskuupäeva.");
    case TariffLog::Problem::FeeOutOfRange:
        return tr("Kuutasu peab olema suurem kui 0 ja kuni 1000 € kuus.");
    case TariffLog::Problem::Overlaps:
        if (fee)
            return tr("Sellel tarbimiskohal on sel ajal juba sama nimega kuutasu: lõpetage see "
                      "enne uue lisamist.");
        return tr("Selles arve osas on sellel paketil ja näidikul sel ajal juba hind: lõpetage "
                  "see enne uue lisamist.");
    case TariffLog::Problem::NotFound:
        return fee ? tr("Seda kuutasu enam ei ole.") : tr("Seda hinda enam ei ole.");
    }
    return QString();
}
