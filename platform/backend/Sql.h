/*
 * Wraps SQLite statements and transactions so that leaving a scope releases them. A Stmt is
 * prepared, bound through chained calls and then stepped with Row for reads or Run for writes;
 * columns may be read only after Row returned true. Parameters count from 1, columns from 0.
 */
#pragma once
#include <cstdint>
#include <string>

#include <sqlite3.h>

namespace platform::backend {

/// One prepared statement, finalised on scope exit.
class Stmt {
public:
    // A failed prepare leaves stmt null; Row and Run then return false, and finalising null does
    // nothing.
    Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Stmt() { sqlite3_finalize(stmt); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    Stmt& Bind(int i, std::int64_t v) {
        sqlite3_bind_int64(stmt, i, v);
        return *this;
    }
    Stmt& Bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be bound.
        sqlite3_bind_text(stmt, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& BindNull(int i) {
        sqlite3_bind_null(stmt, i);
        return *this;
    }
    // False means either no more rows or an error; the two are not told apart.
    bool Row() { return stmt && sqlite3_step(stmt) == SQLITE_ROW; }
    bool Run() {
        if (!stmt) return false;
        const int rc = sqlite3_step(stmt);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }
    std::int64_t Int(int col) { return sqlite3_column_int64(stmt, col); }
    bool IsNull(int col) { return sqlite3_column_type(stmt, col) == SQLITE_NULL; }
    std::string Text(int col) {
        // SQL NULL becomes an empty string, so callers that must tell them apart ask IsNull first.
        const auto* t = sqlite3_column_text(stmt, col);
        return t ? reinterpret_cast<const char*>(t) : "";
    }

private:
    sqlite3_stmt* stmt = nullptr;
};

/// BEGIN IMMEDIATE ... COMMIT; rolls back unless committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : db(db) { sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }
    ~Transaction() {
        if (!done) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    bool Commit() {
        // A failed commit leaves done false, and the destructor then rolls back.
        done = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        return done;
    }

private:
    sqlite3* db;
    bool done = false;
};

}  // namespace platform::backend
