#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Paces the interstitials.
class InterstitialIntervalManager : public Manager<InterstitialIntervalManager> {
public:
    bool Active = false;
    int Variant = 0;
    int Variant2 = 0;

    void ChangeIntervalFrequence() {}
};

}  // namespace tolltown
