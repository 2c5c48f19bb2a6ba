#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Shows the layout of its city's road level, at the start and after every change of city. It sits beside the CityData.
class CityDataLoader : public Component {
public:
    void LoadIntersections();

    void OnEnable() override;
    void Start() override { LoadIntersections(); }
    void OnDisable() override;
};

}  // namespace tolltown
