#include "StoredDataTab.h"

#include "DatasetTableModel.h"
#include "Look.h"
#include "logbook/Logbook.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Tab leaves the grid, as it leaves any other field; the arrow keys move
// between its cells.
QTableView* dataGrid(const QString& name, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    grid->setShowGrid(true);
    grid->setSortingEnabled(false);
    grid->horizontalHeader()->setFont(Look::tahoma(11));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows as tight as a data grid's, so that the small grids show a few.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 5);
    grid->verticalHeader()->setMinimumWidth(14);
    return grid;
}

// The fields shown, their titles and the widths of the first columns (the
// others take the grid's own).
std::vector<GridColumn> gridColumns(const QStringList& fields, const QStringList& titles,
                                    const std::vector<int>& widths) {
    std::vector<GridColumn> columns;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const auto index = static_cast<size_t>(i);
        columns.push_back({fields[i], titles.value(i), index < widths.size() ? widths[index] : 0});
    }
    return columns;
}

// A column is as wide as its layout says, and never narrower than its title.
void setModel(QTableView* grid, DatasetTableModel* model) {
    grid->setModel(model);
    const auto& shown = model->columns();
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    for (size_t column = 0; column < shown.size(); ++column) {
        const int titleWidth = metrics.horizontalAdvance(shown[column].title) + 16;
        grid->setColumnWidth(static_cast<int>(column),
                             std::max(shown[column].width > 0
                                          ? shown[column].width
                                          : grid->columnWidth(static_cast<int>(column)),
                                      titleWidth));
    }
}

} // namespace

StoredDataTab::StoredDataTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fp2"));
    setAttribute(Qt::WA_StyledBackground);

    QFrame* panel = Look::gradientPanel(QStringLiteral("AdvSmoothPanel2"), this);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(3, 16, 2, 2);
    pageLayout->addWidget(panel);

    QLabel* pointsTitle =
        Look::smoothLabel(QStringLiteral("pointsTitle"), tr("Tarbimiskohad"), panel);
    m_points = dataGrid(QStringLiteral("DBGrid1"), panel);
    m_points->setFixedHeight(89);
    QLabel* metersTitle =
        Look::smoothLabel(QStringLiteral("AdvSmoothLabel1"), tr("Arvestid"), panel);
    m_meters = dataGrid(QStringLiteral("DBGrid2"), panel);
    m_meters->setFixedHeight(63);
    QLabel* readingsTitle =
        Look::smoothLabel(QStringLiteral("AdvSmoothLabel2"), tr("Näidud"), panel);
    m_readings = dataGrid(QStringLiteral("DBGrid3"), panel);

    auto* panelLayout = new QVBoxLayout(panel);
    // The first heading takes its room from the gap above the first grid.
    panelLayout->setContentsMargins(7, std::max(0, 48 - pointsTitle->sizeHint().height() - 3), 19,
                                    25);
    panelLayout->setSpacing(3);
    panelLayout->addWidget(pointsTitle);
    panelLayout->addWidget(m_points);
    panelLayout->addWidget(metersTitle);
    panelLayout->addWidget(m_meters);
    panelLayout->addWidget(readingsTitle);
    panelLayout->addWidget(m_readings, 1);
}

void StoredDataTab::keepSelection(qlonglong pointId, qlonglong meterId) {
    m_keptIds[m_points] = pointId;
    m_keptIds[m_meters] = meterId;
    if (m_points->model())
        selectRow(m_points, pointId);
}

void StoredDataTab::showLogbook(Logbook& logbook) {
    m_logbook = &logbook;
    bindGrids();
}

void StoredDataTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_logbook)
        m_logbook->showReadingsOfMeter(m_shownMeterId);
}

void StoredDataTab::bindGrids() {
    Logbook& logbook = *m_logbook;
    // The portal says when it next expects a reading; it is kept as the
    // portal wrote it, and shown as a day wherever it names one.
    std::vector<GridColumn> pointColumns =
        gridColumns({QStringLiteral("DUMMY"), QStringLiteral("CONTRACTNR"),
                     QStringLiteral("CP_FUSE"), QStringLiteral("PHASES"), QStringLiteral("VOLTAGE"),
                     QStringLiteral("ENPACKAGE"), QStringLiteral("NEXTRDATE")},
                    {tr("Tarbimiskoht"), tr("Lepingu nr."), tr("Kaitse"), tr("Faaside arv"),
                     tr("Pinge"), tr("Pakett"), tr("Järgmine näit")},
                    {220, 70});
    pointColumns.back().dayText = true;
    auto* points = new DatasetTableModel(logbook.pointsView(), pointColumns, m_points);
    auto* meters =
        new DatasetTableModel(logbook.metersView(),
                              gridColumns({QStringLiteral("METERNR"), QStringLiteral("METERTYPE")},
                                          {tr("Arvesti nr"), tr("Tüüp")}, {200, 135}),
                              m_meters);
    meters->setParentField(QStringLiteral("CP_ID"));
    std::vector<GridColumn> readingColumns =
        gridColumns({QStringLiteral("DISPLAYNR"), QStringLiteral("DUMMY"), QStringLiteral("RDDATE"),
                     QStringLiteral("READING")},
                    {tr("Näidiku nr"), tr("Tüüp"), tr("Näidu kuupäev"), tr("Näit")}, {65, 65, 80});
    // A reading is stored as the portal's text, yet read as a number.
    readingColumns.back().alignment = Qt::AlignRight;
    auto* readings = new DatasetTableModel(logbook.readingsView(), readingColumns, m_readings);
    readings->setParentField(QStringLiteral("METER_ID"));
    readings->setRowMark({QStringLiteral("OUTSIDE_RANGE"),
                          tr("Näit on väljaspool oodatud vahemikku: kontrolli seda."),
                          QColor(255, 228, 196)});
    for (DatasetTableModel* model : {points, meters, readings})
        model->setFetcher([this](RecordDataset& view) { m_logbook->fetchMore(view); });

    setModel(m_points, points);
    setModel(m_meters, meters);
    setModel(m_readings, readings);
    followSelection(m_points, points, meters, {});
    // Only the selected meter's readings are read from the database, and
    // only once they can be seen.
    followSelection(m_meters, meters, readings, [this](qlonglong meterId) {
        m_shownMeterId = meterId;
        if (isVisible())
            m_logbook->showReadingsOfMeter(meterId);
    });
    followSelection(m_readings, readings, nullptr, {});
    if (!selectRow(m_points, 0))
        announceSelection(0, 0);
}

// The meters grid selects the meter once it shows the point's meters: its
// rows are read again when the point changes, and keep the row kept for it.
void StoredDataTab::selectMeter(int pointId, int meterId) {
    if (!m_logbook)
        return;
    m_keptIds[m_meters] = meterId;
    const auto* points = static_cast<DatasetTableModel*>(m_points->model());
    const qlonglong shownPoint =
        points->fieldValue(m_points->currentIndex().row(), QStringLiteral("ID")).toLongLong();
    if (shownPoint == pointId)
        selectRow(m_meters, meterId);
    else
        selectRow(m_points, pointId);
}

// The grid's selected row is the current one: it is marked in the row header
// and its id is the detail grid's parent id (0 while none is selected).
void StoredDataTab::followSelection(QTableView* grid, DatasetTableModel* model,
                                    DatasetTableModel* detail,
                                    const std::function<void(qlonglong)>& readDetail) {
    const auto follow = [this, grid, model, detail, readDetail](const QModelIndex& current) {
        const int row = current.isValid() ? current.row() : -1;
        model->setMarkedRow(row);
        const qlonglong id = model->fieldValue(row, QStringLiteral("ID")).toLongLong();
        if (row >= 0)
            m_keptIds[grid] = model->fieldValue(row, keyField(grid)).toLongLong();
        // Every selection ends in the meters grid, whose parent is the point.
        if (grid == m_meters)
            announceSelection(static_cast<int>(model->parentId()), static_cast<int>(id));
        if (!detail)
            return;
        if (readDetail)
            readDetail(id);
        detail->setParentId(id);
    };
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid, follow);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, grid,
            [this, grid] { m_keptScroll[grid] = grid->verticalScrollBar()->value(); });
    connect(model, &QAbstractItemModel::modelReset, grid, [this, grid, follow] {
        if (!selectRow(grid, m_keptIds.value(grid))) {
            follow(QModelIndex());
            return;
        }
        // The scroll range follows the new rows only once they are laid out.
        grid->doItemsLayout();
        grid->verticalScrollBar()->setValue(m_keptScroll.value(grid));
    });
}

bool StoredDataTab::selectRow(QTableView* grid, qlonglong id) {
    auto* model = static_cast<DatasetTableModel*>(grid->model());
    if (model->rowCount() == 0)
        return false;
    int row = 0;
    for (int candidate = 0; id != 0 && candidate < model->rowCount(); ++candidate) {
        if (model->fieldValue(candidate, keyField(grid)).toLongLong() == id) {
            row = candidate;
            break;
        }
    }
    grid->selectionModel()->setCurrentIndex(
        model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

// A reading row's ID is its display's; the reading has an id of its own.
QString StoredDataTab::keyField(const QTableView* grid) const {
    return grid == m_readings ? QStringLiteral("READING_ID") : QStringLiteral("ID");
}

void StoredDataTab::announceSelection(int pointId, int meterId) {
    if (m_announced == std::pair(pointId, meterId))
        return;
    m_announced = {pointId, meterId};
    emit selectionChanged(pointId, meterId);
}
