// The log: a file of bounded size in the data folder. Warnings and errors also go to stderr.
#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/ref.h"

namespace tolltown::Log {

enum class Level { Info, Warning, Error };

/// Starts writing to `file`. With `verbose`, every line also goes to stderr.
void Open(const std::filesystem::path& file, bool verbose);
void Close();
void Write(Level level, std::string_view line);

/// Errors since the log was opened. An error is a fault of the program: tests and play scripts fail on one. Bad input
/// that was handled is a warning.
int ErrorCount();

/// The line written last, without its level, for a tool that shows it.
const std::string& LastLine();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const Referable* source, const std::exception& exception);

/// Runs a callback of `source`. An exception is logged with the source's path, and the game goes on.
template <class Callback>
void Guarded(const Referable* source, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Exception(source, exception);
    }
}

}  // namespace tolltown::Log
