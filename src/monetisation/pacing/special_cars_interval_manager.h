#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Rents out special cars.
class SpecialCarsIntervalManager : public Manager<SpecialCarsIntervalManager> {
public:
    bool CheckIsFirstSessionOfDay = false;

    void Init() {}
};

}  // namespace tolltown
