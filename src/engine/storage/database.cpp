/*
 * Wraps an SQLite connection: the constructor opens it, Run prepares, binds, steps and finalizes
 * one statement, and Transact puts the caller's changes between BEGIN and COMMIT. A failed prepare
 * or step goes through Fail, which reads the error that SQLite keeps on the connection, so no
 * other call on the handle may come in between.
 */
#include "engine/storage/database.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "engine/core/text.h"

namespace tolltown {
namespace {

void Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *integer);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, index, *real);
    } else {
        const auto& text = std::get<std::string>(value);
        // SQLITE_STATIC means that SQLite keeps no copy: the text must outlive the statement, as
        // Run's arguments do.
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

std::optional<Database::Value> Column(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_INTEGER) {
        const std::int64_t integer = sqlite3_column_int64(statement, index);
        // An integer such as 3000000000 fits no int and falls through to none, rather than being
        // cut off.
        if (std::in_range<int>(integer)) return static_cast<int>(integer);
    } else if (type == SQLITE_FLOAT) {
        const auto real = static_cast<float>(sqlite3_column_double(statement, index));
        if (std::isfinite(real)) return real;
    } else if (type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return std::string(text, sqlite3_column_bytes(statement, index));
    }
    return std::nullopt;
}

std::string SnapshotAddress(const std::filesystem::path& file) {
    const std::string path = std::filesystem::absolute(file).string();
    // The percent sign goes first, or the one in %3F would be escaped again: a?b becomes a%3Fb.
    // With immutable, SQLite takes no locks and looks for no changes, so the file must stay as it
    // is while open.
    return "file:" + ReplaceAll(ReplaceAll(ReplaceAll(path, "%", "%25"), "?", "%3F"), "#", "%23") + "?immutable=1";
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) {
    const int result =
        access == Access::ReadWrite
            ? sqlite3_open_v2(file.c_str(), &_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            : sqlite3_open_v2(SnapshotAddress(file).c_str(), &_handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (result == SQLITE_OK) return;
    // SQLite may hand out a handle even when opening fails, and the destructor does not run after
    // a throw from here.
    sqlite3_close(_handle);
    throw DatabaseError(sqlite3_errstr(result), false);
}

Database::~Database() {
    sqlite3_close(_handle);
}

void Database::Fail() const {
    // A plain error from statements that are known to be right means that the tables are not ours.
    const int code = sqlite3_errcode(_handle);
    throw DatabaseError(sqlite3_errmsg(_handle),
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

void Database::Run(const char* sql, std::initializer_list<Value> arguments, const std::function<void(Row)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_handle, sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& argument : arguments) Bind(statement, ++index, argument);

    std::vector<std::optional<Value>> row(sqlite3_column_count(statement));
    for (int result; (result = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (result != SQLITE_ROW) Fail();
        for (std::size_t column = 0; column < row.size(); ++column) row[column] = Column(statement, int(column));
        // `row` is filled anew for the next result, so a callback must copy what it wants to keep.
        if (onRow) onRow(row);
    }
}

void Database::Transact(const std::function<void()>& changes) {
    // Takes the write lock at once, not at the first change. SQLite refuses a BEGIN inside a
    // transaction, so Transact cannot be nested.
    Run("BEGIN IMMEDIATE");
    try {
        changes();
        Run("COMMIT");
    } catch (...) {
        // Run could throw here and replace the error being passed on, so this result is ignored.
        sqlite3_exec(_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace tolltown
