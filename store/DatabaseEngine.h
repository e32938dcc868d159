#pragma once

// The database client library's part in the life of the process. The library
// catches SIGINT and SIGTERM itself and, on its own thread, shuts the engine
// down and unloads it while the program is still ending on the same signal,
// which can crash the exit. While this object lives the program is the one
// owner of those signals: the library's own shutdown on a signal is declined,
// and the engine is shut down in order when the object goes, after every
// connection has been closed. Make one in main(), before the database.
class DatabaseEngine {
public:
    DatabaseEngine();
    ~DatabaseEngine();
    DatabaseEngine(const DatabaseEngine&) = delete;
    DatabaseEngine& operator=(const DatabaseEngine&) = delete;
};
