/*
 * Reads a play script into a flat list of lines and splits lines into words. ReadScript and Expand
 * call each other: each line of a file goes to Expand, which drops blank ones, passes on ordinary
 * ones and replaces an include with the lines of the file it names. Words hands out the parts of a
 * line from left to right, and its caller ends with ExpectEnd where nothing more may follow.
 */
#include "playtest/script.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace tolltown {
namespace {

constexpr int DeepestInclude = 16;

// Takes a quoted text off the front of `line`; \" and \\ stand for themselves, \n for a line break.
std::string TakeQuoted(std::string_view& line) {
    std::string text;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        // The extra step of the index passes over the escaped character, so that an escaped quote
        // does not end the text. Before any other character the backslash is simply dropped.
        const bool escaped = line[i] == '\\' && ++i < line.size();
        if (i < line.size()) text += escaped && line[i] == 'n' ? '\n' : line[i];
    }
    throw ScriptError("a text lacks its closing quote");
}

// Beside the script, or in a folder above it, so that every script can name "saves/...".
std::filesystem::path FindInclude(const std::filesystem::path& name, std::filesystem::path folder) {
    // Ends at the root, which has no relative path and is not searched itself. A name found
    // nowhere is returned as it is, for ReadScript to open or refuse.
    for (folder = std::filesystem::absolute(folder); folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / name)) return folder / name;
    }
    return name;
}

}  // namespace

Words::Words(std::string_view line) {
    // A # opens a comment only where a word would begin, so a#b remains one word.
    for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
        if (line.front() == '"') {
            _words.push_back({TakeQuoted(line), true});
        } else {
            _words.push_back({std::string(line.substr(0, line.find_first_of(" \t")))});
            line.remove_prefix(_words.back().Text.size());
        }
    }
}

bool Words::Accept(std::string_view word) {
    // A quoted word is never taken for a keyword, even when its text is the same.
    if (AtEnd() || _words[_next].Quoted || _words[_next].Text != word) return false;
    ++_next;
    return true;
}

std::string Words::Take(std::string_view what) {
    if (AtEnd()) throw ScriptError(fmt::format("expected {}", what));
    return _words[_next++].Text;
}

float Words::TakeNumber(std::string_view what) {
    const std::string word = Take(what);
    const std::optional<float> number = ParseFloat(word);
    if (!number) throw ScriptError(fmt::format("expected {}, not \"{}\"", what, word));
    return *number;
}

float Words::TakeSeconds() {
    const float seconds = TakeNumber("a time in seconds");
    if (seconds < 0) throw ScriptError("a time cannot be negative");
    return seconds;
}

Prefs::Value Words::TakeValue() {
    if (!AtEnd() && _words[_next].Quoted) return Take("a text");
    // Whole numbers are tried first, so that 5 stays an integer. At the end of the line TakeNumber
    // raises the error.
    if (const auto whole = AtEnd() ? std::nullopt : ParseInt(_words[_next].Text)) {
        ++_next;
        return *whole;
    }
    return TakeNumber("a number or a quoted text");
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw ScriptError(fmt::format("did not expect \"{}\"", _words[_next].Text));
}

std::vector<ScriptLine> Expand(const ScriptLine& line, const std::filesystem::path& folder, int depth) {
    try {
        Words words(line.Source);
        if (words.AtEnd()) return {};
        if (!words.Accept("include")) return {line};
        const std::string name = words.Take("a file");
        words.ExpectEnd();
        if (depth == DeepestInclude) throw ScriptError("includes go round in a circle");
        return ReadScript(FindInclude(name, folder), depth + 1);
    } catch (const ScriptError& error) {
        // Errors from included files pass up unchanged, and only the outermost call puts a place
        // before them: the line of the first script.
        if (depth > 0) throw;
        throw ScriptError(fmt::format("{}: {}", line.Place, error.what()));
    }
}

std::vector<ScriptLine> ReadScript(const std::filesystem::path& file, int depth) {
    std::ifstream stream(file);
    // Some systems let a directory be opened as a stream, so that is tested separately.
    if (!stream || std::filesystem::is_directory(file)) throw ScriptError("cannot read " + file.string());
    std::vector<ScriptLine> lines;
    int number = 0;
    for (std::string source; std::getline(stream, source);) {
        const ScriptLine line{fmt::format("{}:{}", file.filename().string(), ++number), source};
        std::ranges::move(Expand(line, std::filesystem::absolute(file).parent_path(), depth),
                          std::back_inserter(lines));
    }
    return lines;
}

std::vector<std::string> OptionsOfScript(const std::filesystem::path& file) {
    constexpr std::string_view Lead = "# playtest:";
    std::ifstream stream(file);
    std::string first;
    std::vector<std::string> options;
    if (!std::getline(stream, first) || !first.starts_with(Lead)) return options;
    // Options are split like the words of a script, so one that contains spaces can be quoted.
    for (Words words(std::string_view(first).substr(Lead.size())); !words.AtEnd();) {
        options.push_back(words.Take("an option"));
    }
    return options;
}

}  // namespace tolltown
