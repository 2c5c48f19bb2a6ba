// Runs a play script against a scene: the heart of playtest, which `levels edit --script` shares.
#pragma once

#include <string>

#include "engine/platform/device.h"
#include "engine/scene/object.h"

namespace tolltown {

/// Runs `script` (or stdin, line by line, for "-") against `scene` in a child process, restarting it where the script
/// says. Throws ScriptError for a script that cannot be read and LineFailure, naming the line, for one that fails.
void Play(const std::string& script, const LaunchOptions& options, const Template& scene);

}  // namespace tolltown
