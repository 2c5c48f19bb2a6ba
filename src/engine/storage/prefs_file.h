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

    /// Throws std::runtime_error when another program holds the folder.
    explicit PrefsFile(const std::filesystem::path& folder);
    ~PrefsFile();

    /// Reads the store and backs it up, or recovers from the backup.
    Values Load();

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
    Values ReadBackup() const;
    void WriteBackup(const Values& values) const;
    void MoveAside();

    std::filesystem::path _store;
    std::filesystem::path _backup;
    std::optional<Database> _database;
    int _folderLock = -1;
    bool _rewrite = false;
};

}  // namespace tolltown
