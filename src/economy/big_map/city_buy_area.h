#pragma once

#include <string>

#include "engine/scene/object.h"

namespace tolltown {

/// The place on the big map where a further city is for sale.
class CityBuyArea : public Component {
public:
    std::string BuyAreaID;  ///< The prefix of its saved keys; the map's reset gives it per state.
};

}  // namespace tolltown
