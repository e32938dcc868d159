#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

class DatabaseConnection;
class RecordDataset;
class Sequence;

// One field of the current row (or of the row being edited or appended).
class Field {
public:
    Field(RecordDataset& dataset, int column) : m_dataset(dataset), m_column(column) {}

    QVariant value() const;
    bool isNull() const;
    QString asString() const;
    int asInteger() const; // an empty field reads as 0
    double asFloat() const;
    QDateTime asDateTime() const;

    void setValue(const QVariant& value);
    void setAsString(const QString& value) { setValue(value); }
    void setAsInteger(int value) { setValue(value); }
    void setAsFloat(double value) { setValue(value); }
    void setAsDateTime(const QDateTime& value) { setValue(value); }

private:
    RecordDataset& m_dataset;
    int m_column;
};

// A query whose rows are held in memory, as read when it was opened plus what
// has been appended since. Appended and edited rows are logged as changes and
// reach the database only through applyUpdates, with the dataset's insert and
// modify statements (parameters bound by column name). A view is a dataset
// without statements: what is changed in it stays in memory.
class RecordDataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    RecordDataset(QString name, DatabaseConnection& connection);
    ~RecordDataset() override;

    QString name() const { return m_name; }

    void setSql(const QStringList& lines);
    QStringList sql() const { return m_sql; }
    QString sqlText() const;
    void setInsertSql(const QStringList& lines) { m_insertSql = lines; }
    void setModifySql(const QStringList& lines) { m_modifySql = lines; }
    // Without an insert statement, new rows are inserted into this table with
    // every non-empty column of the row that it names; the others take their
    // schema defaults.
    void setDerivedInsert(const QString& table, const QStringList& columns);
    void setSequence(Sequence* sequence, const QString& field);

    void open();
    void close();
    void setActive(bool active);
    bool active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    QStringList fieldNames() const { return m_fieldNames; }
    int fieldIndex(const QString& name) const; // -1 when missing, any letter case
    Field field(const QString& name);

    int recordCount() const;
    int currentIndex() const { return m_current; } // -1 when there is no row
    bool eof() const;
    QVariant valueAt(int index, int column) const;

    void first();
    void next();
    // Finds the first row whose fields equal the values, comparing whole
    // values as text without regard to letter case; it becomes current.
    bool locate(const QStringList& fields, const QVariantList& values);

    void append();
    void edit();
    void post();
    void cancel();
    void applyUpdates();
    void commitUpdates();
    int pendingChanges() const { return static_cast<int>(m_changes.size()); }

signals:
    // The set of rows changed (open, close, a posted row).
    void rowsReset();

private:
    friend class Field;
    enum class ChangeKind { Insert, Modify };
    struct Change {
        ChangeKind kind;
        int row;
    };
    using Row = std::vector<QVariant>;

    QVariant currentValue(int column) const;
    void setCurrentValue(int column, const QVariant& value);
    void requireActive() const;
    void requireBrowse();
    void noteChanged();
    void takeRollback(quint64 transaction);
    void applyChange(const Change& change);
    QString insertStatementFor(const Row& row, QVariantMap& parameters) const;
    QString locateKey(const Row& row, const std::vector<int>& columns) const;
    std::optional<int> findRow(const std::vector<int>& columns, const QString& key);

    QString m_name;
    DatabaseConnection& m_connection;
    QStringList m_sql;
    QStringList m_insertSql;
    QStringList m_modifySql;
    QString m_derivedTable;
    QStringList m_derivedColumns;
    Sequence* m_sequence = nullptr;
    QString m_sequenceField;

    State m_state = State::Inactive;
    QStringList m_fieldNames;
    std::vector<Row> m_rows;
    // The connection's number of the last transaction that changed this dataset.
    quint64 m_changedInTransaction = 0;
    std::vector<Change> m_changes;
    Row m_buffer;
    int m_editedRow = -1;
    int m_current = -1;
    bool m_eof = true;

    // locate's lookup tables, one per field list: key -> first row holding it.
    struct LookupTable {
        std::vector<int> columns;
        QHash<QString, int> firstRow;
    };
    QHash<QString, LookupTable> m_lookups;
};
