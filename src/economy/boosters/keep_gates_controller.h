#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The extra toll gates that a city has won.
class KeepGatesController : public Manager<KeepGatesController> {
public:
    void OnCityChanged() {}
};

}  // namespace tolltown
