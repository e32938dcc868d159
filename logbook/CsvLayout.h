#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// How a sheet's header row is understood: what each column holds, and so
// which readings each of its rows holds. Two shapes of sheet are taken:
//
// - a row per reading, as the export writes readings.csv: columns for the
//   meter, the display (by number, by type or both), the day and the
//   reading, and optionally the consumption point;
// - a row per day, as a household keeps its sheet: a column for the day and
//   a column per register, whose header names the meter and the register
//   ("12345678 1.8.1", "arvesti 12345678 näidik päev"), or only the register
//   where a column names each row's meter. A column whose header names no
//   register is left out, unless the user chose one for it.
//
// Column names are taken in Estonian, English and Russian, in any letter
// case, as the export's file and its workbook name them in each language.
// A row per reading is the shape wherever a column holds readings.
class CsvLayout {
    Q_DECLARE_TR_FUNCTIONS(CsvLayout)

public:
    enum class Meaning { Point, Meter, Display, Type, Date, Reading, Register, LeftOut };
    enum class Shape { ReadingPerRow, RegisterPerColumn };
    // A meter's register, as a column of a row per day names it: the
    // display's number or type. No meter: the meter the row's column names.
    struct Register {
        QString meter;
        QString display;
    };
    struct Column {
        QString header;
        Meaning meaning = Meaning::LeftOut;
        Register target;     // for Meaning::Register
        bool chosen = false; // the register is the user's choice
    };
    // Registers the user chose for columns, by the column's place from 0.
    using Choices = QHash<int, Register>;
    // One reading a row holds, with the texts that say where it goes.
    struct Entry {
        std::optional<QString> address; // none: the sheet names no point
        QString meter;
        std::optional<QString> displayNumber;
        std::optional<QString> displayType;
        QString day;
        QString reading;
    };

    static CsvLayout of(const QStringList& header, const Choices& choices = {});
    // Why no reading can be read by this header; nothing when they can.
    std::optional<QString> refusal() const;

    Shape shape() const { return m_shape; }
    const std::vector<Column>& columns() const { return m_columns; }
    // The readings the row's fields hold, added to entries: one for a row
    // per reading, one per register that has a value for a row per day.
    void entriesOf(const QStringList& fields, std::vector<Entry>& entries) const;

    // A text as a sheet holds it: without blanks around it, and without the
    // apostrophe the export put before a text a spreadsheet would run.
    static QString textOf(const QString& field);

private:
    CsvLayout() = default;
    // What a header names: a field's word, a register, or nothing known.
    static std::optional<Meaning> fieldNamed(const QString& header);
    static std::optional<Register> registerNamed(const QString& header);
    QString field(const QStringList& fields, Meaning which) const;
    qsizetype at(Meaning which) const { return m_at[static_cast<size_t>(which)]; }
    bool has(Meaning which) const { return at(which) >= 0; }

    Shape m_shape = Shape::ReadingPerRow;
    std::vector<Column> m_columns;
    // The first column of each field's meaning (Point to Reading); -1: none.
    std::array<qsizetype, 6> m_at{-1, -1, -1, -1, -1, -1};
};
