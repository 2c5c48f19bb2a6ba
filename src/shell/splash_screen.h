#pragma once

#include "engine/ui/graphics.h"

namespace tolltown {

/// Covers the city with a filling bar while the managers load. The panel is this object's first child.
class FakeSplashScreen : public Manager<FakeSplashScreen> {
public:
    static inline bool HasSplashCompleted = false;  ///< Stays set across a scene reload.

    Ref<Image> SliderFiller;
    float Seconds = 2.5f;  ///< How long the panel shows.
    Event<> Ended;         ///< The panel has gone.

    void OnCreate() override;
    void Start() override;

private:
    void Ready();
    void Finish();
};

}  // namespace tolltown
