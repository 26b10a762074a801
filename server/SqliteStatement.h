#pragma once
// The server stores' SQLite helpers: a prepared statement (bound values
// only, never text put into the SQL) and a write transaction that holds the
// store's lock and rolls back unless committed.
#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Korv::Server {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("SQL prepare failed: ") + sqlite3_errmsg(db));
    }
    ~SqliteStatement() { sqlite3_finalize(stmt_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    SqliteStatement& Bind(int index, std::int64_t value) {
        Check(sqlite3_bind_int64(stmt_, index, value));
        return *this;
    }
    // Bytes as they are (a file), not as text.
    SqliteStatement& BindBlob(int index, const std::string& bytes) {
        Check(sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
        return *this;
    }
    SqliteStatement& BindNull(int index) {
        Check(sqlite3_bind_null(stmt_, index));
        return *this;
    }
    // True while a row is there.
    bool Step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("SQL step failed: ") + sqlite3_errmsg(db_));
    }
    // Runs a statement that gives no rows; answers whether it changed one.
    bool Run() {
        Step();
        return sqlite3_changes(db_) > 0;
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, column)) : "";
    }

    std::string Blob(int column) const {
        const void* data = sqlite3_column_blob(stmt_, column);
        return data ? std::string(static_cast<const char*>(data), sqlite3_column_bytes(stmt_, column)) : "";
    }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) throw std::runtime_error(std::string("SQL bind failed: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Holds the store's lock and one write transaction; rolled back unless
// committed (an exception leaves nothing half-written).
class SqliteTransaction {
public:
    SqliteTransaction(std::mutex& mutex, sqlite3* db) : lock_(mutex), db_(db) { Exec("BEGIN IMMEDIATE"); }
    ~SqliteTransaction() {
        if (!committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        Exec("COMMIT");
        committed_ = true;
    }
    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string text = error ? error : "unknown";
            sqlite3_free(error);
            throw std::runtime_error("SQL failed: " + text);
        }
    }

private:
    std::lock_guard<std::mutex> lock_;
    sqlite3* db_;
    bool committed_ = false;
};

// Opens (creating when missing) a database file the way every store keeps
// one: write-ahead log, full syncs, foreign keys; throws when it cannot.
sqlite3* OpenStoreDatabase(const std::string& path);
// The same, with the tables of `schema` made where they are missing; the
// database is closed again when that fails.
sqlite3* OpenStoreDatabase(const std::string& path, const char* schema);

}  // namespace Korv::Server
