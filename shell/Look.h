#pragma once

#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// The window's look: its fonts, its gradient panels and the style sheet
// that draws them.
namespace Look {

QFont tahoma(int pixelSize);
QFrame* gradientPanel(const QString& name, QWidget* parent);
QLabel* smoothLabel(const QString& name, const QString& text, QWidget* parent);
QString styleSheet();

} // namespace Look
