#pragma once

#include <string>

#include "engine/ui/graphics.h"

namespace tolltown {

/// The star bar of one upgrade. Each purchase fills a step; a full bar sends stars to the star level and starts again.
class UpgradesStars : public Component {
public:
    std::string UpgradeName;   ///< Part of the saved key.
    int MaxUpgradeAmount = 1;  ///< Steps that fill the bar.
    int StarAmount = 0;
    Ref<Image> Filler;

    void Upgrade();

    /// Loads and shows the saved steps.
    void CityChanged();

    void Start() override { CityChanged(); }

private:
    std::string Key() const;
    void SetFiller();

    int _currentUpgradeAmount = 0;
};

}  // namespace tolltown
