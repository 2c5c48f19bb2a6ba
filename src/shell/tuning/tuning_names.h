// Which tuning values the game asks for: assets/tuning.json must hold each of them, and nothing else, so that a name
// misspelt on either side is reported at start rather than read as 0.
#pragma once

#include <string>
#include <vector>

#include "shell/tuning/my_secret_setting.h"

namespace tolltown {

/// A name that some part of the game looks up, and the type in which its readers take the value.
struct TuningName {
    std::string Name;
    MySecretSetting::SettingSaveType Type;
};

/// Every name that the game reads, whatever its variant.
const std::vector<TuningName>& TuningNames();

/// The name under which a city's buy area finds its price when no balance table gives one. tuning.json may hold it.
std::string BuyAreaPriceName(const std::string& buyAreaId);

}  // namespace tolltown
