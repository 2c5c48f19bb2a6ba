#pragma once

#include <vector>

#include "engine/ui/graphics.h"

namespace tolltown {

/// The vehicle panel, on its own object: a list of rows per kind of vehicle, and a tab for each list.
class CarPanelTabs : public Manager<CarPanelTabs> {
public:
    static constexpr int SpecialCarsTab = 3;

    std::vector<Ref<Image>> TabImages;
    std::vector<Ref<Object>> Scrolls;
    std::vector<Ref<Object>> TabsWithSpecial;  ///< Shown only while special cars are switched on.
    Color TabSelectedColor;
    Color TabUnselectedColor;

    bool IsOpen() const { return Owner().IsActive(); }
    void Open() { Owner().Show(); }
    void ClickOnTabs(int index);

    void OnEnable() override;
};

}  // namespace tolltown
