#pragma once

#include "RowColumn.h"

#include <QAbstractTableModel>
#include <memory>
#include <utility>
#include <vector>

// A read-only grid over rows held by value, its columns described once as
// RowColumns. A cell shows its column's text; Qt::UserRole holds the value
// behind the text, Qt::EditRole the value a form takes from the cell.
// Setting the rows resets the grid.
template <typename Row> class RowTableModel : public QAbstractTableModel {
public:
    explicit RowTableModel(std::vector<RowColumn<Row>> columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

    void setRows(std::vector<Row> rows) {
        setSharedRows(std::make_shared<const std::vector<Row>>(std::move(rows)));
    }
    // Rows shared with whoever read them, shown as they are, without a copy:
    // a million of them take the window's thread no time at all.
    void setSharedRows(std::shared_ptr<const std::vector<Row>> rows) {
        beginResetModel();
        m_rows = rows ? std::move(rows) : std::make_shared<const std::vector<Row>>();
        endResetModel();
    }
    const std::vector<Row>& rows() const { return *m_rows; }
    // The row shown at that place; nothing outside the grid.
    const Row* rowAt(int row) const {
        return row >= 0 && row < rowCount() ? &rows()[static_cast<size_t>(row)] : nullptr;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows->size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const Row& row = rows()[static_cast<size_t>(index.row())];
        const RowColumn<Row>& column = m_columns[static_cast<size_t>(index.column())];
        switch (role) {
        case Qt::DisplayRole:
            return column.text(row);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column.alignment);
        case Qt::ToolTipRole:
            return column.toolTip ? QVariant(column.toolTip(row)) : QVariant();
        case Qt::UserRole:
            return column.value ? column.value(row) : QVariant();
        case Qt::EditRole:
            return editValue(row, index.column());
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= columnCount())
            return {};
        return m_columns[static_cast<size_t>(section)].title;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    }

protected:
    // What a form mapped onto the column takes: by default the value behind
    // the text, else the text.
    virtual QVariant editValue(const Row& row, int column) const {
        const RowColumn<Row>& described = m_columns[static_cast<size_t>(column)];
        return described.value ? described.value(row) : QVariant(described.text(row));
    }

private:
    std::vector<RowColumn<Row>> m_columns;
    std::shared_ptr<const std::vector<Row>> m_rows = std::make_shared<const std::vector<Row>>();
};
