#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The city manager.
class UpgradeManager : public Manager<UpgradeManager> {
public:
    int SelectedBigMapCityIndex = 0;

    void OpenSavedCity() {}
};

}  // namespace tolltown
