/*
 * Builds the window's widgets with a shared look: each gets an object name, and the style sheet
 * gives a gradient or border only to widgets whose names it lists. Tables are read-only, pick one
 * whole row at a time, and have tight rows. Buttons get a key, and their tooltip names that key.
 */
#include "Look.h"

#include "DayEdit.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

QFont Look::tahoma(int pixelSize) {
    QFont font(QStringLiteral("Tahoma"));
    // A pixel size rather than a point size keeps text the same number of pixels high whatever the
    // screen's resolution.
    font.setPixelSize(pixelSize);
    return font;
}

// The panel has no look of its own: only a name the style sheet lists, such as fp1 or
// AdvSmoothPanel1, gives it a gradient; any other name leaves it plain.
QFrame* Look::gradientPanel(const QString& name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    return panel;
}

QLabel* Look::smoothLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(tahoma(16));
    return label;
}

QTableView* Look::valueTable(const QString& name, QAbstractItemModel* model, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setObjectName(name);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves a grid, as it leaves any other field; the arrow keys move
    // between its cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    // Each row is the font's height plus 5 pixels, so a font 13 pixels high gives rows 18 pixels
    // high.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 5);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QString Look::styleSheet() {
    return QStringLiteral(R"(
QTabWidget::tab-bar { left: 4px; }
QTabBar::tab {
    background: #E3EFFF; border: 1px solid #8DB2E3; border-bottom: none;
    border-top-left-radius: 6px; border-top-right-radius: 6px;
    padding: 4px 14px; margin-right: 2px;
}
QTabBar::tab:pressed { background: #FFD9AA; }
QTabBar::tab:!selected { margin-top: 2px; }
#fp1, #fp2, #fp3 {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E9F1FA, stop:0.5 #C7D8ED,
                                stop:1 #E7F2FF);
}
#AdvSmoothPanel1, #AdvSmoothPanel2, #AdvSmoothPanel3 {
    border: 1px solid #8DB2E3; border-radius: 10px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E9F1FA, stop:0.5 #C7D8ED,
                                stop:1 #E7F2FF);
}
QHeaderView::section {
    background: #F0F0F0; border: none; border-right: 1px solid #C0C0C0;
    border-bottom: 1px solid #C0C0C0; padding: 1px 3px;
}
QHeaderView::section:hover { background: #DCE8F7; }
)");
}

DayEdit* Look::dayEdit(const QString& name, const QDate& day, QWidget* parent) {
    auto* edit = new DayEdit(day, parent);
    edit->setObjectName(name);
    return edit;
}

QString Look::keyToolTip(const QString& text, const QKeySequence& key) {
    // For a text of "Save" and Ctrl+S this gives "Save (Ctrl+S)", with the key named as the
    // platform names it.
    return QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}

void Look::giveKey(QAbstractButton* button, const QKeySequence& key) {
    button->setShortcut(key);
    // The tooltip takes the button's text as it is now, so a text set later leaves the old tooltip
    // in place.
    button->setToolTip(keyToolTip(button->text(), key));
}
