// Marks the object that a click on any of its parts selects in the authoring window: a tile, a car, a holder's piece.
#pragma once

#include "engine/scene/component.h"

namespace tolltown {

/// Has no behaviour of its own.
class SelectionBaseHelper : public Component {};

}  // namespace tolltown
