/*
 * Reads and writes whole files in the data folder, and keeps a level number in the preferences.
 * Write and Read both probe for a lock first and give up if another holder has one. Write then
 * fills a second file beside the old one and renames it into place, so a failure on the way leaves
 * the old contents standing.
 */
#include "shell/save/data_manager.h"

#include <cerrno>
#include <cstdio>
#include <fstream>

#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/storage/prefs.h"

namespace tolltown {
namespace {

constexpr auto FileExtension = ".vrnt";
constexpr auto LevelProgressionKey = "CurrentLevel";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Why the file cannot be had alone, if it cannot.
std::error_code TryLock(const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "rb"));
    // LOCK_NB makes flock fail at once instead of waiting. The handle closes on return and lets
    // the lock go, so this is only a probe. LastError has read errno by then, before fclose could
    // change it.
    return file && flock(fileno(file.get()), LOCK_EX | LOCK_NB) == 0 ? std::error_code() : LastError();
}

std::error_code WriteToDisk(const std::filesystem::path& path, std::string_view bytes) {
    File file(std::fopen(path.c_str(), "wb"));
    // fwrite may leave bytes in the process's buffer, fflush passes them to the system and fsync
    // waits until they are stored. All three must succeed before Write renames the file. The chain
    // stops at the first failure, so errno still belongs to that step.
    bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                   std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : LastError();
}

}  // namespace

std::filesystem::path DataManager::PathOf(std::string_view fileName) {
    return Device::Options().DataFolder / (std::string(fileName) + FileExtension);
}

bool DataManager::IsFileLocked(const std::filesystem::path& file) {
    // A missing file gives a different error and so counts as unlocked, which lets Write create
    // it.
    return TryLock(file) == std::errc::operation_would_block;
}

bool DataManager::IsFileInUse(const std::filesystem::path& file) {
    std::error_code problem = TryLock(file);
    if (!problem) {
        Log::Info("<color=green> File Available </color>");
    } else if (problem == std::errc::operation_would_block) {
        Log::Warning("Dosya zaten başka bir işlem tarafından kullanılıyor: {}", problem.message());
    } else {
        Log::Warning("Dosya kontrol hatası: {}", problem.message());
    }
    return static_cast<bool>(problem);
}

bool DataManager::Write(const std::filesystem::path& file, std::string_view bytes) {
    if (IsFileLocked(file)) {
        Log::Warning("Data Save FileInUse");
        return false;
    }
    // Kept in the same folder, since a rename cannot cross file systems.
    std::filesystem::path fresh = file.string() + ".new";
    std::error_code problem = WriteToDisk(fresh, bytes);
    if (!problem) std::filesystem::rename(fresh, file, problem);
    if (!problem) return true;

    Log::Warning("{} could not be saved: {}", file.string(), problem.message());
    // This overwrites the error code, so the message has to be logged before it.
    std::filesystem::remove(fresh, problem);
    return false;
}

std::string DataManager::Read(const std::filesystem::path& file) {
    if (IsFileLocked(file)) {
        constexpr auto InUse = "Data Load FileInUse";
        Log::Warning(InUse);
        throw SaveError(InUse);
    }
    std::error_code problem;
    std::uintmax_t size = std::filesystem::file_size(file, problem);
    // On failure file_size returns the largest possible value, so the buffer is given length 0
    // instead.
    std::string bytes(problem ? 0 : size, '\0');
    if (problem || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw SaveError(file.string() + " cannot be read");
    }
    return bytes;
}

int PlayerPrefManager::LoadLevelProgress() {
    if (!Prefs::Has(LevelProgressionKey)) SaveLevelProgress(1);
    return Prefs::GetInt(LevelProgressionKey, 1);
}

void PlayerPrefManager::SaveLevelProgress(int level) {
    Prefs::SetInt(LevelProgressionKey, level);
}

}  // namespace tolltown
