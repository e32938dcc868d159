#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

class DayEdit;

// Asks for one day, offering one. It does not block the window: the day
// chosen is handed to whenChosen when the user confirms, and nothing happens
// when the user cancels. The dialog deletes itself when it closes.
class DayDialog : public QDialog {
    Q_OBJECT
public:
    DayDialog(const QString& question, const QDate& offered,
              std::function<void(const QDate&)> whenChosen, QWidget* parent);

    // Opens a dialog of that title as a child of the parent.
    static void ask(const QString& title, const QString& question, const QDate& offered,
                    std::function<void(const QDate&)> whenChosen, QWidget* parent);

private:
    DayEdit* m_day = nullptr;
};
