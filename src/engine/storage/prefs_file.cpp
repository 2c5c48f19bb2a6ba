#include "engine/storage/prefs_file.h"

#include <fcntl.h>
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

/// A folder or a device where one of the store's files belongs, which SQLite would report as a failing disk.
bool HasSomethingElseThanFiles(const fs::path& store) {
    std::error_code error;
    return std::ranges::any_of(StoreFileSuffixes, [&](const char* suffix) {
        const fs::file_status status = fs::status(WithSuffix(store, suffix), error);
        return fs::exists(status) && !fs::is_regular_file(status);
    });
}

PrefsFile::Values ReadAll(Database& database) {
    database.Run("PRAGMA integrity_check(1)", {}, [](Database::Row verdict) {
        if (verdict[0] != Database::Value("ok")) throw DatabaseError("it fails its integrity check", true);
    });
    PrefsFile::Values values;
    database.Run("SELECT key, value FROM preferences", {}, [&](Database::Row row) {
        const auto* key = row[0] ? std::get_if<std::string>(&*row[0]) : nullptr;
        if (key && row[1]) values.emplace(*key, *row[1]);
    });
    return values;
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
        _database->Run(CreateTable);
    } catch (const DatabaseError&) {
        _database.reset();
        throw;
    }
    return *_database;
}

PrefsFile::Values PrefsFile::Load() {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(_store, error))) return {};
    try {
        // A link in a loop or to nothing reads as no store, and would never take a save.
        if (!fs::exists(_store, error))
            throw DatabaseError(fmt::format("it is a link to no file ({})", error.message()), true);
        // SQLite takes a file that was cut to nothing for a new one.
        if (fs::is_empty(_store, error) && fs::exists(_backup, error)) throw DatabaseError("it is empty", true);
        if (HasSomethingElseThanFiles(_store)) throw DatabaseError("it, or its journal, is not a file", true);
        // Another owner's, or one of mode 000. Where the folder takes writes, it can be put aside like any other.
        if (access(_store.c_str(), R_OK) != 0 && errno == EACCES &&
            access(_store.parent_path().c_str(), W_OK | X_OK) == 0)
            throw DatabaseError("it may not be read", true);
        Values values = ReadAll(Connect());
        WriteBackup(values);
        return values;
    } catch (const DatabaseError& failure) {
        if (failure.Damaged) {
            Log::Warning("[Prefs] {} is damaged ({}); going on from the last good start", _store.string(),
                         failure.what());
            MoveAside();
            _rewrite = true;
            return ReadBackup();
        }
    }
    // The disk takes no writes for now, which even a reader of the live store needs.
    try {
        Database snapshot(_store, Database::Access::Snapshot);
        return ReadAll(snapshot);
    } catch (const DatabaseError& failure) {
        // Nor can it be put aside: the game goes on from the backup, and the first save tells the player.
        Log::Warning("[Prefs] {} cannot be read ({}), nor moved aside; going on from the last good start",
                     _store.string(), failure.what());
        _rewrite = true;
        return ReadBackup();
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

PrefsFile::Values PrefsFile::ReadBackup() const {
    try {
        Database backup(_backup, Database::Access::Snapshot);
        return ReadAll(backup);
    } catch (const DatabaseError& failure) {
        Log::Warning("[Prefs] There is no usable backup ({}); starting afresh", failure.what());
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
        Database& database = Connect();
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
