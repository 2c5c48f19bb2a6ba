#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace tolltown {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), Damaged(damaged) {}

    bool Damaged;  ///< The file is at fault, rather than the disk.
};

/// An SQLite file. Everything throws DatabaseError on failure.
class Database {
public:
    using Value = std::variant<int, float, std::string>;
    using Row = std::span<const std::optional<Value>>;  ///< None for a null, a blob or a number out of range.

    /// A snapshot reads the file as it lies, without writing anything beside it.
    enum class Access { ReadWrite, Snapshot };

    explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement with `arguments` in the places of its question marks.
    void Run(const char* sql, std::initializer_list<Value> arguments = {}, const std::function<void(Row)>& onRow = {});

    /// Keeps all of `changes`, or none.
    void Transact(const std::function<void()>& changes);

private:
    [[noreturn]] void Fail() const;

    sqlite3* _handle = nullptr;
};

}  // namespace tolltown
