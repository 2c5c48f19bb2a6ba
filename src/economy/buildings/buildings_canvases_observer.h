// Word for the buildings' signs that the city's camera is bound for another view. A drawn road and a change of
// city fire it, but nothing subscribes to it yet.
#pragma once

#include "engine/core/event.h"

namespace tolltown {

struct BuildingsCanvasesObserver {
    static inline Event<> CameraChanged;  ///< The city's camera is bound for another view.
};

}  // namespace tolltown
