#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

class DatabaseConnection;

// The rows of one query, read into memory when it is opened: what a grid
// shows. The query's parameters are bound by name, so a view can be narrowed
// to what is shown (the readings of one meter) without the text of a value
// ever becoming part of the statement.
class RecordDataset : public QObject {
    Q_OBJECT
public:
    RecordDataset(QString name, DatabaseConnection& connection);
    ~RecordDataset() override;

    QString name() const { return m_name; }

    void setSql(const QStringList& lines);
    QStringList sql() const { return m_sql; }
    QString sqlText() const;
    void setParameters(const QVariantMap& parameters) { m_parameters = parameters; }
    QVariantMap parameters() const { return m_parameters; }
    // With a page size, opening reads the first page of rows only, and each
    // fetchMore the next one, in the query's order (which must be total).
    void setPageSize(int rows) { m_pageSize = rows; }
    bool canFetchMore() const { return m_active && !m_complete; }
    void fetchMore();
    // A narrower statement for the next page: given the rows held, the extra
    // parameters under which it holds the first rows of the whole statement's
    // order. When it gives a whole next page, that page is the whole
    // statement's; else the whole statement is read.
    struct Narrowing {
        QStringList lines;
        std::function<QVariantMap(const RecordDataset&)> parameters;
    };
    void setFetchNarrowing(Narrowing narrowing) { m_fetchNarrowing = std::move(narrowing); }

    // Reads the rows; raises DatabaseError, leaving the dataset closed.
    void open();
    // Reads the rows of an open dataset again, as many as it holds (a page at
    // least); raises DatabaseError, leaving the rows as they were.
    void reread();
    // Like reread, through a narrower statement (with extra parameters) that
    // holds the first rows of the whole statement's order, as many as are
    // held now: when it gives that many, they are those rows, and the whole
    // history need not be read and sorted again. When it gives fewer, the
    // whole statement is read again.
    void rereadNarrowed(const QStringList& lines, const QVariantMap& parameters);
    // Opens a closed dataset through such a narrower statement when it gives
    // a whole page: those rows are the first page of the whole statement.
    // Returns false, the dataset still closed, when it gives less. Raises
    // DatabaseError.
    bool openNarrowed(const QStringList& lines, const QVariantMap& parameters);
    void close();
    bool active() const { return m_active; }

    QStringList fieldNames() const { return m_fieldNames; }
    int fieldIndex(const QString& name) const; // -1 when missing, any letter case
    int recordCount() const { return static_cast<int>(m_rows.size()); }
    QVariant valueAt(int row, int column) const;

signals:
    // The set of rows changed (opened or closed).
    void rowsReset();
    // Rows first to last (inclusive) were read and added at the end.
    void rowsAppended(int first, int last);

private:
    using Row = std::vector<QVariant>;
    int readRows(int from, int count);
    int readNextPageNarrowed();
    int readNarrowed(const QStringList& lines, const QVariantMap& parameters, int from, int count,
                     QStringList& fieldNames, std::vector<Row>& rows) const;
    int readInto(int from, int count, QStringList& fieldNames, std::vector<Row>& rows) const;
    int readInto(const QString& sql, QVariantMap parameters, int from, int count,
                 QStringList& fieldNames, std::vector<Row>& rows) const;
    int rowsToReread() const;
    void replaceRows(QStringList fieldNames, std::vector<Row> rows, int wanted, int read);

    QString m_name;
    DatabaseConnection& m_connection;
    QStringList m_sql;
    QVariantMap m_parameters;
    int m_pageSize = 0;
    std::optional<Narrowing> m_fetchNarrowing;
    bool m_active = false;
    bool m_complete = true;
    QStringList m_fieldNames;
    std::vector<Row> m_rows;
};
