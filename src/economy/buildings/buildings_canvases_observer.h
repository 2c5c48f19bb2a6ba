#pragma once

#include "engine/core/event.h"

namespace tolltown {

struct BuildingsCanvasesObserver {
    static inline Event<> CameraChanged;  ///< The city's camera is bound for another view.
};

}  // namespace tolltown
