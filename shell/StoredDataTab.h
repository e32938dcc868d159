#pragma once

#include <QWidget>
#include <functional>

class Database;
class DatasetTableModel;
class QTableView;

// The second tab: what has been stored, in three linked grids. The selected
// consumption point decides which meters show, the selected meter which
// readings; after every reload the first consumption point is selected.
class StoredDataTab : public QWidget {
    Q_OBJECT
public:
    explicit StoredDataTab(QWidget* parent = nullptr);

    // From now on the grids show the database's views.
    void showDatabase(Database& database);

signals:
    // The consumption point and meter now selected (0: none), after every
    // change of either and after every reload.
    void selectionChanged(int pointId, int meterId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void bindGrids(Database& database);
    void selectFirstRow(QTableView* grid);
    // readDetail, when given, reads the detail's rows for a new parent id.
    void followSelection(QTableView* grid, DatasetTableModel* model, DatasetTableModel* detail,
                         const std::function<void(qlonglong)>& readDetail);

    QTableView* m_points = nullptr;
    QTableView* m_meters = nullptr;
    QTableView* m_readings = nullptr;
    Database* m_database = nullptr;
    // The meter whose readings show, read when the tab is first seen.
    qlonglong m_shownMeterId = 0;
};
