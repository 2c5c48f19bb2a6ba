#pragma once

#include "engine/ui/ui_rect.h"

namespace tolltown {

/// Keeps the row of upgrade buttons at its height above the screen's lower edge.
class UpgradesPanel : public Manager<UpgradesPanel> {
public:
    void SetUpgradesPanelForAndroid() { PlaceAt(94.7998f); }
    void SetUpgradesPanelForIOS() { PlaceAt(194.7998f); }

    void Start() override { SetUpgradesPanelForAndroid(); }

private:
    void PlaceAt(float height) {
        auto& rect = *Owner().Get<UiRect>();
        rect.SetFrame({Anchor::BottomLeft, Anchor::BottomRight, {0, height}, rect.Size});
    }
};

}  // namespace tolltown
