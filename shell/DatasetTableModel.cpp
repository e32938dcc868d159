/*
 * Shows a RecordDataset's rows in a grid through a list of GridColumns. m_fieldColumns maps each
 * grid column to its field index in the dataset, and m_shownRows maps each grid row to a dataset
 * row. An optional parent field and id keep only the rows that belong to one parent. The dataset's
 * rowsReset signal rebuilds both maps through followRows, and rowsAppended adds rows at the end
 * through followAppendedRows. fetchMore asks the dataset for more rows, which then arrive through
 * rowsAppended. A marked row gets the vertical header's mark, and rows whose RowMark field is set
 * get its background and tooltip.
 */
#include "DatasetTableModel.h"

#include "Convention.h"
#include "logbook/DueReadings.h"
#include "store/DatabaseError.h"
#include "store/RecordDataset.h"

#include <QDateTime>

namespace {

// The row header shows this mark beside the current row, like a grid's
// row indicator.
const QString kCurrentRowMark = QStringLiteral("\u25B8");

// Checks the value after a column's valueOf has run, so a converted value is aligned by its
// converted type.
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
    : QAbstractTableModel(parent), m_dataset(dataset), m_columns(std::move(columns)) {
    connect(&m_dataset, &RecordDataset::rowsReset, this, &DatasetTableModel::followRows);
    connect(&m_dataset, &RecordDataset::rowsAppended, this, &DatasetTableModel::followAppendedRows);
    // The maps are built at once, so the model is usable before the dataset first signals.
    followRows();
}

void DatasetTableModel::setParentField(const QString& parentField) {
    // Always rebuilds, even for the same field, because the parent column's index may have
    // changed.
    m_parentField = parentField;
    followRows();
}

void DatasetTableModel::setParentId(qlonglong parentId) {
    // The same id keeps the rows and the marked row instead of resetting the view.
    if (parentId == m_parentId)
        return;
    m_parentId = parentId;
    followRows();
}

QVariant DatasetTableModel::fieldValue(int row, const QString& field) const {
    // An inactive dataset or an unknown field gives an invalid value, as does a row outside the
    // shown rows.
    const int column = m_dataset.active() ? m_dataset.fieldIndex(field) : -1;
    if (column < 0 || row < 0 || row >= rowCount())
        return {};
    return m_dataset.valueAt(m_shownRows[static_cast<size_t>(row)], column);
}

void DatasetTableModel::setMarkedRow(int row) {
    const int previous = m_markedRow;
    // A row out of range clears the mark. Both the old and the new row are repainted in the
    // header, so the mark moves instead of doubling.
    m_markedRow = row >= 0 && row < rowCount() ? row : -1;
    if (previous == m_markedRow)
        return;
    if (previous >= 0 && previous < rowCount())
        emit headerDataChanged(Qt::Vertical, previous, previous);
    if (m_markedRow >= 0)
        emit headerDataChanged(Qt::Vertical, m_markedRow, m_markedRow);
}

int DatasetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_shownRows.size());
}

int DatasetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant DatasetTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // A column whose field is missing from the dataset has index -1 and shows empty cells.
    const int fieldColumn = m_fieldColumns[static_cast<size_t>(index.column())];
    if (fieldColumn < 0)
        return {};
    const GridColumn& column = m_columns[static_cast<size_t>(index.column())];
    const QVariant stored =
        m_dataset.valueAt(m_shownRows[static_cast<size_t>(index.row())], fieldColumn);
    const QVariant value = column.valueOf ? column.valueOf(stored) : stored;
    switch (role) {
    case Qt::DisplayRole:
        // A column's shownAs formatter takes precedence over the window's default text.
        return column.shownAs ? column.shownAs(value) : cellText(value, column);
    case Qt::ToolTipRole:
        // A column's own tooltip takes precedence over the row mark's.
        if (column.toolTipOf)
            return column.toolTipOf(value);
        return isMarked(index.row()) ? QVariant(m_rowMark.toolTip) : QVariant();
    case Qt::BackgroundRole:
        return isMarked(index.row()) ? QVariant(m_rowMark.background) : QVariant();
    case Qt::TextAlignmentRole:
        // A column's fixed alignment keeps its horizontal part and is always centred vertically.
        if (const Qt::Alignment fixed = column.alignment)
            return QVariant(fixed | Qt::AlignVCenter);
        return isNumber(value) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                               : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

void DatasetTableModel::setRowMark(RowMark mark) {
    // The mark can change the background and tooltip of any row, so the whole model is reset
    // rather than single rows.
    beginResetModel();
    m_rowMark = std::move(mark);
    endResetModel();
}

bool DatasetTableModel::isMarked(int row) const {
    if (m_rowMark.field.isEmpty())
        return false;
    const QVariant flag = fieldValue(row, m_rowMark.field);
    // Only a non-null flag that converts to a nonzero integer marks a row.
    return !flag.isNull() && flag.toLongLong() != 0;
}

QString DatasetTableModel::cellText(const QVariant& value, const GridColumn& column) const {
    if (column.dayText) {
        // Text that DueReadings::dateOf cannot read as a day falls through to plain text.
        if (const std::optional<QDate> day = DueReadings::dateOf(value.toString()))
            return displayText(*day);
    }
    return displayText(value);
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal) {
        if (section >= static_cast<int>(m_columns.size()))
            return {};
        return m_columns[static_cast<size_t>(section)].title;
    }
    if (section >= rowCount())
        return {};
    // Only the marked row shows the arrow. Every other row's header is empty.
    return section == m_markedRow ? kCurrentRowMark : QString();
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// Days and numbers as the whole window writes them, whatever form the
// portal stored them in.
QString DatasetTableModel::displayText(const QVariant& value) {
    // A null value shows an empty cell rather than a zero or "0".
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return Convention::moment(value.toDateTime());
    case QMetaType::QDate:
        return Convention::day(value.toDate());
    case QMetaType::Double:
    case QMetaType::Float:
        return Convention::shortest(value.toDouble());
    default:
        return value.toString();
    }
}

void DatasetTableModel::followRows() {
    // The marked row is cleared because the rows it pointed at may no longer be the same.
    beginResetModel();
    m_fieldColumns.clear();
    for (const GridColumn& column : m_columns)
        m_fieldColumns.push_back(m_dataset.active() ? m_dataset.fieldIndex(column.field) : -1);
    collectShownRows();
    m_markedRow = -1;
    endResetModel();
}

void DatasetTableModel::collectShownRows() {
    m_shownRows.clear();
    if (!m_dataset.active())
        return;
    for (int row = 0; row < m_dataset.recordCount(); ++row) {
        if (isShown(row))
            m_shownRows.push_back(row);
    }
}

bool DatasetTableModel::isShown(int datasetRow) const {
    // With no parent field, every row is shown. If the dataset has no such field, the parent value
    // is null and the row is hidden.
    if (m_parentField.isEmpty())
        return true;
    const int parentColumn = m_dataset.fieldIndex(m_parentField);
    const QVariant parent =
        parentColumn >= 0 ? m_dataset.valueAt(datasetRow, parentColumn) : QVariant();
    // With parent id 7, only rows whose parent field holds 7 are kept. A null parent never
    // matches, even when the id is 0.
    return !parent.isNull() && parent.toLongLong() == m_parentId;
}

void DatasetTableModel::followAppendedRows(int first, int last) {
    std::vector<int> appended;
    for (int row = first; row <= last; ++row) {
        if (isShown(row))
            appended.push_back(row);
    }
    if (appended.empty())
        return;
    // Appended rows always go at the end. With 10 shown rows and 3 matching appended rows, the
    // view gets rows 10 to 12.
    const int firstShown = rowCount();
    beginInsertRows({}, firstShown, firstShown + static_cast<int>(appended.size()) - 1);
    m_shownRows.insert(m_shownRows.end(), appended.begin(), appended.end());
    endInsertRows();
}

bool DatasetTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_dataset.canFetchMore();
}

// Called by the view while it paints: a failure to read stays here, and the
// grid shows the rows it has.
void DatasetTableModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid())
        return;
    // An installed fetch function replaces the dataset's own fetch and handles its own failures.
    if (m_fetch) {
        m_fetch(m_dataset);
        return;
    }
    try {
        m_dataset.fetchMore();
    } catch (const DatabaseError&) {
    }
}
