#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/database.h"

namespace tolltown {

/// The disk side of the preferences: preferences.db, its backup, and the lock on their folder.
class PrefsFile {
public:
    using Values = std::map<std::string, Database::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// What a store or backup held.
    struct Loaded {
        std::map<std::string, Database::Value, std::less<>> Values;
        /// The keys whose values are no int, float or text that the game can hold (a blob, a null, a number out of
        /// range), each with its value as SQL would write it.
        std::map<std::string, std::string, std::less<>> Unreadable;
        /// Read whole from the store itself, rather than recovered from the backup: fit to be the next backup.
        bool FromStore = false;
    };

    /// Throws std::runtime_error when another program holds the folder.
    explicit PrefsFile(const std::filesystem::path& folder);
    ~PrefsFile();

    /// Reads the store, or recovers from the backup when the store is missing or damaged: when it is no database, or
    /// does not hold what a save holds (no preferences table, other columns, no values where the backup has some).
    Loaded Load();

    /// The last good start, as the backup holds it; nothing when there is none that reads.
    Loaded ReadBackup() const;

    /// Makes `values` the last good start.
    void WriteBackup(const Values& values) const;

    /// Stores or deletes the `changed` keys in one transaction. Throws DatabaseError when the disk refuses.
    void Save(const Values& values, const Keys& changed);

    /// The next save replaces the whole store, and the backup goes.
    void Wipe();

    /// Whether a save is due even without changed keys.
    bool IsStale() const { return _rewrite; }

    /// For a save that failed: whether the folder or the store may not be written, or the folder is none.
    bool IsFolderMissing() const;
    bool IsWriteRefused() const;

private:
    Database& Connect();
    Database& ConnectForSaving();
    Loaded Recover(const std::string& why);
    void MoveAside();

    std::filesystem::path _store;
    std::filesystem::path _backup;
    std::optional<Database> _database;
    int _folderLock = -1;
    bool _rewrite = false;
    bool _hasTable = false;  // The open store holds the preferences table.
};

}  // namespace tolltown
