// Reading play scripts. docs/play-scripts.md describes the language.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/prefs.h"

namespace tolltown {

/// A script that cannot be read.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A line that asked for something which the game did not give. The message says what was found instead.
class LineFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptLine {
    std::string Place;  ///< "tutorial.play:12"
    std::string Source;
};

/// The words of one line, taken from left to right. Each method throws ScriptError when the next word does not fit.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return _next == _words.size(); }
    bool Accept(std::string_view word);  ///< Takes the next word if it is this one.
    std::string Take(std::string_view what);
    float TakeNumber(std::string_view what);
    float TakeSeconds();
    Prefs::Value TakeValue();  ///< 5, 5.0 or "5".
    void ExpectEnd() const;

private:
    struct Word {
        std::string Text;
        bool Quoted = false;
    };

    std::vector<Word> _words;
    std::size_t _next = 0;
};

/// The line itself, nothing for a blank one, or the lines that it includes from `folder`.
std::vector<ScriptLine> Expand(const ScriptLine& line, const std::filesystem::path& folder, int depth = 0);
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file, int depth = 0);

/// The options on a first line such as "# playtest: --feature arrow-road".
std::vector<std::string> OptionsOfScript(const std::filesystem::path& file);

}  // namespace tolltown
