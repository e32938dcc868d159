#pragma once

#include <QString>
#include <QVariant>
#include <Qt>
#include <functional>

// One column of a grid: the dataset field it shows, its title, its width in
// pixels (0 leaves the width to the grid) and its alignment (none: numbers to
// the right, text to the left). A column that shows a stored word in the
// user's words says it through shownAs, and may explain it in a tooltip.
struct GridColumn {
    QString field;
    QString title;
    int width = 0;
    Qt::Alignment alignment = {};
    std::function<QString(const QVariant&)> shownAs = {};
    std::function<QString(const QVariant&)> toolTipOf = {};
};
