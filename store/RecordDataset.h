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
    Field(RecordDataset& dataset, int column) : fDataset(dataset), fColumn(column) {}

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
    RecordDataset& fDataset;
    int fColumn;
};

// A query whose rows are held in memory, as read when it was opened plus what
// has been appended since. Appended and edited rows are logged as changes and
// reach the database only through ApplyUpdates, with the dataset's insert and
// modify statements (parameters bound by column name). A view is a dataset
// without statements: what is changed in it stays in memory.
class RecordDataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    RecordDataset(QString name, DatabaseConnection& connection);
    ~RecordDataset() override;

    QString name() const { return fName; }

    void setSql(const QStringList& lines);
    QStringList sql() const { return fSql; }
    QString sqlText() const;
    void setInsertSql(const QStringList& lines) { fInsertSql = lines; }
    void setModifySql(const QStringList& lines) { fModifySql = lines; }
    // Without an insert statement, new rows are inserted into this table with
    // every non-empty column of the row that it names; the others take their
    // schema defaults.
    void setDerivedInsert(const QString& table, const QStringList& columns);
    void setSequence(Sequence* sequence, const QString& field);

    void open();
    void close();
    void setActive(bool active);
    bool active() const { return fState != State::Inactive; }
    State state() const { return fState; }

    QStringList fieldNames() const { return fFieldNames; }
    int fieldIndex(const QString& name) const; // -1 when missing, any letter case
    Field FieldByName(const QString& name);

    // Rows as the dataset shows them (the filter applied).
    int recordCount() const;
    int currentIndex() const { return fCurrent; } // -1 when there is no row
    bool eof() const;
    QVariant valueAt(int index, int column) const;

    void First();
    void Next();
    void moveTo(int index);
    // Finds the first row whose fields equal the values, comparing whole
    // values as text without regard to letter case; it becomes current.
    bool Locate(const QStringList& fields, const QVariantList& values);

    void Append();
    void Edit();
    void Post();
    void Cancel();
    void ApplyUpdates();
    void CommitUpdates();
    int pendingChanges() const { return static_cast<int>(fChanges.size()); }

    // The filter "FIELD=number" over the rows held in memory.
    void setFilter(const QString& filter);
    QString filter() const { return fFilter; }
    void setFiltered(bool filtered);
    bool filtered() const { return fFiltered; }

signals:
    void afterScroll(RecordDataset& dataset);
    // The set of rows shown changed (open, close, filter, a posted row).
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
    int rowOf(int index) const;
    void refilter();
    void scrolled();
    void applyChange(const Change& change);
    QString insertStatementFor(const Row& row, QVariantMap& parameters) const;
    QString locateKey(const Row& row, const std::vector<int>& columns) const;
    std::optional<int> findRow(const std::vector<int>& columns, const QString& key);

    QString fName;
    DatabaseConnection& fConnection;
    QStringList fSql;
    QStringList fInsertSql;
    QStringList fModifySql;
    QString fDerivedTable;
    QStringList fDerivedColumns;
    Sequence* fSequence = nullptr;
    QString fSequenceField;

    State fState = State::Inactive;
    QStringList fFieldNames;
    std::vector<Row> fRows;
    std::vector<Change> fChanges;
    Row fBuffer;
    int fEditedRow = -1;
    int fCurrent = -1;
    bool fEof = true;

    QString fFilter;
    bool fFiltered = false;
    int fFilterColumn = -1;
    qlonglong fFilterValue = 0;
    std::vector<int> fVisible; // row numbers shown while filtered

    // Locate's lookup tables, one per field list: key -> first row holding it.
    struct LookupTable {
        std::vector<int> columns;
        QHash<QString, int> firstRow;
    };
    QHash<QString, LookupTable> fLookups;
};
