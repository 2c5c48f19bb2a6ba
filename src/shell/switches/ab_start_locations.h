/*
 * Initialize pairs each city with a fixed scenery, and Dress applies it by painting the city's
 * shop images and leaving the chosen environment object active.
 */
#pragma once

#include <array>

#include "engine/ui/graphics.h"
#include "shell/switches/ab_test.h"

namespace tolltown {

/// Gives each of the three start cities of single-city mode its scenery, and its shop panels the matching colours.
class ABStartLocations : public ABTest {
public:
    // The values index Environments and both colour arrays, so authored entries must follow this
    // order. SceneryCount only sizes the arrays.
    enum Scenery { Plain, Grass, Desert, SceneryCount };

    struct CityShopUI {
        std::vector<Ref<Image>> CityShopUIBG;
        std::vector<Ref<Image>> CityShopUIBGLower;
    };

    struct StartCity {
        std::array<Ref<Object>, SceneryCount> Environments;
        CityShopUI ShopUI;
    };

    std::array<StartCity, 3> Cities;
    std::array<Color, SceneryCount> BGColors;
    std::array<Color, SceneryCount> BGLowerColors;

    void Initialize() override {
        TestString = "Grass/Plain/Desert";
        Dress(Cities[0], Grass);
        Dress(Cities[1], Plain);
        Dress(Cities[2], Desert);
    }

private:
    void Dress(const StartCity& city, Scenery scenery) const {
        for (auto& image : city.ShopUI.CityShopUIBG) image->Paint = BGColors[scenery];
        for (auto& image : city.ShopUI.CityShopUIBGLower) image->Paint = BGLowerColors[scenery];
        // The chosen object is switched on last, so it ends up active even if it also fills
        // another slot.
        for (Object* environment : city.Environments) SetActive(environment, false);
        SetActive(city.Environments[scenery], true);
    }
};

}  // namespace tolltown
