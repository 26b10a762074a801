/*
 * Opens database files with the settings the stores share, optionally running a schema in a
 * transaction first. The caller owns the returned connection and must close it.
 */
#include "server/SqliteStatement.h"

namespace Korv::Server {

sqlite3* OpenStoreDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // Copied before the close, which frees the handle the message belongs to; a failed open
        // can still leave a handle.
        std::string error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("Cannot open the database " + path + ": " + error);
    }
    sqlite3_busy_timeout(db, 5000);
    // An answered request has reached the disk: the log is synced at every commit.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    return db;
}

sqlite3* OpenStoreDatabase(const std::string& path, const char* schema) {
    sqlite3* db = OpenStoreDatabase(path);
    try {
        std::mutex opening;  // nothing else has the database yet
        SqliteTransaction tx(opening, db);
        tx.Exec(schema);
        tx.Commit();
    } catch (...) {
        // By now tx has left its scope and rolled back, so the connection closes with no
        // transaction open.
        sqlite3_close(db);
        throw;
    }
    return db;
}

}  // namespace Korv::Server
