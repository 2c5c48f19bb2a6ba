// How money is seen to arrive.
#pragma once

#include "engine/scene/object.h"

namespace tolltown {

inline constexpr float CoinLegSeconds = 1;

/// Ten coins burst out of the pixel `from`, and then fly to `target`; each leg takes CoinLegSeconds. They are children
/// of `layer` meanwhile, and `arrived` runs for each of them.
void FlyCoins(
    Vec3 from, Object& layer, Ref<Object> target, const Action& arrived = [] {});

/// Swells for a moment, unless it already does.
void PulseWallet(Ref<Object> panel);

}  // namespace tolltown
