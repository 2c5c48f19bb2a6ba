#include "engine/storage/prefs_file.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace tolltown {
namespace {

namespace fs = std::filesystem;

constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";
constexpr const char* StoreValue = "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)";

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

/// The store and the two files that SQLite keeps beside it.
constexpr const char* StoreFileSuffixes[] = {"", "-wal", "-shm"};

/// What stands where a file of the store belongs, when it is something else than a file.
std::optional<std::string> OtherThanAFile(const fs::path& path) {
    std::error_code error;
    switch (fs::status(path, error).type()) {
        case fs::file_type::not_found:
        case fs::file_type::none:
        case fs::file_type::regular: return std::nullopt;
        case fs::file_type::directory: return "a folder";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        case fs::file_type::fifo: return "a pipe";
        case fs::file_type::socket: return "a socket";
        default: return "no file";
    }
}

/// A folder or a device where one of the store's files belongs, which SQLite would report as a failing disk.
std::optional<std::string> SomethingElseThanFiles(const fs::path& store) {
    for (const char* suffix : StoreFileSuffixes) {
        if (auto what = OtherThanAFile(WithSuffix(store, suffix)))
            return fmt::format("{} is {}, not a file", *suffix ? "its journal" : "it", *what);
    }
    return std::nullopt;
}

/// Why a link leads nowhere.
std::string DescribeBrokenLink(const fs::path& link, const std::error_code& error) {
    if (error == std::errc::too_many_symbolic_link_levels) return "it is a link that leads round in a loop";
    if (error) return fmt::format("it is a link that cannot be followed ({})", error.message());
    std::error_code ignored;
    return fmt::format("it is a link to {}, which is not there", fs::read_symlink(link, ignored).string());
}

/// Throws when the file is a database, but not one that a save makes.
void CheckShape(Database& database) {
    std::vector<std::string> columns;
    database.Run("SELECT name FROM pragma_table_info('preferences')", {}, [&](Database::Row row) {
        const auto* name = row[0] ? std::get_if<std::string>(&*row[0]) : nullptr;
        columns.push_back(name ? *name : "?");
    });
    if (columns.empty()) throw DatabaseError("it holds no preferences table", true);
    if (columns != std::vector<std::string>{"key", "value"})
        throw DatabaseError(
            fmt::format("its preferences table has the columns {}, not key and value", fmt::join(columns, ", ")), true);
}

PrefsFile::Loaded ReadAll(Database& database) {
    database.Run("PRAGMA integrity_check(1)", {}, [](Database::Row verdict) {
        if (verdict[0] != Database::Value("ok")) throw DatabaseError("it fails its integrity check", true);
    });
    CheckShape(database);
    PrefsFile::Loaded loaded;
    database.Run("SELECT key, value, quote(value) FROM preferences", {}, [&](Database::Row row) {
        const auto* key = row[0] ? std::get_if<std::string>(&*row[0]) : nullptr;
        if (!key) return;
        if (row[1]) {
            loaded.Values.emplace(*key, *row[1]);
        } else {
            const auto* quoted = row[2] ? std::get_if<std::string>(&*row[2]) : nullptr;
            loaded.Unreadable.emplace(*key, quoted ? *quoted : "NULL");
        }
    });
    return loaded;
}

void ReplaceAll(Database& database, const PrefsFile::Values& values) {
    database.Transact([&] {
        database.Run("DELETE FROM preferences");
        for (const auto& [key, value] : values) database.Run(StoreValue, {key, value});
    });
}

}  // namespace

PrefsFile::PrefsFile(const fs::path& folder)
    : _store(folder / "preferences.db"), _backup(folder / "preferences.backup.db") {
    // The folder itself is locked, since a read-only disk has no room for a lock file.
    _folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folderLock >= 0 && flock(_folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_folderLock);
        throw std::runtime_error(fmt::format("another copy is already running on {}", folder.string()));
    }
}

PrefsFile::~PrefsFile() {
    _database.reset();
    if (_folderLock >= 0) close(_folderLock);
}

Database& PrefsFile::Connect() {
    if (_database) return *_database;
    try {
        _database.emplace(_store);
        _database->Run("PRAGMA journal_mode = WAL");
        _database->Run("PRAGMA synchronous = NORMAL");
    } catch (const DatabaseError&) {
        _database.reset();
        throw;
    }
    _hasTable = false;
    return *_database;
}

Database& PrefsFile::ConnectForSaving() {
    Database& database = Connect();
    if (!_hasTable) {
        database.Run(CreateTable);
        _hasTable = true;
    }
    return database;
}

PrefsFile::Loaded PrefsFile::Recover(const std::string& why) {
    Log::Warning("[Prefs] {} {}; going on from the last good start", _store.string(), why);
    _rewrite = true;
    Loaded backup = ReadBackup();
    if (backup.Values.empty()) Log::Warning("[Prefs] There is no usable backup; starting afresh");
    return backup;
}

PrefsFile::Loaded PrefsFile::Load() {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(_store, error))) {
        // Only a kill between moving a damaged store aside and the first save leaves a backup without a store.
        if (!fs::exists(_backup, error)) return {.FromStore = true};
        return Recover("is missing");
    }
    try {
        // A link in a loop or to nothing reads as no store, and would never take a save.
        if (!fs::exists(_store, error)) throw DatabaseError(DescribeBrokenLink(_store, error), true);
        if (auto what = SomethingElseThanFiles(_store)) throw DatabaseError(*what, true);
        // SQLite takes a file that was cut to nothing for a new one.
        if (fs::is_empty(_store, error) && fs::exists(_backup, error)) throw DatabaseError("it is empty", true);
        // Another owner's, or one of mode 000. Where the folder takes writes, it can be put aside like any other.
        if (access(_store.c_str(), R_OK) != 0 && errno == EACCES &&
            access(_store.parent_path().c_str(), W_OK | X_OK) == 0)
            throw DatabaseError("it may not be read", true);
        Loaded loaded = ReadAll(Connect());
        _hasTable = true;
        // A save that lost its rows is as lost as one that lost its table.
        if (loaded.Values.empty() && loaded.Unreadable.empty()) {
            if (const std::size_t held = ReadBackup().Values.size(); held > 0)
                throw DatabaseError(fmt::format("it holds no values, where the last good start had {}", held), true);
        }
        loaded.FromStore = true;
        return loaded;
    } catch (const DatabaseError& failure) {
        if (failure.Damaged) {
            MoveAside();
            return Recover(fmt::format("is damaged ({})", failure.what()));
        }
    }
    // The disk takes no writes for now, which even a reader of the live store needs.
    try {
        Database snapshot(_store, Database::Access::Snapshot);
        return ReadAll(snapshot);
    } catch (const DatabaseError& failure) {
        // Nor can it be put aside: the game goes on from the backup, and the first save tells the player.
        return Recover(fmt::format("cannot be read ({}), nor moved aside", failure.what()));
    }
}

bool PrefsFile::IsFolderMissing() const {
    std::error_code error;
    return !fs::is_directory(_store.parent_path(), error);
}

bool PrefsFile::IsWriteRefused() const {
    std::error_code error;
    if (access(_store.parent_path().c_str(), W_OK | X_OK) != 0) return true;
    return fs::exists(_store, error) && access(_store.c_str(), R_OK | W_OK) != 0;
}

PrefsFile::Loaded PrefsFile::ReadBackup() const {
    try {
        Database backup(_backup, Database::Access::Snapshot);
        return ReadAll(backup);
    } catch (const DatabaseError&) {
        return {};
    }
}

void PrefsFile::WriteBackup(const Values& values) const {
    const fs::path draft = WithSuffix(_backup, ".new");
    std::error_code error;
    fs::remove(draft, error);
    try {
        Database backup(draft);
        backup.Run("PRAGMA journal_mode = OFF");
        backup.Run(CreateTable);
        ReplaceAll(backup, values);
        fs::rename(draft, _backup, error);
    } catch (const DatabaseError& failure) {
        Log::Info("[Prefs] Keeping the older backup: {}", failure.what());
        fs::remove(draft, error);
    }
}

void PrefsFile::MoveAside() {
    _database.reset();
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = WithSuffix(_store, fmt::format(".damaged-{}", ++number));
    } while (fs::exists(aside, error));
    for (const char* suffix : StoreFileSuffixes) {
        fs::rename(WithSuffix(_store, suffix), WithSuffix(aside, suffix), error);
    }
}

void PrefsFile::Wipe() {
    std::error_code ignored;
    fs::remove(_backup, ignored);
    _rewrite = true;
}

void PrefsFile::Save(const Values& values, const Keys& changed) {
    try {
        Database& database = ConnectForSaving();
        if (_rewrite) {
            ReplaceAll(database, values);
            _rewrite = false;
            return;
        }
        database.Transact([&] {
            for (const std::string& key : changed) {
                if (const auto entry = values.find(key); entry != values.end()) {
                    database.Run(StoreValue, {key, entry->second});
                } else {
                    database.Run("DELETE FROM preferences WHERE key = ?", {key});
                }
            }
        });
    } catch (const DatabaseError& failure) {
        _database.reset();  // A connection that was opened read-only stays so.
        if (failure.Damaged) {
            MoveAside();
            _rewrite = true;
        }
        throw;
    }
}

}  // namespace tolltown
