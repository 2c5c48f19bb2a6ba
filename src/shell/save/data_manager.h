#pragma once

#include <filesystem>

#include "shell/save/binary_record.h"

namespace tolltown {

/// Keeps whole records in files of the data folder. A file that another program has locked is left alone.
class DataManager {
public:
    static std::filesystem::path PathOf(std::string_view fileName);

    /// Replaces the file in one step. When that fails it says so in the log, keeps the old file and returns false.
    template <Record T>
    static bool SaveData(const T& record, std::string_view fileName) {
        return Write(PathOf(fileName), BinaryRecord::Encode(record));
    }

    /// Throws SaveError when the file is locked, missing or damaged.
    template <Record T>
    static T LoadData(std::string_view fileName) {
        return BinaryRecord::Decode<T>(Read(PathOf(fileName)));
    }

    static bool IsFileLocked(const std::filesystem::path& file);

    /// Like IsFileLocked, but a file that cannot be opened counts too, and the answer goes into the log.
    static bool IsFileInUse(const std::filesystem::path& file);

private:
    static bool Write(const std::filesystem::path& file, std::string_view bytes);
    static std::string Read(const std::filesystem::path& file);
};

/// A level number in the preferences store, for a game that needs no record.
class PlayerPrefManager {
public:
    /// Stores 1 when there is none.
    static int LoadLevelProgress();
    static void SaveLevelProgress(int level);
};

}  // namespace tolltown
