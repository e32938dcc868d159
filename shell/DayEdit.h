#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

// A day typed as the grids show it (dd.MM.yyyy in Estonian), or picked from
// a calendar.
// It is one Tab stop, like any other field. A digit typed anywhere takes the
// place of the one under the cursor and the dots are stepped over, so a whole
// day is eight digits typed from any position (Home, then 15032024). Only
// typing changes the day: the arrow keys move the cursor, and the wheel does
// nothing. The calendar opens from the button in the field, with Alt+Down or
// with F4.
//
// date() is the last whole day typed, picked or set. A text that names no day
// goes back to it when the field is left, and Enter on such a text does not
// confirm the dialog the field is in.
class DayEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate USER true)
public:
    explicit DayEdit(const QDate& day, QWidget* parent = nullptr);

    QDate date() const { return m_day; }
    void setDate(const QDate& day);
    // Whether the text names a whole day (and not one half typed).
    bool holdsWholeDay() const { return typedDay().isValid(); }
    void showCalendar();

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The day the text names; invalid while it names none.
    QDate typedDay() const;
    void takeTypedDay();
    void pick(const QDate& day);

    QString m_format; // the user's convention, each field at full width
    QDate m_day;
    QCalendarWidget* m_calendar = nullptr;
};
