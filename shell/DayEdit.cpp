#include "DayEdit.h"

#include "Convention.h"
#include "Look.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

namespace {

// The day as the window writes it, each field at its full width so that a
// mask can hold it: 5.3.2024 becomes 05.03.2024.
QString fixedWidthFormat() {
    QString format = Convention::dayFormat();
    format.replace(QRegularExpression(QStringLiteral("d+")), QStringLiteral("dd"));
    format.replace(QRegularExpression(QStringLiteral("M+")), QStringLiteral("MM"));
    return format;
}

// A digit for each letter of the format, its separators as they are.
QString maskOf(const QString& format) {
    const QString special = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    QString mask;
    for (const QChar character : format) {
        if (character.isLetter())
            mask += QLatin1Char('9');
        else if (special.contains(character))
            mask += QLatin1Char('\\') + character;
        else
            mask += character;
    }
    return mask + QStringLiteral(";_");
}

// A desktop without an icon theme still shows a calendar on the button.
QIcon calendarIcon() {
    QPixmap sheet(16, 16);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setPen(QColor(0x50, 0x50, 0x50));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 13, 12);
    painter.fillRect(2, 3, 12, 3, QColor(0x4A, 0x7E, 0xC4));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.fillRect(3 + column * 4, 8 + row * 3, 2, 2, QColor(0x50, 0x50, 0x50));
    }
    return QIcon::fromTheme(QStringLiteral("x-office-calendar"), QIcon(sheet));
}

} // namespace

DayEdit::DayEdit(const QDate& day, QWidget* parent)
    : QLineEdit(parent), m_format(fixedWidthFormat()) {
    // A mask types over the digit under the cursor and steps over the dots;
    // the blanks of a day half typed show as "_".
    setInputMask(maskOf(m_format));
    // As wide as a day needs, wider where its column is.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    QAction* calendar = addAction(calendarIcon(), QLineEdit::TrailingPosition);
    calendar->setObjectName(QStringLiteral("calendarAction"));
    calendar->setToolTip(
        Look::keyToolTip(tr("Vali kalendrist"), QKeySequence(Qt::ALT | Qt::Key_Down)));
    connect(calendar, &QAction::triggered, this, &DayEdit::showCalendar);
    connect(this, &QLineEdit::textEdited, this, &DayEdit::takeTypedDay);
    setDate(day);
}

void DayEdit::setDate(const QDate& day) {
    if (!day.isValid())
        return;
    m_day = day;
    setText(day.toString(m_format));
}

QDate DayEdit::typedDay() const {
    return QDate::fromString(displayText(), m_format);
}

void DayEdit::takeTypedDay() {
    if (const QDate day = typedDay(); day.isValid())
        m_day = day;
}

QSize DayEdit::sizeHint() const {
    const QSize line = QLineEdit::sizeHint();
    const int text = fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000"));
    return {text + line.height() + 12, line.height()};
}

void DayEdit::keyPressEvent(QKeyEvent* event) {
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
    if (altDown || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)) {
        showCalendar();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !typedDay().isValid()) {
        // A day half typed is not confirmed with the dialog around it.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DayEdit::focusOutEvent(QFocusEvent* event) {
    // The calendar takes the focus while it is open; the text stays as typed.
    if (event->reason() != Qt::PopupFocusReason && !typedDay().isValid())
        setDate(m_day);
    QLineEdit::focusOutEvent(event);
}

void DayEdit::showCalendar() {
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setObjectName(QStringLiteral("dayCalendar"));
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setGridVisible(true);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DayEdit::pick);
        connect(m_calendar, &QCalendarWidget::activated, this, &DayEdit::pick);
    }
    m_calendar->setSelectedDate(typedDay().isValid() ? typedDay() : m_day);
    m_calendar->adjustSize();
    m_calendar->move(mapToGlobal(rect().bottomLeft()));
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DayEdit::pick(const QDate& day) {
    m_calendar->close();
    setDate(day);
    setFocus(Qt::PopupFocusReason);
    selectAll();
}
