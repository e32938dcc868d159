/*
 * Runs the dialog for entering a hand-typed meter reading, or a new day and value for one of the
 * household's own readings, and keeps talking to the logbook until the reading is stored. The two
 * factory functions build the form, fill it and open the dialog. OK runs write, which hands the
 * reading to the logbook asynchronously and passes the outcome to answer. answer closes the
 * dialog, shows a problem, or asks a question; the reply is kept in m_answers and goes with a
 * further write. m_readingId switches write from adding to changing, and offerChange can set it
 * part-way through.
 */
#include "ReadingDialog.h"

#include "Convention.h"
#include "DayEdit.h"
#include "Look.h"
#include "logbook/Logbook.h"
#include "logbook/MeterPlace.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString dayText(const QDate& day) {
    return Convention::day(day);
}

// A display is chosen, or typed, as its number and its type.
QString displayText(const QString& number, const QString& type) {
    // The reverse of the split in typedReading: "1.8.0" and "24h" give "1.8.0 24h", so text typed
    // in this form matches a stored item exactly.
    return number + QLatin1Char(' ') + type;
}

// The reading expected on the day, where the display's history tells.
QString expectedText(const HandReadingLog::Outcome& outcome) {
    if (!outcome.expectedReading)
        return {};
    // Starts with a space so it can follow a finished sentence. It is empty when the logbook gave
    // no expected reading, which leaves the question text as it was.
    return QLatin1Char(' ') +
           QCoreApplication::translate("ReadingDialog", "Oodatud näit on umbes %1.")
               .arg(*outcome.expectedReading);
}

// The first display not read on the day; -1 when each one is.
int firstUnread(const std::vector<HandReadingLog::Display>& displays, const QDate& day) {
    // Compares against the day passed in, which is the day box's date. With displays last read
    // today and yesterday, and today chosen, the result is 1.
    const auto unread = std::find_if(displays.begin(), displays.end(), [&day](const auto& display) {
        return display.lastRead != day;
    });
    return unread == displays.end() ? -1 : static_cast<int>(unread - displays.begin());
}

} // namespace

ReadingDialog::ReadingDialog(Logbook& logbook, const QString& title, QWidget* parent)
    : QDialog(parent), m_logbook(logbook) {
    setObjectName(QStringLiteral("readingDialog"));
    // The factories create every dialog with new and hand it back without deleting it; closing it,
    // including the accept after a stored reading, frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
}

ReadingDialog* ReadingDialog::addReading(Logbook& logbook, int meterId, QWidget* parent) {
    auto* dialog = new ReadingDialog(logbook, tr("Lisa näit"), parent);
    dialog->buildForm(true);
    dialog->fillPoints(meterId);
    dialog->m_value->setFocus();
    // open shows the dialog window-modal and returns at once, so the caller gets the dialog back
    // while the user is still filling it in.
    dialog->open();
    return dialog;
}

ReadingDialog* ReadingDialog::changeReading(Logbook& logbook, int readingId, const QString& place,
                                            const QDate& day, const QString& value,
                                            QWidget* parent) {
    auto* dialog = new ReadingDialog(logbook, tr("Muuda näitu"), parent);
    // Set before anything is written, so every write of this dialog goes to changeHandReading. The
    // place is only shown as text and cannot be chosen.
    dialog->m_readingId = readingId;
    dialog->buildForm(false);
    dialog->m_place->setText(place);
    dialog->m_day->setDate(day);
    dialog->m_value->setText(value);
    dialog->m_value->selectAll();
    dialog->m_value->setFocus();
    dialog->open();
    return dialog;
}

void ReadingDialog::buildForm(bool choosingPlace) {
    auto* form = new QFormLayout;
    if (choosingPlace) {
        m_point = new QComboBox(this);
        m_point->setObjectName(QStringLiteral("readingPoint"));
        m_meter = new QComboBox(this);
        m_meter->setObjectName(QStringLiteral("readingMeter"));
        // Editable so that a meter number not in the list can be typed; typedReading then treats
        // it as a new meter.
        m_meter->setEditable(true);
        m_meter->setToolTip(tr("Salvestatud arvesti või uue arvesti number"));
        m_display = new QComboBox(this);
        m_display->setObjectName(QStringLiteral("readingDisplay"));
        m_display->setEditable(true);
        m_display->setToolTip(tr("Salvestatud näidik või uus kujul „number tüüp“, nt „1.8.0 24h“"));
        form->addRow(tr("Tarbimiskoht"), m_point);
        form->addRow(tr("Arvesti"), m_meter);
        form->addRow(tr("Näidik"), m_display);
        // A point change passes meter id 0, which fillMeters finds on no item, so the first meter
        // of that point is chosen.
        connect(m_point, &QComboBox::currentIndexChanged, this,
                [this] { fillMeters(m_point->currentData().toInt(), 0); });
        connect(m_meter, &QComboBox::currentIndexChanged, this,
                [this] { fillDisplays(m_meter->currentData().toInt()); });
    } else {
        m_place = new QLabel(this);
        m_place->setObjectName(QStringLiteral("readingPlace"));
        form->addRow(tr("Näidik"), m_place);
    }
    // Today is the default day. meterToRead and fillDisplays read this box, so it must exist
    // before fillPoints runs.
    m_day = Look::dayEdit(QStringLiteral("readingDay"), QDate::currentDate(), this);
    form->addRow(tr("Kuupäev"), m_day);
    m_value = new QLineEdit(this);
    m_value->setObjectName(QStringLiteral("readingValue"));
    form->addRow(tr("Näit"), m_value);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("readingProblem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Kept so that write can disable it while a reply is pending.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // A value written again is asked about again.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        m_answers = {};
        // OK never closes the dialog by itself: only answer accepts it, once the logbook reports
        // the reading stored.
        write();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &ReadingDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
}

// Readings are taken meter by meter, display by display: the meter offered is
// the one given, or the first after it (in the order of the list) that still
// has a display not read on the day.
int ReadingDialog::meterToRead(const std::vector<MeterPlace>& places, int meterId) {
    const auto given =
        std::find_if(places.begin(), places.end(),
                     [meterId](const MeterPlace& place) { return place.meterId == meterId; });
    // A meter id that is not in the list, such as 0, starts the search at the first place.
    const size_t first = given == places.end() ? 0 : static_cast<size_t>(given - places.begin());
    for (size_t step = 0; step < places.size(); ++step) {
        // Wraps around: with meters A, B, C and B given, the order tried is B, C, A, each checked
        // against the date in the day box.
        const int candidate = places[(first + step) % places.size()].meterId;
        if (firstUnread(m_logbook.displaysOf(candidate), m_day->date()) >= 0)
            return candidate;
    }
    // When nothing is left to read, or there are no places, the meter given is kept, even 0;
    // fillPoints then falls back to the first place.
    return meterId;
}

void ReadingDialog::fillPoints(int meterId) {
    const std::vector<MeterPlace> places = m_logbook.meterPlaces();
    meterId = meterToRead(places, meterId);
    // The first place's point is the fallback when the meter is found nowhere; 0 when there are no
    // places.
    int chosenPoint = places.empty() ? 0 : places.front().pointId;
    // Blocked so that adding items does not refill the meters once per item; fillMeters is called
    // once below.
    const QSignalBlocker blocker(m_point);
    for (const MeterPlace& place : places) {
        // The same point can come with several places, so it is added only once, keyed by its id.
        if (m_point->findData(place.pointId) < 0)
            m_point->addItem(place.address, place.pointId);
        if (place.meterId == meterId)
            chosenPoint = place.pointId;
    }
    // max(0, …) picks the first item when the chosen point is not in the box.
    m_point->setCurrentIndex(std::max(0, m_point->findData(chosenPoint)));
    fillMeters(chosenPoint, meterId);
}

void ReadingDialog::fillMeters(int pointId, int meterId) {
    {
        // The braces end the blocker before fillDisplays. The meter box stays silent while it is
        // rebuilt, and the displays are filled once, for the meter that ends up current.
        const QSignalBlocker blocker(m_meter);
        m_meter->clear();
        for (const MeterPlace& place : m_logbook.meterPlaces()) {
            if (place.pointId == pointId)
                m_meter->addItem(place.meterNumber, place.meterId);
        }
        // A meter id of 0, as a point change sends, is not found, so the first meter is selected.
        m_meter->setCurrentIndex(std::max(0, m_meter->findData(meterId)));
    }
    // With no meter at the point, the current data is invalid and reads as 0, which leaves the
    // display box empty.
    fillDisplays(m_meter->currentData().toInt());
}

void ReadingDialog::fillDisplays(int meterId) {
    m_display->clear();
    // 0 means no stored meter, as with a typed new number or the box cleared for a new meter, so
    // there is no display to offer.
    if (meterId == 0)
        return;
    const std::vector<HandReadingLog::Display> displays = m_logbook.displaysOf(meterId);
    for (const HandReadingLog::Display& display : displays)
        m_display->addItem(displayText(display.number, display.type), display.id);
    // With every display read, the first.
    m_display->setCurrentIndex(std::max(0, firstUnread(displays, m_day->date())));
}

// A meter or display typed in and not among the stored ones is a new one.
HandReading ReadingDialog::typedReading() const {
    HandReading reading;
    reading.day = m_day->date();
    reading.reading = m_value->text();
    reading.pointId = m_point->currentData().toInt();
    const QString meter = m_meter->currentText().trimmed();
    // findText matches exactly and case-sensitively. "12345 " trimmed finds a stored "12345", but
    // "012345" does not and becomes a new meter number.
    const int meterIndex = m_meter->findText(meter);
    reading.meterId = meterIndex >= 0 ? m_meter->itemData(meterIndex).toInt() : 0;
    reading.meterNumber = meter;
    // simplified collapses runs of spaces, so "1.8.0   24h" still matches the item text that
    // displayText builds.
    const QString display = m_display->currentText().simplified();
    // Displays are looked up only for a stored meter. A new meter's display is new too, so its id
    // stays 0.
    const int displayIndex = reading.meterId != 0 ? m_display->findText(display) : -1;
    reading.displayId = displayIndex >= 0 ? m_display->itemData(displayIndex).toInt() : 0;
    // Split at the first space: "1.8.0 24h" gives number "1.8.0" and type "24h". Text without a
    // space gives an empty type.
    reading.displayNumber = display.section(QLatin1Char(' '), 0, 0);
    reading.displayType = display.section(QLatin1Char(' '), 1);
    return reading;
}

// The day and value are checked here first, as the logbook checks them, so
// that a typing error is said at once.
void ReadingDialog::write() {
    const HandReadingLog::Problem problem =
        HandReadingLog::checkDayAndValue(m_day->date(), m_value->text(), QDate::currentDate());
    // On a problem nothing is sent and OK stays enabled, so the user corrects the field and
    // presses OK again.
    if (problem != HandReadingLog::Problem::None) {
        showProblem(problemText(problem));
        return;
    }
    m_problem->hide();
    // Disabled until the reply arrives, so a second OK cannot send the same reading twice.
    m_ok->setEnabled(false);
    QFuture<Reply<HandReadingLog::Outcome>> writing;
    if (m_readingId != 0) {
        writing =
            m_logbook.changeHandReading(m_readingId, m_day->date(), m_value->text(), m_answers);
    } else {
        HandReading reading = typedReading();
        reading.answers = m_answers;
        writing = m_logbook.addHandReading(reading);
    }
    // The dialog is the continuation's context, so the continuation runs in the dialog's thread,
    // where its widgets may be touched.
    writing.then(this, [this](const Reply<HandReadingLog::Outcome>& reply) {
        m_ok->setEnabled(true);
        if (!reply.succeeded()) {
            showProblem(tr("Näitu ei saanud salvestada: %1").arg(reply.engineText()));
            return;
        }
        // Emitted for every answer the logbook gives, stored or not, before the dialog closes or
        // asks again.
        emit written(reply.outcome());
        answer(reply.outcome());
    });
}

void ReadingDialog::answer(const HandReadingLog::Outcome& outcome) {
    switch (outcome.problem) {
    case HandReadingLog::Problem::None:
        // accept closes the dialog, which then deletes itself.
        accept();
        return;
    case HandReadingLog::Problem::Lower:
        askAboutDrop(outcome);
        return;
    case HandReadingLog::Problem::FarAbove:
        askAboutFarAbove(outcome);
        return;
    case HandReadingLog::Problem::OwnDayTaken:
        // The day is taken by the household's own reading, and the user may turn this write into a
        // change of that reading.
        offerChange(outcome.readingId);
        return;
    default:
        // Refusals such as a future day or a missing meter are only shown; the dialog stays open
        // for a correction.
        showProblem(problemText(outcome.problem));
    }
}

// Going round, a new meter and storing a far too high value are choices the
// user makes: the default answer goes back to the value, so that a typing
// error confirmed by Enter is not stored.
void ReadingDialog::askAboutDrop(const HandReadingLog::Outcome& outcome) {
    QString text = tr("Näit on väiksem kui eelmine (%1, %2).")
                       .arg(outcome.previousReading, dayText(outcome.previousDay));
    // For a rollover, kwh is the consumption it would mean. Otherwise kwh is negative and its sign
    // is flipped to say how much less: -12 reads as 12 kWh less.
    if (outcome.looksLikeRollover)
        text += QLatin1Char(' ') + tr("Kui arvesti läks üle nulli, tähendab see %1 kWh %2 päevaga.")
                                       .arg(outcome.kwh)
                                       .arg(outcome.days);
    else
        text += QLatin1Char(' ') +
                tr("See on %1 kWh vähem %2 päevaga.").arg(-outcome.kwh).arg(outcome.days);
    text += expectedText(outcome) + QLatin1Char(' ') +
            tr("Kas arvesti läks üle nulli, pandi uus arvesti või on näit vale?");
    // NoButton leaves only the three buttons added below.
    QMessageBox question(QMessageBox::Question, windowTitle(), text, QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("dropQuestion"));
    QPushButton* back = question.addButton(tr("Paranda näitu"), QMessageBox::RejectRole);
    QPushButton* rollover = question.addButton(tr("Läks üle nulli"), QMessageBox::AcceptRole);
    QPushButton* newMeter = question.addButton(tr("Uus arvesti"), QMessageBox::AcceptRole);
    question.setDefaultButton(back);
    question.setEscapeButton(back);
    // exec blocks here in a nested event loop until a button is pressed or Escape picks back.
    question.exec();
    if (question.clickedButton() == rollover) {
        m_answers.drop = HandReading::Drop::Rollover;
        // m_answers is not reset here, so this answer and any earlier one go with the new write.
        write();
    } else if (question.clickedButton() == newMeter && m_meter) {
        // The reading goes to a new meter with a display like the chosen one.
        const QString display = m_display->currentText();
        // Index -1 makes the current data invalid, so the connected fillDisplays gets 0 and
        // empties the display box; the text saved above is put back next.
        m_meter->setCurrentIndex(-1);
        m_meter->setEditText(QString());
        m_display->setEditText(display);
        m_meter->setFocus();
        // Nothing is written yet: the user types the new number, and OK sends it as a new meter
        // with the display text that was kept.
        showProblem(tr("Sisestage uue arvesti number ja vajutage OK."));
    } else {
        backToTheValue();
    }
}

void ReadingDialog::askAboutFarAbove(const HandReadingLog::Outcome& outcome) {
    const QString text =
        tr("Näit %1 tähendaks %2 kWh %3 päevaga (eelmine näit %4, %5).")
            .arg(m_value->text().trimmed())
            .arg(outcome.kwh)
            .arg(outcome.days)
            .arg(outcome.previousReading, dayText(outcome.previousDay)) +
        QLatin1Char(' ') +
        tr("See on rohkem kui %1 kWh, mida lubavad selle näidiku suurim päevane tarbimine "
           "(viiekordselt) või peakaitse.")
            .arg(outcome.mostKwh) +
        expectedText(outcome) + QLatin1Char(' ') + tr("Kas näit on õige?");
    QMessageBox question(QMessageBox::Warning, windowTitle(), text, QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("farAboveQuestion"));
    QPushButton* back = question.addButton(tr("Paranda näitu"), QMessageBox::RejectRole);
    QPushButton* store = question.addButton(tr("Salvesta siiski"), QMessageBox::AcceptRole);
    question.setDefaultButton(back);
    question.setEscapeButton(back);
    question.exec();
    if (question.clickedButton() == store) {
        // Earlier answers, such as a rollover, are kept, so all of them go with the new write.
        m_answers.farAboveMeant = true;
        write();
    } else {
        backToTheValue();
    }
}

void ReadingDialog::backToTheValue() {
    // Cleared so that a corrected value is judged afresh, with every question asked again.
    m_answers = {};
    m_value->selectAll();
    m_value->setFocus();
}

void ReadingDialog::offerChange(int readingId) {
    // The box offers Yes and No; anything but Yes leaves the dialog as it was, value included.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, windowTitle(),
        tr("Sellel päeval on selle näidiku jaoks juba teie sisestatud näit. Kas muuta seda?"));
    if (answer != QMessageBox::Yes)
        return;
    // From here on every write of this dialog changes that reading, with the day and value shown
    // and the answers given so far.
    m_readingId = readingId;
    write();
}

void ReadingDialog::showProblem(const QString& text) {
    m_problem->setText(text);
    m_problem->show();
}

QString ReadingDialog::problemText(HandReadingLog::Problem problem) const {
    using Problem = HandReadingLog::Problem;
    // Returns empty for the outcomes that answer handles by a question or by closing. Listing them
    // makes the switch name every value.
    switch (problem) {
    case Problem::FutureDay:
        return tr("Kuupäev on tulevikus: näitu saab sisestada kuni tänaseni.");
    case Problem::ImplausibleDay:
        return tr("Kuupäev on ebausutav: näit saab olla võetud alates 01.01.1990.");
    case Problem::NotANumber:
        return tr("Näit pole arv: sisestage arvesti näit numbritega, nt „012345“.");
    case Problem::NoMeter:
        return tr("Arvestil peab olema number. See number on mitmes tarbimiskohas: valige "
                  "tarbimiskoht ja arvesti loendist.");
    case Problem::NoDisplay:
        return tr("Uus näidik sisestage kujul „number tüüp“ (nt „1.8.0 24h“); arvestil ei tohi "
                  "sellist näidikut veel olla.");
    case Problem::DayTaken:
        return tr("Sellel päeval on selle näidiku jaoks juba portaalist loetud näit.");
    case Problem::NotOwn:
        return tr("Portaalist loetud näit jääb nii, nagu see talletati.");
    case Problem::Gone:
        return tr("Seda näitu pole enam olemas.");
    case Problem::OwnDayTaken:
    case Problem::Lower:
    case Problem::FarAbove:
    case Problem::None:
        break;
    }
    return {};
}
