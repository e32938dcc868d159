#pragma once

#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

// A spreadsheet saved as text, as a household's sheets come, read a line at
// a time: what it holds in memory is a constant and one line, whatever the
// size of the file.
//
// The encoding is UTF-8 (a byte-order mark before it is dropped) or
// Windows-1257, which is what Estonian spreadsheets save: the first line that
// is not plain ASCII decides, UTF-8 where it is valid UTF-8, and every later
// line must be in the same. The separator is ';', ',' or a tab, whichever the
// first line holds most of outside quotes (';' when it holds none). A field
// in double quotes may hold the separator and doubled quotes; a field does
// not span lines. Lines end with LF or CR LF; empty lines are left out.
//
// Reading stops at the first line it cannot take, and problem() says which
// and why: a file in UTF-16 or UTF-32, a NUL byte, a line not in the
// encoding of the lines before it, a quote left open at the end of a line, a
// line longer than kMostLineBytes, or the device failing.
class CsvSheet {
    Q_DECLARE_TR_FUNCTIONS(CsvSheet)

public:
    static constexpr qsizetype kMostLineBytes = 64 * 1024;

    struct Row {
        int line = 0; // from 1, as an editor counts them
        QStringList fields;
    };
    struct Problem {
        int line = 0; // 0: the file as a whole
        QString reason;
    };

    // The device is open for reading and outlives the sheet.
    explicit CsvSheet(QIODevice& device) : m_device(device) {}

    // The next row that is not empty; nothing at the end of the file, and
    // nothing once a line was refused.
    std::optional<Row> next();
    const std::optional<Problem>& problem() const { return m_problem; }
    QChar separator() const { return m_separator; }

private:
    enum class Encoding { Undecided, Utf8, Baltic };

    std::optional<QByteArray> nextLine();
    std::optional<QString> decode(const QByteArray& bytes);
    bool refuseUtf16(const QByteArray& bytes);
    static QChar separatorOf(QStringView firstLine);
    std::optional<QStringList> fieldsOf(QStringView line) const;
    void refuse(const QString& reason);

    QIODevice& m_device;
    int m_line = 0;
    bool m_started = false;
    Encoding m_encoding = Encoding::Undecided;
    QChar m_separator = QLatin1Char(';');
    std::optional<Problem> m_problem;
};
