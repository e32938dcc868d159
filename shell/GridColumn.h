#pragma once

#include <QString>
#include <QVariant>
#include <Qt>
#include <functional>

// One column of a grid: the dataset field it shows, its title, its width in
// pixels (0 leaves the width to the grid), its alignment (none: numbers to
// the right, text to the left), and whether the field is a day kept as the
// portal's text (day.month.year), shown as the grids show days; a text that
// names no day is shown as stored. A column that shows a stored word in the
// user's words says it through shownAs, and may explain it in a tooltip; one
// that shows a stored value otherwise (in another unit, or nothing for a
// value not known) converts it through valueOf before it is shown as a value.
struct GridColumn {
    QString field;
    QString title;
    int width = 0;
    Qt::Alignment alignment = {};
    bool dayText = false;
    std::function<QString(const QVariant&)> shownAs = {};
    std::function<QString(const QVariant&)> toolTipOf = {};
    std::function<QVariant(const QVariant&)> valueOf = {};
};
