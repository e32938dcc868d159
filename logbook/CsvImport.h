#pragma once

#include "CsvLayout.h"
#include "PointDirectory.h"
#include "figures/ReadingCheck.h"
#include "files/CsvSheet.h"
#include "files/NumberConvention.h"
#include "readers/MeterBlock.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class Database;

// Brings readings in from a spreadsheet saved as text (CsvSheet): the
// readings.csv of an export, or a household's own sheet, with a row per
// reading or a row per day and a column per register, its columns named in
// Estonian, English or Russian (CsvLayout). In a row per reading:
//   tarbimiskoht / point   the consumption point's address (optional)
//   arvesti / meter        the meter's number
//   näidik / display       the display's number, or its type
//   tüüp / type            the display's type
//   kuupäev / date         dd.mm.yyyy or yyyy-mm-dd
//   näit / reading         a number, with a decimal comma or point, and
//                          thousands separated or not, as the file's own
//                          numbers show (NumberConvention)
// A meter, a date, a reading and a display or a type are needed. A row per
// day has the date, and a reading in each register's column, the meter and
// the display named by the column; an empty cell is no reading.
//
// A reading names its display by number and type (as the export writes them:
// that display, made when the meter has none such), or by one of them: the
// meter's display of that number, else of that type; one the meter does not
// have is made, with the text as its type when it is a kind of register the
// program knows, else as its number. Without a point column the meter must be
// stored already, at one point; with it, the point, meter and display are
// found or made as the portal's pages make them, so that an export read into
// an empty database gives the same export again.
//
// A reading finds its meter by the meter's number, and its point through that
// meter, whatever form the file gives the address in; a meter number the
// database does not hold finds its point by the address (PointDirectory).
// Points, meters and displays the file would create need the user's word:
// without it (Consent::Ask) the file is checked, nothing is stored, and the
// outcome lists them among its questions, to be asked before the file is
// imported again with Consent::Given. So does a reading of a stored display that
// ReadingCheck finds lower than the one before it, or far above what the
// display's record and fuse allow, as a typed reading would be asked about
// (a drop that looks like the meter going round is asked about too). It is
// judged against the latest reading before its day, of the stored ones and
// of the one on the line before it in the file for that display; displays
// the file creates are not judged.
//
// The file is read a line at a time, twice: first for how it writes its
// numbers, then to check each line by that; a line the sheet cannot take
// (CsvSheet) refuses the file. Only a regular file is read: a FIFO or a device is
// refused without waiting on it. Every outcome tells how the header's columns
// were understood and the first readings as they would be stored; preview()
// checks the file and stores nothing whatever it finds.
//
// A file is stored whole or not at all: every line is checked first, and any
// refused line (a bad date or number, an unknown meter, a value that differs
// from the one stored or written earlier in the file for that display and
// day) leaves the database as it was. A reading stored already, or repeated
// in the file, is skipped. The readings are stored in one transaction with
// their reckonings, marked as imported, by the same code that stores the
// portal's pages; the import is remembered with them (ImportLog), so that it
// can be taken back.
class CsvImport {
    Q_DECLARE_TR_FUNCTIONS(CsvImport)

public:
    struct Refusal {
        int line = 0; // 0: the file as a whole
        QString reason;
    };
    // Something the file would store that needs the user's word first, at
    // the first line that would store it.
    struct Question {
        int line = 0;
        QString text;
    };
    enum class Consent { Ask, Given };
    // A reading as it would be stored, for the user to see before.
    struct FirstReading {
        int line = 0;
        QString address;
        QString meterNumber;
        QString display; // its number and type
        QDate day;
        QString reading;
    };
    // A stored display, for the user to choose for a column.
    struct KnownRegister {
        QString address;
        QString meterNumber;
        QString displayNumber;
        QString displayType;
    };
    static constexpr size_t kFirstReadings = 10;
    struct Outcome {
        int lines = 0;         // lines of readings in the file
        int newReadings = 0;   // readings the file would add
        int added = 0;         // readings stored
        int alreadyStored = 0; // lines stored before, or repeated in the file
        std::vector<Refusal> refused;
        std::vector<Question> questions;
        // Nothing was stored: the questions wait for the user's word.
        bool waitsForWord = false;
        // Nothing was stored: the file was only checked (preview()).
        bool checkedOnly = false;
        // How the header was understood; empty when there is none.
        std::vector<CsvLayout::Column> columns;
        // The first readings the file would add, at most kFirstReadings.
        std::vector<FirstReading> firstReadings;
        // The stored displays; only from preview().
        std::vector<KnownRegister> knownRegisters;

        bool stored() const { return refused.empty() && !waitsForWord && !checkedOnly; }
    };
    // How far storing has come.
    using Progress = std::function<void(int done, int total)>;

    explicit CsvImport(Database& database, Consent consent = Consent::Ask)
        : m_database(database), m_consent(consent) {}

    // The registers the user chose for columns the header names none of.
    void chooseRegisters(const CsvLayout::Choices& choices) { m_choices = choices; }
    // Checks the file as importFile() does, and stores nothing.
    Outcome preview(const QString& path);

    // Raises DatabaseError when the database fails; nothing is stored then.
    // Reads only a regular file, a line at a time.
    Outcome importFile(const QString& path, const Progress& progress = {});
    Outcome importBytes(const QByteArray& bytes, const Progress& progress = {});
    // The device is open for reading.
    Outcome importFrom(QIODevice& device, const Progress& progress = {});

private:
    using Entry = CsvLayout::Entry;
    struct StoredDisplay {
        int id = 0;
        QString number;
        QString type;
    };
    // A line checked: where its reading goes.
    struct Target {
        QString address;
        QString meterNumber;
        std::optional<int> meterId;
        DisplayLine display;
        std::optional<int> displayId;
    };

    // A line checked, held until the whole file is: its target (an index
    // into the targets met), its day, and where its reading's text stands in
    // the texts held. Small, so that a file of a million lines is held in
    // tens of megabytes.
    struct HeldReading {
        qint32 target = 0;
        qint32 line = 0;
        qint32 day = 0; // Julian day
        quint32 textAt = 0;
        quint16 textLength = 0;
    };
    struct Held {
        std::vector<Target> targets;
        QHash<QString, qint32> targetOf; // by the display's key
        std::vector<HeldReading> readings;
        QString texts;
        QHash<qint64, qint32> readingOf; // by target and day: the first line's reading

        QString textOf(const HeldReading& reading) const {
            return texts.mid(reading.textAt, reading.textLength);
        }
    };

    static std::optional<QDate> dateOf(QStringView text);
    // The first pass: the header's columns, how the file writes its numbers,
    // and how much the lines will take when held (reserved at once, so that
    // a long file is never held twice while its room grows); false, with the
    // refusal, when the file cannot be read so.
    bool readHeaderAndNumbers(QIODevice& device, NumberConvention& numbers, Held& held,
                              Outcome& outcome);
    static bool refuseUnreadable(const CsvSheet& sheet, Outcome& outcome);
    bool readHeader(const CsvSheet::Row& header, Outcome& outcome);
    void checkLines(CsvSheet& sheet, const NumberConvention& numbers, Held& held, Outcome& outcome);
    void checkRow(const CsvSheet::Row& row, const QDate& today, const NumberConvention& numbers,
                  Held& held, Outcome& outcome);
    // The reading's stored form; nothing, with the refusal, when it is no number.
    static std::optional<QString> readingOf(const Entry& entry, const NumberConvention& numbers,
                                            QString& refusal);
    // False when the display holds a reading on the day already: the same
    // one (skipped) or another (refused).
    bool checkStored(const Target& target, const QDate& day, const QString& reading, int line,
                     Outcome& outcome);
    void hold(Target target, int line, const QDate& day, const QString& reading, Held& held,
              Outcome& outcome);
    // A display of a stored meter that the file would create, asked about once.
    void askAboutNewDisplay(const Target& target, int line);
    std::vector<KnownRegister> knownRegisters();
    void storeHeld(Held& held, const Progress& progress, Outcome& outcome);
    std::optional<Target> targetOf(const Entry& entry, int line, QString& refusal);
    std::optional<Target> meterOf(const Entry& entry, int line, QString& refusal);
    // Without a point column: the one stored meter of that number.
    std::optional<Target> storedMeterOf(Target target, QString& refusal) const;
    // A point and a meter the file would create, asked about once each.
    PointDirectory::Point plannedPoint(const QString& address, int line);
    void planMeter(const PointDirectory::Point& point, const QString& meterNumber, int line);
    // What a stored display's readings in the file are judged by: its record
    // (read once, as reading it passes over the meter's reckonings), its
    // stored readings by day, and its reading on the file's line before.
    struct DisplayJudge {
        ReadingCheck::Record record;
        std::vector<std::pair<qint64, qint64>> stored; // Julian day and reading, by day
        std::optional<std::pair<qint64, qint64>> lastInFile;
    };
    DisplayJudge& judgeOf(int displayId);
    // Asks about a reading of a stored display that looks like a typing error.
    void judgeReading(const Target& target, int line, const QDate& day, const QString& reading);
    void findDisplay(Target& target, const Entry& entry);
    const std::vector<StoredDisplay>& displaysOf(int meterId);
    const QHash<qint64, QStringList>& readingsOf(int displayId);
    Database& m_database;
    // The file read, as the import is remembered (ImportLog).
    QString m_file;
    Consent m_consent;
    bool m_checkOnly = false;
    CsvLayout::Choices m_choices;
    std::optional<CsvLayout> m_layout;
    // The entries of the line being read, kept for their room.
    std::vector<Entry> m_entries;
    // The stored points and meters, and those the file would create, with
    // ids below zero.
    std::optional<PointDirectory> m_directory;
    int m_lastPlannedId = 0;
    std::vector<Question> m_questions;
    QHash<int, std::vector<StoredDisplay>> m_displays;
    QHash<int, DisplayJudge> m_judges;
    // By display and day: the stored readings, without blanks around them.
    QHash<int, QHash<qint64, QStringList>> m_readings;
};
