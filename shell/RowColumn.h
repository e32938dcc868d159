#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <Qt>
#include <functional>
#include <optional>
#include <utility>

// One column of a grid over rows of a value type: its title, how its cells
// are aligned, the text a row shows in it and the value behind that text
// (which the text may round; none for a column of text only).
template <typename Row> struct RowColumn {
    using Text = std::function<QString(const Row&)>;
    using Value = std::function<QVariant(const Row&)>;

    RowColumn(QString title, Qt::Alignment alignment, Text text, Value value = nullptr)
        : title(std::move(title)), alignment(alignment), text(std::move(text)),
          value(std::move(value)) {}

    QString title;
    Qt::Alignment alignment;
    Text text;
    Value value;
};

// How the grids over value rows write numbers and days.
namespace CellText {
inline QString decimal(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}
inline QString day(const QDate& day) {
    return day.toString(QStringLiteral("dd.MM.yyyy"));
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
