#pragma once

#include "GridColumn.h"

#include <QAbstractTableModel>
#include <vector>

class RecordDataset;

// A read-only table over the rows a record dataset shows, one column per
// GridColumn. The model follows the dataset: it resets whenever the set of
// rows changes, and the row header marks the dataset's current row.
class DatasetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DatasetTableModel(RecordDataset& dataset, std::vector<GridColumn> columns,
                      QObject* parent = nullptr);

    RecordDataset& dataset() const { return fDataset; }
    const std::vector<GridColumn>& columns() const { return fColumns; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // How a stored value reads in a grid: dates and numbers in the user's
    // regional format, a date without its time of day when that is midnight.
    static QString displayText(const QVariant& value);

private:
    void followRows();
    void followCurrentRow();
    int rowsShown() const;

    RecordDataset& fDataset;
    std::vector<GridColumn> fColumns;
    std::vector<int> fFieldColumns; // dataset column of each grid column, -1 when missing
    int fRowCount = 0;
    int fMarkedRow = -1;
};
