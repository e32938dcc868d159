#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

// A spreadsheet saved as text, as a household's sheets come. The bytes are
// UTF-8 (a byte-order mark before them is dropped) when they are valid UTF-8,
// and Windows-1257 otherwise, which is what Estonian spreadsheets save. The
// separator is ';', ',' or a tab, whichever the first line holds most of
// outside quotes (';' when it holds none). A field in double quotes may hold
// the separator and doubled quotes; a field does not span lines. Lines end
// with LF or CR LF; empty lines are left out.
class CsvSheet {
public:
    struct Row {
        int line = 0; // from 1, as an editor counts them
        QStringList fields;
    };

    static CsvSheet read(const QByteArray& bytes);
    static QString decode(const QByteArray& bytes);

    QChar separator() const { return m_separator; }
    // The first row is the header, when there is one.
    const std::vector<Row>& rows() const { return m_rows; }

private:
    static QChar separatorOf(QStringView firstLine);
    QStringList fieldsOf(QStringView line) const;

    QChar m_separator = QLatin1Char(';');
    std::vector<Row> m_rows;
};
