// The chest that pays a finished race.
#pragma once

#include "engine/platform/random.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// The full-screen moment after the prize panel: the place, and a chest to open. The city's screen steps aside while
/// it shows.
class RaceOverlayPanel : public Component {
public:
    Ref<Object> Canvases;  ///< The game's other screens.
    Ref<Object> ChestPrize;
    Ref<Object> StarParticles;  ///< Only for the winner.
    Ref<Text> PlayerPlaceText;
    Ref<Object> ChestButton;
    Ref<Object> ChestPrizeParticles;
    Ref<Object> CongratulationText;
    Ref<Object> RaceHasEndedText;

    void ResetRacePrizeUi() {}

    /// Puts the other screens back as they were.
    void RestoreCanvases();

    void OnEnable() override;

private:
    bool _canvasesWereShown = false;
};

/// The chest. It picks its look each time the overlay opens.
class RaceChestPrize : public Component {
public:
    Ref<Object> RaceOverlayPanel;
    Ref<Object> Canvases;
    Ref<Text> ChestPrizeImage;
    std::string ChestPrizeSpriteCoins = "💰";
    std::string ChestPrizeSpriteDiamonds = "💎";

    void SetPrize();

    /// Pays the race, once, and closes the overlay.
    void CollectPrize();

private:
    RandomStream _looks{1};  // Its own, so that how the chest looks never changes how the game plays.
};

}  // namespace tolltown
