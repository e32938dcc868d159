#pragma once

#include "Convention.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <Qt>
#include <functional>
#include <optional>
#include <utility>

// One column of a grid over rows of a value type: its title, how its cells
// are aligned, the text a row shows in it and the value behind that text
// (which the text may round; none for a column of text only), and what a
// cell says when pointed at (none: nothing).
template <typename Row> struct RowColumn {
    using Text = std::function<QString(const Row&)>;
    using Value = std::function<QVariant(const Row&)>;

    RowColumn(QString title, Qt::Alignment alignment, Text text, Value value = nullptr,
              Text toolTip = nullptr)
        : title(std::move(title)), alignment(alignment), text(std::move(text)),
          value(std::move(value)), toolTip(std::move(toolTip)) {}

    QString title;
    Qt::Alignment alignment;
    Text text;
    Value value;
    Text toolTip;
};

// How the grids over value rows write numbers and days: by the window's
// one convention.
namespace CellText {
inline QString decimal(double value, int decimals) {
    return Convention::decimal(value, decimals);
}
inline QString day(const QDate& day) {
    return Convention::day(day);
}
// A change in per cent with its sign; a dash where there is nothing to
// compare with.
inline QString change(const std::optional<double>& percent) {
    if (!percent)
        return QStringLiteral("–");
    return (*percent > 0 ? QStringLiteral("+") : QString()) + decimal(*percent, 1) +
           QStringLiteral(" %");
}
} // namespace CellText
