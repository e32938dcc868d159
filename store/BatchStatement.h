#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

class DatabaseConnection;
class QRegularExpression;

// One statement run for many rows inside the current transaction. Each round
// trip to the engine costs far more than the row it carries, so the rows are
// gathered and sent several at a time as one EXECUTE BLOCK that repeats the
// statement, prepared once; what is left at finish() goes row by row.
// The statement names its parameters as :NAME; each is declared with its SQL
// type, and add() takes the values in that order. Raises DatabaseError.
class BatchStatement {
public:
    struct Parameter {
        QString name;
        QString type; // e.g. "INTEGER", "VARCHAR(20)"
    };
    static constexpr int kRowsPerBlock = 32;

    BatchStatement(DatabaseConnection& connection, QString statement,
                   std::vector<Parameter> parameters);
    // Gives its prepared block back to the connection, for the next batch of
    // the same statement in the transaction.
    ~BatchStatement();
    BatchStatement(const BatchStatement&) = delete;
    BatchStatement& operator=(const BatchStatement&) = delete;

    void add(const QVariantList& values);
    // Sends the rows not sent yet; call it before the transaction ends.
    void finish();
    int rows() const { return m_rows; }

private:
    static const QRegularExpression& placeholder();
    QString blockFor(int rows) const;
    void send(QSqlQuery& block);

    DatabaseConnection& m_connection;
    QString m_statement;
    std::vector<Parameter> m_parameters;
    std::optional<QSqlQuery> m_fullBlock;
    QString m_fullBlockSql;
    quint64 m_transaction = 0; // the one the block was prepared in
    QVariantList m_pending;
    int m_rows = 0;
};
