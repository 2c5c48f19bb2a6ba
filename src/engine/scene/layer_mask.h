#pragma once

#include <cstdint>

namespace tolltown {

/// A set of object layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

}  // namespace tolltown
