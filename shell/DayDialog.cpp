/*
 * Builds a dialog holding a question, a day field and Ok and Cancel buttons; confirming hands the
 * field's day to the caller's function, and ask() creates, titles and opens one that needs no
 * further care from its caller.
 */
#include "DayDialog.h"

#include "DayEdit.h"
#include "Look.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

DayDialog::DayDialog(const QString& question, const QDate& offered,
                     std::function<void(const QDate&)> whenChosen, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dayDialog"));
    // Qt deletes the dialog once it closes, so ask() can create it with new and keep no pointer to
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* text = new QLabel(question, this);
    text->setWordWrap(true);
    m_day = Look::dayEdit(QStringLiteral("dayChoice"),
                          offered.isValid() ? offered : QDate::currentDate(), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DayDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DayDialog::reject);
    // The callback hangs on accepted only, so Cancel or closing the window never calls it; the
    // lambda owns the moved function.
    connect(this, &QDialog::accepted, this,
            [this, whenChosen = std::move(whenChosen)] { whenChosen(m_day->date()); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_day);
    layout->addWidget(buttons);
}

void DayDialog::ask(const QString& title, const QString& question, const QDate& offered,
                    std::function<void(const QDate&)> whenChosen, QWidget* parent) {
    auto* dialog = new DayDialog(question, offered, std::move(whenChosen), parent);
    dialog->setWindowTitle(title);
    // open() returns at once; the chosen day arrives later through the accepted connection.
    dialog->open();
}
