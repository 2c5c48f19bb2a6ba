#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Saves the game record.
class SaveLoadController : public Manager<SaveLoadController> {
public:
    bool CanSave = false;
};

}  // namespace tolltown
