#pragma once

#include "logbook/HandReading.h"
#include "logbook/HandReadingLog.h"
#include "logbook/MeterPlace.h"

#include <QDialog>
#include <QMetaObject>
#include <vector>

class Logbook;
class QComboBox;
class DayEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a reading the household typed in, or a new day and value of one
// of its own readings, and writes it through the logbook. It stays open
// until the logbook has written it: a day or value it refuses, and a day
// already taken, are said in the dialog. A value that looks like a typing
// error asks first, naming the kWh and days it would mean: one below the
// display's previous one whether the meter went round or was exchanged (then
// the reading goes to a new meter, whose number the user types), one far
// beyond the display's record or its fuse whether it is right. The default
// answer of both questions goes back to the value. It does not block the
// window and deletes itself when it closes.
class ReadingDialog : public QDialog {
    Q_OBJECT
public:
    // A new reading of today, offering the first display of the meter given
    // (0: the first) that has none yet, or of the next such meter; with every
    // display read, the first of the meter given.
    static ReadingDialog* addReading(Logbook& logbook, int meterId, QWidget* parent);
    // A new day and value for the household's own reading.
    static ReadingDialog* changeReading(Logbook& logbook, int readingId, const QString& place,
                                        const QDate& day, const QString& value, QWidget* parent);

signals:
    // The logbook's answer to the reading written: stored, or what it found.
    void written(const HandReadingLog::Outcome& outcome);

private:
    ReadingDialog(Logbook& logbook, const QString& title, QWidget* parent);
    void buildForm(bool choosingPlace);
    int meterToRead(const std::vector<MeterPlace>& places, int meterId);
    void fillPoints(int meterId);
    void fillMeters(int pointId, int meterId);
    void fillDisplays(int meterId);
    void write();
    // Closes the dialog, or asks about what the logbook found.
    void answer(const HandReadingLog::Outcome& outcome);
    void askAboutDrop(const HandReadingLog::Outcome& outcome);
    void askAboutFarAbove(const HandReadingLog::Outcome& outcome);
    void backToTheValue();
    void offerChange(int readingId);
    void showProblem(const QString& text);
    HandReading typedReading() const;
    QString problemText(HandReadingLog::Problem problem) const;

    Logbook& m_logbook;
    // The reading changed; 0 while a new one is typed.
    int m_readingId = 0;
    QComboBox* m_point = nullptr;
    QComboBox* m_meter = nullptr;
    QComboBox* m_display = nullptr;
    QLabel* m_place = nullptr;
    DayEdit* m_day = nullptr;
    QLineEdit* m_value = nullptr;
    QLabel* m_problem = nullptr;
    QPushButton* m_ok = nullptr;
    // What the user answered to the questions about the value written.
    HandReading::Answers m_answers;
};
