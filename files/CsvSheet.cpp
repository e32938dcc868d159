#include "CsvSheet.h"

#include <QIODevice>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::array<char16_t, 3> kSeparators{u';', u'\t', u','};

// Room for the longest line taken, its CR LF, and the NUL that readLine adds.
constexpr qsizetype kLineBuffer = CsvSheet::kMostLineBytes + 3;

bool isAscii(QByteArrayView bytes) {
    return std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Byte-order marks of UTF-16 and UTF-32 (the little-endian UTF-32 one begins
// as UTF-16's does); without one, ASCII text in those encodings has a NUL
// beside every letter, so its first or second byte is one.
bool looksLikeUtf16Or32(QByteArrayView firstLine) {
    const auto startsWith = [firstLine](std::initializer_list<unsigned char> mark) {
        return firstLine.size() >= static_cast<qsizetype>(mark.size()) &&
               std::equal(mark.begin(), mark.end(), firstLine.begin(), [](unsigned char a, char b) {
                   return a == static_cast<unsigned char>(b);
               });
    };
    if (startsWith({0xFF, 0xFE}) || startsWith({0xFE, 0xFF}) ||
        startsWith({0x00, 0x00, 0xFE, 0xFF}))
        return true;
    return firstLine.size() >= 2 && (firstLine[0] == '\0' || firstLine[1] == '\0');
}

} // namespace

void CsvSheet::refuse(const QString& reason) {
    m_problem = Problem{m_line, reason};
}

// One line without its line end, in a buffer of the sheet's own that the next
// call fills again; nothing at the end of the file or when it is refused.
std::optional<QByteArray> CsvSheet::nextLine() {
    if (m_problem || m_device.atEnd())
        return std::nullopt;
    QByteArray line(kLineBuffer, Qt::Uninitialized);
    const qint64 read = m_device.readLine(line.data(), line.size());
    ++m_line;
    if (read < 0) {
        refuse(tr("faili ei saa lugeda: %1").arg(m_device.errorString()));
        return std::nullopt;
    }
    line.truncate(read);
    const bool ended = line.endsWith('\n');
    if (ended)
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.size() > kMostLineBytes || (!ended && !m_device.atEnd())) {
        refuse(tr("rida on pikem kui %1 KB").arg(kMostLineBytes / 1024));
        return std::nullopt;
    }
    return line;
}

bool CsvSheet::refuseUtf16(const QByteArray& bytes) {
    if (m_line != 1 || !looksLikeUtf16Or32(bytes))
        return false;
    m_problem = Problem{0, tr("fail on kodeeringus UTF-16 või UTF-32: salvesta see UTF-8 või "
                              "Windows-1257 kodeeringus")};
    return true;
}

// Every line is decoded alone, in the encoding the first line beyond ASCII
// chose: a Windows-1257 line of Estonian letters is never valid UTF-8.
std::optional<QString> CsvSheet::decode(const QByteArray& bytes) {
    if (refuseUtf16(bytes))
        return std::nullopt;
    if (std::memchr(bytes.constData(), '\0', static_cast<size_t>(bytes.size()))) {
        refuse(tr("real on NUL-bait: see ei ole tekstifail"));
        return std::nullopt;
    }
    QByteArrayView text(bytes);
    if (m_line == 1 && text.startsWith("\xEF\xBB\xBF")) {
        text = text.sliced(3);
        m_encoding = Encoding::Utf8;
    }
    if (isAscii(text))
        return QString::fromLatin1(text);
    if (m_encoding != Encoding::Baltic) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = utf8.decode(text);
        if (!utf8.hasError()) {
            m_encoding = Encoding::Utf8;
            return decoded;
        }
        if (m_encoding == Encoding::Utf8) {
            refuse(tr("rida ei ole UTF-8 kodeeringus nagu read enne seda"));
            return std::nullopt;
        }
        m_encoding = Encoding::Baltic;
    }
    QStringDecoder baltic("windows-1257", QStringDecoder::Flag::Stateless);
    return baltic.decode(text);
}

// The separator the first line holds most of: a header row names every column
// once, so its separators outnumber any that a name may hold.
QChar CsvSheet::separatorOf(QStringView firstLine) {
    std::array<int, kSeparators.size()> counts{};
    bool quoted = false;
    for (const QChar c : firstLine) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        for (size_t i = 0; i < kSeparators.size() && !quoted; ++i) {
            if (c == kSeparators[i])
                ++counts[i];
        }
    }
    size_t best = 0;
    for (size_t i = 1; i < kSeparators.size(); ++i) {
        if (counts[i] > counts[best])
            best = i;
    }
    return QChar(kSeparators[best]);
}

// Nothing when a quote is left open: the field would run on into the next
// line, which no field does.
std::optional<QStringList> CsvSheet::fieldsOf(QStringView line) const {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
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
    if (quoted)
        return std::nullopt;
    fields << field;
    return fields;
}

std::optional<CsvSheet::Row> CsvSheet::next() {
    while (const std::optional<QByteArray> bytes = nextLine()) {
        const std::optional<QString> line = decode(*bytes);
        if (!line)
            return std::nullopt;
        if (line->trimmed().isEmpty())
            continue;
        if (!m_started)
            m_separator = separatorOf(*line);
        m_started = true;
        std::optional<QStringList> fields = fieldsOf(*line);
        if (!fields) {
            refuse(tr("jutumärk jääb rea lõpus lahti: väli ei saa jätkuda järgmisel real"));
            return std::nullopt;
        }
        return Row{m_line, std::move(*fields)};
    }
    return std::nullopt;
}
