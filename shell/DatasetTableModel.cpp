#include "DatasetTableModel.h"

#include "store/RecordDataset.h"

#include <QDateTime>
#include <QLocale>

namespace {

// The row header shows this mark beside the current row, like a grid's
// row indicator.
const QString kCurrentRowMark = QStringLiteral("\u25B8");

bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

DatasetTableModel::DatasetTableModel(RecordDataset& dataset, std::vector<GridColumn> columns,
                                     QObject* parent)
    : QAbstractTableModel(parent), fDataset(dataset), fColumns(std::move(columns)) {
    connect(&fDataset, &RecordDataset::rowsReset, this, &DatasetTableModel::followRows);
    connect(&fDataset, &RecordDataset::afterScroll, this,
            [this](RecordDataset&) { followCurrentRow(); });
    followRows();
}

int DatasetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fRowCount;
}

int DatasetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fColumns.size());
}

QVariant DatasetTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int fieldColumn = fFieldColumns[static_cast<size_t>(index.column())];
    // The dataset may have been closed since the last reset; read nothing then.
    if (fieldColumn < 0 || index.row() >= rowsShown())
        return {};
    const QVariant value = fDataset.valueAt(index.row(), fieldColumn);
    switch (role) {
    case Qt::DisplayRole:
        return displayText(value);
    case Qt::TextAlignmentRole:
        return isNumber(value) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal) {
        if (section >= static_cast<int>(fColumns.size()))
            return {};
        return fColumns[static_cast<size_t>(section)].title;
    }
    if (section >= fRowCount)
        return {};
    return section == fMarkedRow ? kCurrentRowMark : QString();
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QString DatasetTableModel::displayText(const QVariant& value) {
    if (value.isNull())
        return {};
    const QLocale locale = QLocale::system();
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        if (moment.time() == QTime(0, 0))
            return locale.toString(moment.date(), QLocale::ShortFormat);
        return locale.toString(moment, QLocale::ShortFormat);
    }
    case QMetaType::QDate:
        return locale.toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::Double:
    case QMetaType::Float:
        return locale.toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

int DatasetTableModel::rowsShown() const {
    return fDataset.active() ? fDataset.recordCount() : 0;
}

void DatasetTableModel::followRows() {
    beginResetModel();
    fFieldColumns.clear();
    for (const GridColumn& column : fColumns)
        fFieldColumns.push_back(fDataset.active() ? fDataset.fieldIndex(column.field) : -1);
    fRowCount = rowsShown();
    fMarkedRow = fRowCount > 0 ? fDataset.currentIndex() : -1;
    endResetModel();
}

void DatasetTableModel::followCurrentRow() {
    const int previous = fMarkedRow;
    const int current = fDataset.currentIndex();
    if (current == previous || current >= fRowCount)
        return;
    fMarkedRow = current;
    if (previous >= 0 && previous < fRowCount)
        emit headerDataChanged(Qt::Vertical, previous, previous);
    if (current >= 0)
        emit headerDataChanged(Qt::Vertical, current, current);
}
