// The player's saved values: typed, held in memory, and stored in preferences.db once per frame as one transaction.
// A key that is absent, or holds another type, reads as the default.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tolltown::Prefs {

using Value = std::variant<int, float, std::string>;

bool Has(std::string_view key);
int GetInt(std::string_view key, int otherwise = 0);
float GetFloat(std::string_view key, float otherwise = 0);
std::string GetString(std::string_view key, std::string_view otherwise = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// A switch stored as the integer 1 or 0.
bool GetFlag(std::string_view key, bool otherwise = false);
void SetFlag(std::string_view key, bool value);

/// Adds to a stored integer without overflow, and returns the sum.
int AddInt(std::string_view key, int amount);

void Delete(std::string_view key);

/// Also drops the backup, so that nothing brings the old values back.
void DeleteAll();

/// While frozen, every change is ignored. For the moments after a wipe, when dying managers would write theirs back.
void SetFrozen(bool frozen);

const std::map<std::string, Value, std::less<>>& All();

/// Locks `folder` and loads its store. Throws std::runtime_error when another copy of the program holds the folder.
/// A damaged store is moved aside and the backup of the last good start takes its place. A value that is no int,
/// float or text is mended as Mend() does. The first commit makes a load that read whole the new backup.
void Open(const std::filesystem::path& folder);

/// Whether the saved value under `key` is one that the program can have reached.
using Check = std::function<bool(std::string_view key, const Value& value)>;

/// The suffix of the key under which a value that did not read is kept.
inline constexpr std::string_view BadValueSuffix = "_backup";

/// What can be saved of a value that does not read, when the backup holds none that does; none for nothing.
using Salvage = std::function<std::optional<Value>(std::string_view key, const Value& value)>;

/// Once per start, before anything reads the values: each that `reads` refuses takes the last good start's value
/// when that reads, or else what `salvage` makes of it, or else its start value (the key goes), and is kept under its
/// key + BadValueSuffix; the log names the key. A start that mended anything is not backed up, so the backup stays
/// the last good start.
void Mend(const Check& reads, const Salvage& salvage = {});

/// True from a commit that the disk refused until the next one that it took: changes are kept, but not on disk.
bool IsFailingToSave();

/// Why the disk refuses, as far as the data folder shows it.
enum class Trouble {
    NoRoom,    ///< Or anything else that passes by itself, such as a full disk.
    NoAccess,  ///< The folder or the store may not be written: its owner, its mode or a read-only disk.
    NoFolder,  ///< The folder is not one, and cannot be made one.
};
Trouble WhyFailingToSave();
const std::filesystem::path& Folder();

/// Writes what has changed. When the disk refuses, it warns once and keeps the changes for a later call; when it takes
/// them again, that is logged too.
void Commit();
void Close();

}  // namespace tolltown::Prefs
