// Stores fixture pages into the database of the home it runs in, the way the
// program stores a page it is shown, in whatever locale it was started: for
// the tests that compare what the same pages give under other locales.
// Arguments: pairs of a portal address and a fixture page's name. Says
// "stored" on standard output, or what failed.
#include "TestSupport.h"
#include "logbook/PageLog.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = app.arguments().mid(1);
    try {
        const Settings settings;
        Database database(settings);
        database.prepare();
        PageLog log(database);
        for (qsizetype i = 0; i + 1 < arguments.size(); i += 2) {
            const std::optional<PageLog::Outcome> outcome =
                log.store(arguments[i], TestSupport::fixtureText(arguments[i + 1]));
            if (!outcome || outcome->result.failed()) {
                out << "failed: " << arguments[i + 1] << Qt::endl;
                return 1;
            }
        }
    } catch (const std::exception& error) {
        out << "failed: " << error.what() << Qt::endl;
        return 1;
    }
    out << "stored" << Qt::endl;
    return 0;
}
