#include "FixtureServer.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

// Plays the portal with the test fixture pages, so that the program can be
// tried without the real one: the start page at /et/home/start links to the
// agreement page and the meter-reading page. The port is the first argument
// (8080 when none is given).
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const quint16 port = arguments.size() > 1 ? arguments[1].toUShort() : 8080;

    FixtureServer portal;
    const std::pair<const char*, const char*> pages[] = {
        {"/et/home/start", "portal-start.html"},
        {"/et/electricity/agreement", "portal-agreement.html"},
        {"/et/electricity/count", "portal-count.html"},
    };
    for (const auto& [path, file] : pages) {
        if (!portal.setPageFromFile(QString::fromLatin1(path),
                                    TestSupport::fixturePath(QString::fromLatin1(file)))) {
            QTextStream(stderr) << "cannot read "
                                << TestSupport::fixturePath(QString::fromLatin1(file)) << '\n';
            return 1;
        }
    }
    if (!portal.listen(port)) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1:" << port << '\n';
        return 1;
    }
    QTextStream(stdout) << "Portal start page: "
                        << portal.url(QStringLiteral("/et/home/start")).toString() << Qt::endl;
    return QCoreApplication::exec();
}
