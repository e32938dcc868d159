#pragma once

#include <QFont>
#include <QKeySequence>
#include <QString>
#include <QStringList>

class QAbstractButton;
class DayEdit;
class QDate;
class QFrame;
class QLabel;
class QAbstractItemModel;
class QTableView;
class QWidget;

// The window's look: its fonts, its gradient panels and the style sheet
// that draws them.
namespace Look {

QFont tahoma(int pixelSize);
QFrame* gradientPanel(const QString& name, QWidget* parent);
QLabel* smoothLabel(const QString& name, const QString& text, QWidget* parent);
// A read-only view of whole rows of the model, with tight rows.
QTableView* valueTable(const QString& name, QAbstractItemModel* model, QWidget* parent);
QString styleSheet();
// A day to enter, as the grids show days, with a calendar to pick it from.
DayEdit* dayEdit(const QString& name, const QDate& day, QWidget* parent);
// A tooltip that names the key doing the same, as Qt words keys in the
// user's language.
QString keyToolTip(const QString& text, const QKeySequence& key);
// The button answers the key, and its tooltip names it as Qt words keys in
// the user's language.
void giveKey(QAbstractButton* button, const QKeySequence& key);

} // namespace Look
