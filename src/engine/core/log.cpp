/*
 * Writes log lines to a file that is replaced once it is full, and keeps the error count and the
 * last line in memory. Open sets the shared state that Write then works on. Counting and stderr
 * output do not depend on the file, so Write is usable before Open and after Close.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>

namespace tolltown::Log {
namespace {

constexpr std::uintmax_t MaxFileBytes = 1 << 20;

std::filesystem::path filePath;
std::ofstream file;
std::uintmax_t fileBytes = 0;
bool echoAll = false;
int errors = 0;
std::string lastLine;

// The full file becomes the only older one, so the log never takes more than twice its bound.
void StartNewFile() {
    file.close();
    std::error_code ignored;
    // "game.log" becomes "game.log.1". A failed rename is ignored, and the file is then emptied
    // all the same.
    std::filesystem::rename(filePath, std::filesystem::path(filePath) += ".1", ignored);
    file.open(filePath, std::ios::trunc);
    fileBytes = 0;
}

}  // namespace

void Open(const std::filesystem::path& path, bool verbose) {
    filePath = path;
    echoAll = verbose;
    errors = 0;
    std::error_code absent;
    // The file is opened for appending, so what earlier runs wrote counts towards the bound.
    fileBytes = std::filesystem::file_size(path, absent);
    if (absent) fileBytes = 0;
    file.open(path, std::ios::app);
}

void Close() {
    file.close();
}

void Write(Level level, std::string_view line) {
    const char* label = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    const std::string text = fmt::format("{}{}\n", label, line);
    if (level == Level::Error) ++errors;
    lastLine = std::string(line);
    if (echoAll || level != Level::Info) std::fputs(text.c_str(), stderr);
    if (!file.is_open()) return;
    // Checked before writing, so the line that would cross the bound becomes the first of the new
    // file.
    if (fileBytes + text.size() > MaxFileBytes) StartNewFile();
    file.clear();  // A full disk may have room again.
    file << text << std::flush;
    fileBytes += text.size();
}

int ErrorCount() {
    return errors;
}

const std::string& LastLine() {
    return lastLine;
}

void Exception(const Referable* source, const std::exception& exception) {
    Error("[{}] {}", source ? source->Describe() : "Engine", exception.what());
}

}  // namespace tolltown::Log
