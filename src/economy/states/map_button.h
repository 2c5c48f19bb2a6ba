#pragma once

#include "engine/core/decimal.h"
#include "engine/ui/controls.h"

namespace tolltown {

/// The button that opens the map of states in single-city mode, beside its Button. It unlocks at a road level, and
/// lights its badge when the states' money reaches the next of a chain of costs. In big-map mode it does nothing.
class MapButton : public Component {
public:
    Ref<Object> LockCanvas;
    Ref<Text> RequireLevelText;
    Ref<Object> MapButtonTutorial;
    Ref<Object> Warning;

    void MapButtonTutorialCompleted();
    void DisableWarningButton() { Warning->Hide(); }
    void CheckStatesPrices();

    void OnEnable() override { CheckStatesPrices(); }
    void Start() override;
    void Update() override;

private:
    void RoadUpgradedEventHandler();
    void ActivateMapButton();

    int _requiredRoadLevel = 0;
    float _timer = 0;
    bool _hasActivated = false;
};

}  // namespace tolltown
