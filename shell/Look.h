#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QFrame;
class QLabel;
class QTableWidget;
class QWidget;

// The window's look: its fonts, its gradient panels and the style sheet
// that draws them.
namespace Look {

QFont tahoma(int pixelSize);
QFrame* gradientPanel(const QString& name, QWidget* parent);
QLabel* smoothLabel(const QString& name, const QString& text, QWidget* parent);
// A read-only table of whole rows with tight rows and these column titles.
QTableWidget* valueTable(const QString& name, const QStringList& titles, QWidget* parent);
QString styleSheet();

} // namespace Look
