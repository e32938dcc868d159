#pragma once

#include "GridColumn.h"

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <vector>

class RecordDataset;

// A read-only table over the rows of a record dataset, one column per
// GridColumn. A detail grid's model shows only the rows whose parent column
// holds the parent id it was given (0 while no parent row is selected). The
// model follows the dataset: it resets whenever the dataset's rows change.
// The row header marks the row the grid shows as current.
class DatasetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DatasetTableModel(RecordDataset& dataset, std::vector<GridColumn> columns,
                      QObject* parent = nullptr);

    const std::vector<GridColumn>& columns() const { return m_columns; }

    // Shows only rows whose field parentField equals the parent id.
    void setParentField(const QString& parentField);
    void setParentId(qlonglong parentId);
    qlonglong parentId() const { return m_parentId; }

    // Rows whose field holds a number other than 0 are marked: their cells
    // carry the tooltip and stand on the colour.
    struct RowMark {
        QString field;
        QString toolTip;
        QColor background;
    };
    void setRowMark(RowMark mark);

    // The value of a field of a shown row; invalid when there is no such row.
    QVariant fieldValue(int row, const QString& field) const;
    void setMarkedRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A dataset read a page at a time gives its next page as the grid
    // scrolls to the end.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Who reads the next page, and says so when that fails; by default the
    // dataset itself, a failure leaving the rows as they are.
    void setFetcher(std::function<void(RecordDataset&)> fetch) { m_fetch = std::move(fetch); }

    // How a stored value reads in a grid: dates and numbers in the user's
    // regional format, a date without its time of day when that is midnight.
    static QString displayText(const QVariant& value);

private:
    void followRows();
    void followAppendedRows(int first, int last);
    bool isShown(int datasetRow) const;
    bool isMarked(int row) const;
    QString cellText(const QVariant& value, const GridColumn& column) const;
    void collectShownRows();

    RecordDataset& m_dataset;
    std::vector<GridColumn> m_columns;
    std::vector<int> m_fieldColumns; // dataset column of each grid column, -1 when missing
    QString m_parentField;
    qlonglong m_parentId = 0;
    std::vector<int> m_shownRows; // dataset row of each grid row
    int m_markedRow = -1;
    std::function<void(RecordDataset&)> m_fetch;
    RowMark m_rowMark;
};
