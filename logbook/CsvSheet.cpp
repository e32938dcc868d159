/*
 * Reads a whole byte array as a sheet: the bytes are decoded, the text is cut into lines, and each
 * non-empty line is split into fields by the separator found on the first non-empty line.
 */
#include "CsvSheet.h"

#include <QStringDecoder>
#include <array>

namespace {

constexpr std::array<char16_t, 3> kSeparators{u';', u'\t', u','};

} // namespace

QString CsvSheet::decode(const QByteArray& bytes) {
    // Stateless, so that hasError reflects only these bytes. Any invalid sequence sends the whole
    // byte array to Windows-1257, decoded from its start.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(QChar::ByteOrderMark)))
            text.remove(0, 1);
        return text;
    }
    QStringDecoder baltic("windows-1257", QStringDecoder::Flag::Stateless);
    return baltic.decode(bytes);
}

// The separator the first line holds most of: a header row names every column
// once, so its separators outnumber any that a name may hold.
QChar CsvSheet::separatorOf(QStringView firstLine) {
    std::array<int, kSeparators.size()> counts{};
    bool quoted = false;
    for (const QChar c : firstLine) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        // Separators inside quotes are not counted. The quote state flips at every double quote,
        // including each one of a doubled pair.
        for (size_t i = 0; i < kSeparators.size() && !quoted; ++i) {
            if (c == kSeparators[i])
                ++counts[i];
        }
    }
    size_t best = 0;
    for (size_t i = 1; i < kSeparators.size(); ++i) {
        // Only a strictly larger count wins, so a tie keeps the earlier of ';', tab and ','. A
        // line with none of them gives ';'.
        if (counts[i] > counts[best])
            best = i;
    }
    return QChar(kSeparators[best]);
}

QStringList CsvSheet::fieldsOf(QStringView line) const {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Inside quotes, a doubled quote yields one quote character. Any other quote only opens or
        // closes quoting and is not kept, even in the middle of a field.
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() &&
            line[i + 1] == QLatin1Char('"')) {
            field += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == m_separator && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is added after the loop, so a line without separators is one field, and a
    // trailing separator gives an empty last field.
    fields << field;
    return fields;
}

CsvSheet CsvSheet::read(const QByteArray& bytes) {
    const QString text = decode(bytes);
    CsvSheet sheet;
    int lineNumber = 0;
    for (QStringView line : QStringView(text).tokenize(QLatin1Char('\n'))) {
        // Counted before empty lines are skipped, so each row's number matches its line in the
        // file.
        ++lineNumber;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (sheet.m_rows.empty())
            sheet.m_separator = separatorOf(line);
        sheet.m_rows.push_back({lineNumber, sheet.fieldsOf(line)});
    }
    return sheet;
}
