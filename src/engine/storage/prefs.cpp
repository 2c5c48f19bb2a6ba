/*
 * Holds the settings in memory as one map and writes them to a PrefsFile on Commit. Open fills the
 * map, Mend checks it once, the setters note changed keys, and Commit saves and then clears those
 * notes if the save succeeds. Restore, used by Open and Mend, replaces values that do not read.
 * The functions share the globals below without a lock, so they must not run on two threads at
 * once.
 */
#include "engine/storage/prefs.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/storage/prefs_file.h"

namespace tolltown::Prefs {
namespace {

constexpr int CommitsBetweenRetries = 60;

struct Store {
    PrefsFile::Values Values;
    PrefsFile::Keys Changed;
    bool Frozen = false;
    bool Failing = false;  // The last commit that tried could not write.
    Trouble Why = Trouble::NoRoom;
    int CommitsUntilRetry = 0;
    PrefsFile::Values Backup;                   // The last good start, for values that do not read.
    std::optional<PrefsFile::Values> Unbacked;  // A load that read whole, to be the next backup.
    bool Checked = false;                       // This start's values have been checked.
};

Store store;
std::optional<PrefsFile> file;
std::filesystem::path folderInUse;

// Null both for a missing key and for a value of another type, so GetInt gives `otherwise` for a
// key that holds text.
template <class T>
const T* Find(std::string_view key) {
    const auto entry = store.Values.find(key);
    return entry == store.Values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, Value value) {
    if (store.Frozen) return;
    const auto entry = store.Values.find(key);
    if (entry == store.Values.end()) {
        store.Values.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        return;
    }
    // Reached only for a new or different value, so setting the same one again leaves nothing to
    // save.
    store.Changed.emplace(key);
}

/// Gives `key` the last good start's value, when that reads, or else what can be salvaged, or else its start value,
/// and keeps `bad` beside it.
void Restore(const std::string& key, Value bad, const Check& reads, const Salvage& salvage) {
    const auto good = store.Backup.find(key);
    std::optional<Value> value;
    const char* how = "it takes the value of the last good start";
    if (good != store.Backup.end() && reads(key, good->second)) {
        value = good->second;
    } else if (value = salvage ? salvage(key, bad) : std::nullopt; value) {
        how = "what reads of it is kept";
    } else {
        how = "it starts afresh";
    }
    if (value) {
        store.Values.insert_or_assign(key, *value);
    } else {
        store.Values.erase(key);
    }
    const std::string kept = key + std::string(BadValueSuffix);
    store.Values.insert_or_assign(kept, std::move(bad));
    store.Changed.insert({key, kept});
    // A load that needed a repair must not become the next backup.
    store.Unbacked.reset();
    Log::Warning("[Prefs] {} holds a value that the game cannot have saved; {}, and the value found is kept under {}",
                 key, how, kept);
}

// For Open, which has no check to go by yet: a backup value is taken as it is, and Mend can look
// at it later.
bool AnyValue(std::string_view /*key*/, const Value& /*value*/) {
    return true;
}

}  // namespace

bool Has(std::string_view key) {
    return store.Values.contains(key);
}

int GetInt(std::string_view key, int otherwise) {
    const auto* value = Find<int>(key);
    return value ? *value : otherwise;
}

float GetFloat(std::string_view key, float otherwise) {
    const auto* value = Find<float>(key);
    return value ? *value : otherwise;
}

std::string GetString(std::string_view key, std::string_view otherwise) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(otherwise);
}

// Only a stored 1 is true; a stored 2 reads as false, whatever `otherwise` says.
bool GetFlag(std::string_view key, bool otherwise) {
    return GetInt(key, otherwise) == 1;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SetFlag(std::string_view key, bool value) {
    SetInt(key, value);
}

int AddInt(std::string_view key, int amount) {
    const int sum = SaturatingAdd(GetInt(key), amount);
    SetInt(key, sum);
    return sum;
}

void Delete(std::string_view key) {
    const auto entry = store.Values.find(key);
    if (store.Frozen || entry == store.Values.end()) return;
    // Noted before the erase, since `key` may be a view of the entry's own key.
    store.Changed.emplace(key);
    store.Values.erase(entry);
}

void DeleteAll() {
    if (store.Frozen) return;
    store.Values.clear();
    // The backup goes too, or Restore could bring an old value back.
    store.Backup.clear();
    store.Unbacked.reset();
    if (file) file->Wipe();
}

void SetFrozen(bool frozen) {
    store.Frozen = frozen;
}

const std::map<std::string, Value, std::less<>>& All() {
    return store.Values;
}

void Open(const std::filesystem::path& folder) {
    std::error_code ignored;  // Without a folder the game still plays, and Commit() warns.
    std::filesystem::create_directories(folder, ignored);
    folderInUse = folder;
    file.emplace(folder);
    PrefsFile::Loaded loaded = file->Load();
    store = {.Values = loaded.Values, .Backup = loaded.FromStore ? file->ReadBackup().Values : loaded.Values};
    // An empty load is no start worth keeping, and would drop the last good one.
    if (loaded.FromStore && !store.Values.empty()) store.Unbacked = store.Values;
    // Comes after Unbacked is set, because Restore clears it.
    for (auto& [key, quoted] : loaded.Unreadable) Restore(key, quoted, AnyValue, {});
}

void Mend(const Check& reads, const Salvage& salvage) {
    // Runs once for each Open, which clears Checked by assigning a new store.
    if (!file || std::exchange(store.Checked, true)) return;
    // Gathered first, because Restore adds to and erases from the map being walked. Keys with the
    // suffix are skipped, or a kept value could be found bad and kept again under a longer key.
    std::vector<std::pair<std::string, Value>> bad;
    for (const auto& [key, value] : store.Values) {
        if (!key.ends_with(BadValueSuffix) && !reads(key, value)) bad.emplace_back(key, value);
    }
    for (auto& [key, value] : bad) Restore(key, std::move(value), reads, salvage);
}

void Commit() {
    // The backup is what Open loaded, without later changes. Mend must come before the first
    // Commit to keep a bad load from becoming the backup.
    if (file && store.Unbacked) {
        file->WriteBackup(*store.Unbacked);
        store.Unbacked.reset();
    }
    if (!file || (store.Changed.empty() && !file->IsStale())) return;
    // After a failure has set 60, the next 59 calls with something to save return here, and the
    // 60th tries again.
    if (store.CommitsUntilRetry > 0 && --store.CommitsUntilRetry > 0) return;
    try {
        file->Save(store.Values, store.Changed);
        store.Changed.clear();
        if (std::exchange(store.Failing, false)) Log::Info("[Prefs] Progress is saved again");
    } catch (const DatabaseError& failure) {
        store.CommitsUntilRetry = CommitsBetweenRetries;
        // Warns at the first failure of a run; later ones pass in silence until a save succeeds.
        if (std::exchange(store.Failing, true)) return;
        store.Why = file->IsFolderMissing()  ? Trouble::NoFolder
                    : file->IsWriteRefused() ? Trouble::NoAccess
                                             : Trouble::NoRoom;
        Log::Warning("[Prefs] Progress cannot be saved for now ({}); it will be as soon as it can", failure.what());
    }
}

bool IsFailingToSave() {
    return store.Failing;
}

// Means something only while IsFailingToSave() holds: it starts as NoRoom and keeps the last
// reason after a recovery.
Trouble WhyFailingToSave() {
    return store.Why;
}

const std::filesystem::path& Folder() {
    return folderInUse;
}

void Close() {
    // Ends the wait after a failure, so that the last Commit is not skipped.
    store.CommitsUntilRetry = 0;
    Commit();
    file.reset();
    store = {};
}

}  // namespace tolltown::Prefs
