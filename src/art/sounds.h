#pragma once

#include "engine/audio/audio.h"

namespace tolltown {

/// Eight calm bars that repeat without a seam.
SoundRef MusicLoop();

}  // namespace tolltown
