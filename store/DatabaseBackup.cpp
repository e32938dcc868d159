#include "DatabaseBackup.h"

#include "DatabaseConnection.h"
#include "DatabaseError.h"
#include "EngineStatus.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <ibase.h>

namespace {

// The engine's numbers are little-endian, whatever the machine.
void appendWord(QByteArray& block, quint16 value) {
    block.append(static_cast<char>(value & 0xFF));
    block.append(static_cast<char>((value >> 8) & 0xFF));
}

void appendNumber(QByteArray& block, quint32 value) {
    for (int shift = 0; shift < 32; shift += 8)
        block.append(static_cast<char>((value >> shift) & 0xFF));
}

// A file the engine could not write for want of room or rights is said as
// such; any other failure is the engine's.
[[noreturn]] void raise(const QString& what, const EngineStatus& status) {
    throw DatabaseError(what + status.message(), status.isUnwritableFile()
                                                     ? DatabaseError::Kind::Unwritable
                                                     : DatabaseError::Kind::Failure);
}

void refuseWhenStopped(const StopRequest& stop, const QString& what) {
    if (stop.requested())
        throw DatabaseError(what + QStringLiteral("the program is ending; the work was stopped."),
                            DatabaseError::Kind::Stopped);
}

// A service attachment, detached when it goes. A service still working then
// goes on alone until it ends or the engine is shut down.
class ServiceHandle {
public:
    ServiceHandle(const QByteArray& name, const QByteArray& block) {
        EngineStatus status;
        if (isc_service_attach(status.vector(), static_cast<unsigned short>(name.size()),
                               name.constData(), &m_handle,
                               static_cast<unsigned short>(block.size()), block.constData()))
            throw DatabaseError(QStringLiteral("Cannot reach the database engine's service "
                                               "manager: ") +
                                status.message());
    }
    ~ServiceHandle() {
        EngineStatus status;
        isc_service_detach(status.vector(), &m_handle);
    }
    ServiceHandle(const ServiceHandle&) = delete;
    ServiceHandle& operator=(const ServiceHandle&) = delete;

    void start(const QByteArray& request, const QString& what) {
        EngineStatus status;
        if (isc_service_start(status.vector(), &m_handle, nullptr,
                              static_cast<unsigned short>(request.size()), request.constData()))
            raise(what, status);
    }

    // One answer of the service to the items asked, given at the latest after
    // a second, so that a request to stop is seen while the service works on
    // without a word; raises what the service failed with.
    QByteArray query(const QByteArray& send, const QByteArray& items, const QString& what) {
        QByteArray sent = send;
        sent.append(static_cast<char>(isc_info_svc_timeout));
        appendWord(sent, sizeof kAnswerWithinSeconds);
        appendNumber(sent, kAnswerWithinSeconds);
        QByteArray answer(kAnswerSize, '\0');
        EngineStatus status;
        if (isc_service_query(status.vector(), &m_handle, nullptr,
                              static_cast<unsigned short>(sent.size()), sent.constData(),
                              static_cast<unsigned short>(items.size()), items.constData(),
                              static_cast<unsigned short>(answer.size()), answer.data()))
            raise(what, status);
        return answer;
    }

    static constexpr int kAnswerSize = 32000;
    static constexpr quint32 kAnswerWithinSeconds = 1;

private:
    isc_svc_handle m_handle = 0;
};

void addByteText(QByteArray& block, char tag, const QByteArray& value) {
    if (value.size() > 255)
        throw DatabaseError(QStringLiteral("A database setting is longer than 255 bytes"));
    block.append(tag);
    block.append(static_cast<char>(value.size()));
    block.append(value);
}

void addWordText(QByteArray& block, char tag, const QByteArray& value) {
    block.append(tag);
    appendWord(block, static_cast<quint16>(value.size()));
    block.append(value);
}

void addNumber(QByteArray& block, char tag, quint32 value) {
    block.append(tag);
    appendNumber(block, value);
}

quint16 wordAt(const QByteArray& data, qsizetype at) {
    return static_cast<quint16>(static_cast<quint8>(data[at]) |
                                (static_cast<quint8>(data[at + 1]) << 8));
}

// The server's name of its service manager, beside the database's path:
// "host/port:path" gives "host/port:service_mgr" and "path".
std::pair<QByteArray, QByteArray> serviceAndPath(const QString& location) {
    qsizetype colon = location.indexOf(QLatin1Char(':'));
    if (location.startsWith(QLatin1Char('['))) {
        const qsizetype closing = location.indexOf(QLatin1Char(']'));
        colon = location.indexOf(QLatin1Char(':'), closing);
    }
    return {location.left(colon).toUtf8() + ":service_mgr", location.mid(colon + 1).toUtf8()};
}

// What one answer of the service said.
struct ServiceAnswer {
    quint32 wanted = 0; // bytes of standard input the service asks for
    QList<QByteArray> lines;
    bool notReady = false;
    bool timedOut = false; // the service said nothing within the time asked
};

ServiceAnswer parse(const QByteArray& answer) {
    ServiceAnswer said;
    qsizetype at = 0;
    while (at < answer.size()) {
        const char item = answer[at++];
        if (item == static_cast<char>(isc_info_svc_stdin)) {
            said.wanted = static_cast<quint32>(wordAt(answer, at)) |
                          (static_cast<quint32>(wordAt(answer, at + 2)) << 16);
            at += 4;
        } else if (item == static_cast<char>(isc_info_svc_line)) {
            const quint16 length = wordAt(answer, at);
            said.lines << answer.mid(at + 2, length);
            at += 2 + length;
        } else if (item == static_cast<char>(isc_info_data_not_ready)) {
            said.notReady = true;
        } else if (item == static_cast<char>(isc_info_svc_timeout)) {
            said.timedOut = true;
        } else if (item == static_cast<char>(isc_info_truncated)) {
            continue;
        } else {
            break; // isc_info_end
        }
    }
    return said;
}

// Waits for the service to end, reading the lines it writes, if any. A
// failure raises from the query; a request to stop raises a stop.
void waitForEnd(ServiceHandle& service, const StopRequest& stop, const QString& what) {
    const QByteArray items(1, static_cast<char>(isc_info_svc_line));
    for (;;) {
        refuseWhenStopped(stop, what);
        const ServiceAnswer said = parse(service.query({}, items, what));
        const bool wroteSomething =
            std::any_of(said.lines.cbegin(), said.lines.cend(),
                        [](const QByteArray& line) { return !line.isEmpty(); });
        if (!wroteSomething && !said.notReady && !said.timedOut)
            return;
    }
}

// Answers the service's requests for standard input from the file until the
// service has written its last line. The last lines it wrote go with a
// failure, which the query raises.
void feedUntilEnd(ServiceHandle& service, QFile& input, qint64 length, const StopRequest& stop,
                  const QString& what) {
    QByteArray items;
    items.append(static_cast<char>(isc_info_svc_stdin));
    items.append(static_cast<char>(isc_info_svc_line));
    constexpr qint64 kMostPerCall = 30000;
    quint32 wanted = 0;
    QList<QByteArray> recent;
    QByteArray failure;
    for (;;) {
        refuseWhenStopped(stop, what);
        QByteArray send;
        if (wanted > 0) {
            const qint64 left = std::max<qint64>(length - input.pos(), 0);
            const QByteArray chunk = input.read(std::min<qint64>({wanted, kMostPerCall, left}));
            addWordText(send, isc_info_svc_line, chunk);
        }
        ServiceAnswer said;
        try {
            said = parse(service.query(send, items, what));
        } catch (const DatabaseError& error) {
            throw DatabaseError(error.message() + QLatin1Char('\n') +
                                    QString::fromUtf8(recent.join('\n')),
                                error.kind());
        }
        wanted = said.wanted;
        bool wroteSomething = false;
        for (const QByteArray& line : said.lines) {
            if (line.isEmpty())
                continue;
            wroteSomething = true;
            recent << line;
            if (recent.size() > 5)
                recent.removeFirst();
            // The service's own failure, with its reason, follows from the query.
            if (line.contains("ERROR:") && failure.isEmpty())
                failure = line;
        }
        if (!wroteSomething && wanted == 0 && !said.notReady && !said.timedOut && send.isEmpty())
            break;
    }
    if (!failure.isEmpty())
        throw DatabaseError(what + QString::fromUtf8(failure));
}

} // namespace

DatabaseBackup::DatabaseBackup(QString user, QString password, StopRequest stop)
    : m_user(std::move(user)), m_password(std::move(password)), m_stop(std::move(stop)) {}

QByteArray DatabaseBackup::attachBlock(bool remote) const {
    QByteArray block;
    block.append(static_cast<char>(isc_spb_version));
    block.append(static_cast<char>(isc_spb_current_version));
    addByteText(block, isc_spb_user_name, m_user.toUtf8());
    addByteText(block, isc_spb_password, m_password.toUtf8());
    // The embedded engine for a local file; the server alone for a location.
    addByteText(block, isc_spb_config,
                remote ? QByteArray("Providers = Remote") : QByteArray("Providers = Engine12"));
    return block;
}

void DatabaseBackup::backUpFile(const QString& database, const QString& backupFile) const {
    DatabaseConnection::prepareEngine();
    const QString what =
        QStringLiteral("Cannot back up \"%1\" into \"%2\": ").arg(database, backupFile);
    ServiceHandle service("service_mgr", attachBlock(false));
    QByteArray request(1, static_cast<char>(isc_action_svc_backup));
    addWordText(request, isc_spb_dbname, QFile::encodeName(database));
    addWordText(request, isc_spb_bkp_file, QFile::encodeName(backupFile));
    service.start(request, what);
    waitForEnd(service, m_stop, what);
}

// The server writes the backup to its standard output, which the service
// manager hands over a buffer at a time.
void DatabaseBackup::backUpServer(const QString& location, const QString& backupFile) const {
    const QString what =
        QStringLiteral("Cannot back up \"%1\" into \"%2\": ").arg(location, backupFile);
    QFile file(backupFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw DatabaseError(what + file.errorString(), DatabaseError::Kind::Unwritable);
    const auto [serviceName, path] = serviceAndPath(location);
    ServiceHandle service(serviceName, attachBlock(true));
    QByteArray request(1, static_cast<char>(isc_action_svc_backup));
    addWordText(request, isc_spb_dbname, path);
    addWordText(request, isc_spb_bkp_file, "stdout");
    service.start(request, what);
    const QByteArray items(1, static_cast<char>(isc_info_svc_to_eof));
    for (;;) {
        refuseWhenStopped(m_stop, what);
        const QByteArray answer = service.query({}, items, what);
        if (answer[0] != static_cast<char>(isc_info_svc_to_eof))
            throw DatabaseError(what + QStringLiteral("the server sent no backup"));
        const quint16 length = wordAt(answer, 1);
        if (file.write(answer.constData() + 3, length) != length)
            throw DatabaseError(what + file.errorString(), DatabaseError::Kind::Unwritable);
        const char after = answer[3 + length];
        if (after == static_cast<char>(isc_info_end) && length == 0)
            break;
    }
    if (!file.flush())
        throw DatabaseError(what + file.errorString(), DatabaseError::Kind::Unwritable);
}

// The backup is handed to the engine as its standard input, a buffer at a
// time as it asks: a backup that ends too early then fails in the engine,
// where a backup file read by name would have the engine ask on the
// terminal for a next volume and end as if it were complete.
void DatabaseBackup::restoreFile(const QString& backupFile, const QString& database,
                                 Indexes indexes, qint64 length) const {
    DatabaseConnection::prepareEngine();
    const QString what =
        QStringLiteral("Cannot restore \"%1\" into \"%2\": ").arg(backupFile, database);
    QFile input(backupFile);
    if (!input.open(QIODevice::ReadOnly))
        throw DatabaseError(what + input.errorString());
    ServiceHandle service("service_mgr", attachBlock(false));
    QByteArray request(1, static_cast<char>(isc_action_svc_restore));
    addWordText(request, isc_spb_bkp_file, "stdin");
    addWordText(request, isc_spb_dbname, QFile::encodeName(database));
    request.append(static_cast<char>(isc_spb_verbose));
    addNumber(request, isc_spb_options,
              indexes == Indexes::Built ? isc_spb_res_create
                                        : isc_spb_res_create | isc_spb_res_deactivate_idx);
    service.start(request, what);
    feedUntilEnd(service, input, length < 0 ? input.size() : length, m_stop, what);
}
