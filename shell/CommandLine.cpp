#include "CommandLine.h"

#include "Translators.h"
#include "store/Settings.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QTextStream>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

using Command = ChosenCommand::Command;
using Kind = CommandLineProblem::Kind;

enum class Role {
    Question,    // answered at once: the help or the version
    Verbose,     // Qt and the browser engine may speak on stderr
    Command,     // starts a command without a window
    Separator,   // the export's field separator
    Consent,     // the import's --yes
    NewDatabase, // the import's --create-database
    Qt           // QApplication's own, taken out of the arguments by it
};

bool goesWithACommand(Role role) {
    return role == Role::Separator || role == Role::Consent || role == Role::NewDatabase;
}

struct Declared {
    const char* name;
    Role role;
    Command command;         // asked, started, or the one it goes with
    bool takesValue;         // as the next argument, or joined by '='
    const char* valueName;   // for the help and the messages, translated
    const char* description; // for the help, translated; none: Qt describes it
};

// Every option of the program, each once. Written with one dash or two.
// clang-format off
constexpr Declared kOptions[] = {
    {"h", Role::Question, Command::Help, false, nullptr, nullptr},
    {"help", Role::Question, Command::Help, false, nullptr, nullptr},
    {"help-all", Role::Question, Command::HelpAll, false, nullptr, nullptr},
    {"v", Role::Question, Command::Version, false, nullptr, nullptr},
    {"version", Role::Question, Command::Version, false, nullptr, nullptr},
    {"verbose", Role::Verbose, Command::Window, false, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Kirjutab standardveaväljundisse ka Qt ja brauserimootori "
                                      "enda teated, mida vaikimisi ei näidata.")},
    {"export-csv", Role::Command, Command::ExportCsv, true, QT_TRANSLATE_NOOP("CommandLine", "kaust"),
     QT_TRANSLATE_NOOP("CommandLine",
        "Kirjutab kausta <kaust> failid readings.csv, reckonings.csv, months.csv ja "
        "household.csv ning lõpetab, ilma aknata. Andmebaasi ainult loetakse.")},
    {"csv-separator", Role::Separator, Command::ExportCsv, true,
     QT_TRANSLATE_NOOP("CommandLine", "eraldaja"),
     QT_TRANSLATE_NOOP("CommandLine",
        "Koos --export-csv: väljade eraldaja, üks märk või \"tab\" (vaikimisi ';', kui "
        "kümnendmärk on koma, muidu ',').")},
    {"backup", Role::Command, Command::Backup, true, QT_TRANSLATE_NOOP("CommandLine", "fail"),
     QT_TRANSLATE_NOOP("CommandLine",
        "Teeb andmebaasist varukoopia faili <fail>, kontrollib seda ja lõpetab, ilma "
        "aknata.")},
    {"restore", Role::Command, Command::Restore, true, QT_TRANSLATE_NOOP("CommandLine", "fail"),
     QT_TRANSLATE_NOOP("CommandLine",
        "Taastab andmebaasi varukoopiast <fail> ja lõpetab, ilma aknata. Senine andmebaas "
        "jääb alles nimega voltiva.fdb.before-restore-<kuupäev>.")},
    {"import-csv", Role::Command, Command::ImportCsv, true, QT_TRANSLATE_NOOP("CommandLine", "fail"),
     QT_TRANSLATE_NOOP("CommandLine",
        "Loeb failist <fail> näidud andmebaasi (kas kõik või mitte ühtegi) ja lõpetab, "
        "ilma aknata. Puuduva kohaliku andmebaasi loob.")},
    {"yes", Role::Consent, Command::ImportCsv, false, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
        "Koos --import-csv: lubab luua tarbimiskohad ja arvestid, mida andmebaasis veel ei "
        "ole. Ilma selleta need loetletakse ja midagi ei salvestata.")},
    {"create-database", Role::NewDatabase, Command::ImportCsv, false, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
        "Koos --import-csv: loob serveris uue tühja andmebaasi, kui serveris seda ei ole. "
        "Ilma selleta keeldub import, sest puuduv andmebaas võib olla ajutiselt "
        "kättesaamatu.")},
};

// The options QApplication and its platform plugin take out of the arguments,
// a value as the next argument (-style=VALUE too); X11 also takes -display,
// -geometry, -title, -icon, -name, -visual, -nograb and -dograb. The line is
// read before QApplication exists, so these must be known here too.
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "session",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "style", "stylesheet", "qmljsdebugger",
    "display", "geometry", "title", "icon", "name", "visual"};
constexpr const char* kQtFlags[] = {
    "reverse", "widgetcount", "testability", "qdevel", "qdebug", "nograb", "dograb"};
// clang-format on

QString translated(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

std::optional<Declared> declarationOf(const QString& name) {
    for (const Declared& option : kOptions) {
        if (name == QLatin1String(option.name))
            return option;
    }
    for (const char* qtOption : kQtOptionsWithValue) {
        if (name == QLatin1String(qtOption))
            return Declared{qtOption, Role::Qt, Command::Window, true, nullptr, nullptr};
    }
    for (const char* qtOption : kQtFlags) {
        if (name == QLatin1String(qtOption))
            return Declared{qtOption, Role::Qt, Command::Window, false, nullptr, nullptr};
    }
    return std::nullopt;
}

QString optionStarting(Command command) {
    for (const Declared& option : kOptions) {
        if (option.role == Role::Command && option.command == command)
            return QStringLiteral("--") + QLatin1String(option.name);
    }
    return {};
}

// "-" alone is a value (a separator, say), not an option.
bool looksLikeOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

// An option as written: "--backup=a.fbk", "-platform".
struct Written {
    QString option; // before any '='
    QString name;   // without its dashes
    std::optional<QString> value;
};

Written split(const QString& argument) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    Written written;
    written.option = equals < 0 ? argument : argument.left(equals);
    if (equals >= 0)
        written.value = argument.mid(equals + 1);
    written.name = written.option.mid(written.option.startsWith(QLatin1String("--")) ? 2 : 1);
    return written;
}

// What keeps an option from being read, if anything.
CommandLineProblem problemOf(const Written& written, const std::optional<Declared>& declared) {
    constexpr int unreadable = CommandLine::kUnreadable;
    if (!declared)
        return {Kind::UnknownOption, written.option, written.name, QString(), unreadable};
    if (declared->takesValue && written.value.value_or(QString()).isEmpty())
        return {Kind::MissingValue, written.option, written.name, QString(), unreadable};
    if (!declared->takesValue && written.value)
        return {Kind::UnexpectedValue, written.option, written.name, *written.value, unreadable};
    return {};
}

// An option of a command, or one that goes with a command, as given.
struct Given {
    Declared declared;
    QString option;
    QString value;
};

ChosenCommand wrong(ChosenCommand chosen, Kind kind, const QString& option, const QString& detail,
                    int exitCode) {
    chosen.command = Command::Wrong;
    chosen.problem = {kind, option, QString(), detail, exitCode};
    return chosen;
}

std::optional<QChar> separatorOf(const QString& text) {
    if (text.compare(QLatin1String("tab"), Qt::CaseInsensitive) == 0)
        return QLatin1Char('\t');
    if (text.size() != 1 || text == QLatin1String("\"") || text == QLatin1String("\n") ||
        text == QLatin1String("\r"))
        return std::nullopt;
    return text.front();
}

// The command the options ask for, with what goes with it; the window when
// they ask for none.
ChosenCommand chooseFrom(ChosenCommand chosen, const std::vector<Given>& given,
                         const QStringList& words) {
    constexpr int wrongLine = CommandLine::kWrongForCommand;
    for (auto option = given.begin(); option != given.end(); ++option) {
        const auto same = [&option](const Given& other) {
            return QLatin1String(other.declared.name) == QLatin1String(option->declared.name);
        };
        if (option->declared.takesValue && std::any_of(given.begin(), option, same))
            return wrong(chosen, Kind::RepeatedOption, option->option, QString(), wrongLine);
    }
    const Given* command = nullptr;
    for (const Given& option : given) {
        if (option.declared.role != Role::Command)
            continue;
        if (command != nullptr)
            return wrong(chosen, Kind::TwoCommands, command->option, option.option, wrongLine);
        command = &option;
    }
    for (const Given& option : given) {
        if (goesWithACommand(option.declared.role) &&
            (command == nullptr || command->declared.command != option.declared.command))
            return wrong(chosen, Kind::WithoutItsCommand, option.option,
                         optionStarting(option.declared.command), wrongLine);
    }
    if (!words.isEmpty())
        return wrong(chosen, Kind::ExtraArgument, words.first(), QString(),
                     given.empty() ? CommandLine::kUnreadable : wrongLine);
    if (command == nullptr)
        return chosen;

    chosen.command = command->declared.command;
    chosen.target = command->value;
    for (const Given& option : given) {
        if (option.declared.role == Role::Separator) {
            chosen.separator = separatorOf(option.value);
            if (!chosen.separator)
                return wrong(chosen, Kind::WrongSeparator, option.option, option.value, wrongLine);
        }
        chosen.consentGiven = chosen.consentGiven || option.declared.role == Role::Consent;
        chosen.createDatabase = chosen.createDatabase || option.declared.role == Role::NewDatabase;
    }
    return chosen;
}

} // namespace

ChosenCommand CommandLine::read(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return read(arguments);
}

// The questions are answered whatever else the line holds; otherwise the first
// option that cannot be read is said, and only then what a command cannot run
// with.
ChosenCommand CommandLine::read(const QStringList& arguments) {
    ChosenCommand chosen;
    std::vector<Command> asked;
    CommandLineProblem unreadable;
    std::vector<Given> given;
    QStringList words;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!looksLikeOption(arguments.at(i))) {
            words << arguments.at(i);
            continue;
        }
        Written written = split(arguments.at(i));
        const std::optional<Declared> declared = declarationOf(written.name);
        // A following option is no value: "--backup --verbose" lacks its file.
        if (declared && declared->takesValue && !written.value && i + 1 < arguments.size() &&
            !looksLikeOption(arguments.at(i + 1)))
            written.value = arguments.at(++i);
        const CommandLineProblem problem = problemOf(written, declared);
        if (problem.kind != Kind::None) {
            if (unreadable.kind == Kind::None)
                unreadable = problem;
            continue;
        }
        if (declared->role == Role::Question)
            asked.push_back(declared->command);
        else if (declared->role == Role::Verbose)
            chosen.verbose = true;
        else if (declared->role != Role::Qt)
            given.push_back({*declared, written.option, written.value.value_or(QString())});
    }
    // --help-all says more than --help; --version was always answered first.
    for (const Command question : {Command::HelpAll, Command::Version, Command::Help}) {
        if (std::find(asked.begin(), asked.end(), question) != asked.end()) {
            chosen.command = question;
            return chosen;
        }
    }
    if (unreadable.kind != Kind::None) {
        chosen.command = Command::Wrong;
        chosen.problem = unreadable;
        return chosen;
    }
    return chooseFrom(chosen, given, words);
}

QString CommandLine::describe(const CommandLineProblem& problem) {
    switch (problem.kind) {
    case Kind::UnknownOption:
        return tr("tundmatu võti „%1“").arg(problem.option);
    case Kind::MissingValue: {
        const std::optional<Declared> declared = declarationOf(problem.name);
        if (declared && declared->valueName != nullptr)
            return tr("võtmel %1 puudub väärtus: %2")
                .arg(problem.option, translated(declared->valueName));
        return tr("võtmel %1 puudub väärtus").arg(problem.option);
    }
    case Kind::UnexpectedValue:
        return tr("võti %1 ei võta väärtust, anti „%2“").arg(problem.option, problem.detail);
    case Kind::RepeatedOption:
        return tr("võti %1 on antud mitu korda").arg(problem.option);
    case Kind::TwoCommands:
        return tr("%1 ja %2 on kaks eri käsku: anna korraga üks")
            .arg(problem.option, problem.detail);
    case Kind::WithoutItsCommand:
        return tr("võti %1 käib ainult koos võtmega %2").arg(problem.option, problem.detail);
    case Kind::ExtraArgument:
        return tr("üleliigne argument „%1“").arg(problem.option);
    case Kind::WrongSeparator:
        return tr("võtme %1 väärtus „%2“ ei sobi: eraldaja peab olema üks märk (mitte jutumärk ega "
                  "reavahetus) või sõna tab")
            .arg(problem.option, problem.detail);
    case Kind::None:
        break;
    }
    return {};
}

// The message is worded in the user's language; a core application holds the
// translations and needs no display.
int CommandLine::refuse(const ChosenCommand& chosen, int& argc, char** argv) {
    const QCoreApplication core(argc, argv);
    const Translators translators(Translators::chosen(Settings()));
    QTextStream(stderr) << QCoreApplication::applicationName() << QStringLiteral(": ")
                        << describe(chosen.problem) << Qt::endl
                        << tr("Võimalikud võtmed loetleb voltiva --help.") << Qt::endl;
    return chosen.problem.exitCode;
}

int CommandLine::answer(const ChosenCommand& chosen, int& argc, char** argv) {
    if (chosen.command == Command::HelpAll)
        return answerWithQtOptions(argc, argv);
    // A core application is enough to answer, and it needs no display; the
    // help names the program as it was called.
    const QCoreApplication core(argc, argv);
    QTextStream out(stdout);
    if (chosen.command == Command::Version) {
        out << QCoreApplication::applicationName() << QLatin1Char(' ')
            << QCoreApplication::applicationVersion() << Qt::endl;
        return 0;
    }
    const Translators translators(Translators::chosen(Settings()));
    QCommandLineParser help;
    describeOptions(help);
    out << help.helpText();
    return 0;
}

void CommandLine::describeOptions(QCommandLineParser& parser) {
    parser.addHelpOption();
    parser.addVersionOption();
    parser.setApplicationDescription(
        tr("Voltiva hoiab kodu elektritarbimise ajalugu: see loeb elektrimüüja iseteeninduse\n"
           "lepingute ja näitude lehekülge, mis on avatud Voltiva enda brauseris, ja salvestab\n"
           "need kohalikku andmebaasi."));
    for (const Declared& option : kOptions) {
        if (option.description == nullptr)
            continue;
        parser.addOption(QCommandLineOption(
            QLatin1String(option.name), translated(option.description),
            option.valueName != nullptr ? translated(option.valueName) : QString()));
    }
}

// Qt lists its own options only when asked by its application object, which
// needs a platform: one that needs no display, given last so that it wins
// over any -platform before it. Qt's parser prints the help and ends the
// program.
int CommandLine::answerWithQtOptions(int& argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char platform[] = "minimal";
    arguments.push_back(platformOption);
    arguments.push_back(platform);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    const QApplication application(count, arguments.data());
    const Translators translators(Translators::chosen(Settings()));
    QCommandLineParser answer;
    describeOptions(answer);
    answer.process(
        QStringList{QCoreApplication::arguments().constFirst(), QStringLiteral("--help-all")});
    return 0;
}
