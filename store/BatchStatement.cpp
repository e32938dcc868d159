/*
 * Batches one statement with named parameters. add() collects row values in a flat list and, once
 * it holds kRowsPerBlock rows, runs them through one EXECUTE BLOCK; the block is prepared on the
 * first full batch and reused for later ones. finish() runs the leftover rows through the
 * statement with its :NAME placeholders turned into ?. The destructor hands the block back to the
 * connection along with the transaction it was prepared in.
 */
#include "BatchStatement.h"

#include "DatabaseConnection.h"
#include "DatabaseError.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

const QRegularExpression& BatchStatement::placeholder() {
    static const QRegularExpression named(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    return named;
}

BatchStatement::BatchStatement(DatabaseConnection& connection, QString statement,
                               std::vector<Parameter> parameters)
    : m_connection(connection), m_statement(std::move(statement)),
      m_parameters(std::move(parameters)) {}

BatchStatement::~BatchStatement() {
    if (m_fullBlock)
        m_connection.giveBack(m_fullBlockSql, std::move(*m_fullBlock), m_transaction);
}

// The parameters of row r become the block's input variables "NAME_r": quoted,
// so that Qt's own placeholder syntax (:NAME) leaves them to the engine.
QString BatchStatement::blockFor(int rows) const {
    QStringList inputs;
    QStringList statements;
    for (int row = 0; row < rows; ++row) {
        const QString suffix = QLatin1Char('_') + QString::number(row);
        for (const Parameter& parameter : m_parameters)
            inputs << QLatin1Char('"') + parameter.name + suffix + QStringLiteral("\" ") +
                          parameter.type + QStringLiteral(" = ?");
        QString statement = m_statement;
        // For the statement "update t set v = :V where id = :ID" and row 1, this gives :"V_1" and
        // :"ID_1", which match the inputs declared just above.
        statement.replace(placeholder(), QStringLiteral(":\"\\1") + suffix + QLatin1Char('"'));
        statements << statement + QLatin1Char(';');
    }
    return QStringLiteral("EXECUTE BLOCK (") + inputs.join(QLatin1Char(',')) +
           QStringLiteral(") AS BEGIN ") + statements.join(QLatin1Char(' ')) +
           QStringLiteral(" END");
}

void BatchStatement::add(const QVariantList& values) {
    m_pending += values;
    ++m_rows;
    // A full batch is kRowsPerBlock times the number of parameters: with 3 parameters, the 96th
    // value (the end of row 32) triggers a send.
    if (m_pending.size() < kRowsPerBlock * static_cast<qsizetype>(m_parameters.size()))
        return;
    if (!m_fullBlock) {
        m_fullBlockSql = blockFor(kRowsPerBlock);
        m_fullBlock = m_connection.prepare(m_fullBlockSql);
        m_transaction = m_connection.transactionNumber();
    }
    send(*m_fullBlock);
}

// A block costs more to compile than the rows left over cost one by one.
void BatchStatement::finish() {
    const auto width = static_cast<qsizetype>(m_parameters.size());
    if (m_pending.isEmpty() || width == 0)
        return;
    std::vector<qsizetype> order; // parameter of each "?", left to right
    QString single = m_statement;
    qsizetype from = 0;
    QRegularExpressionMatch match;
    // Each :NAME becomes ? and its parameter's index is recorded, so a name used twice gets its
    // value bound twice, in the order the ? marks appear.
    while ((match = placeholder().match(single, from)).hasMatch()) {
        const auto found =
            std::find_if(m_parameters.begin(), m_parameters.end(),
                         [&](const Parameter& p) { return p.name == match.captured(1); });
        if (found == m_parameters.end())
            throw DatabaseError(QStringLiteral("No type for parameter ") + match.captured(1));
        order.push_back(found - m_parameters.begin());
        single.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("?"));
        // The match was replaced by a one-character ?, so the search resumes just after it in the
        // now shorter string.
        from = match.capturedStart() + 1;
    }
    QSqlQuery statement = m_connection.prepare(single);
    for (qsizetype row = 0; row < m_pending.size(); row += width) {
        QVariantList values;
        for (const qsizetype parameter : order)
            values << m_pending[row + parameter];
        m_connection.executePrepared(statement, values);
    }
    m_connection.giveBack(single, std::move(statement), m_connection.transactionNumber());
    m_pending.clear();
}

void BatchStatement::send(QSqlQuery& block) {
    // m_pending holds the rows one after another, each with its values in declaration order, which
    // is the order blockFor() declares the block's inputs; the flat list therefore binds as it
    // stands.
    m_connection.executePrepared(block, m_pending);
    m_pending.clear();
}
