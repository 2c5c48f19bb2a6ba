#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "playtest/player.h"

namespace tolltown {

/// What one line of a script does.
struct Command {
    std::function<void(Player&)> Run;
    std::optional<float> RestartAfter;  ///< Set for "restart", which outlives the player.
};

/// Throws ScriptError. Nothing runs yet, so a whole script can be checked first.
Command ParseCommand(std::string_view line);

}  // namespace tolltown
