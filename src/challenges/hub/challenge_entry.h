#pragma once

#include "engine/ui/graphics.h"
#include "shell/state/game_state_dependency.h"

namespace tolltown {

/// A number on a badge, or a reward in its row. The number's parent shows only while there is something to tell.
void ShowCount(Text& label, int count, std::string_view unit = {});

/// The city's door to a challenge mode: its icon, its offer and its level menu. It puts the city to sleep while a
/// level is played, and wakes it again.
class ChallengeEntry : public GameStateDependency {
public:
    static constexpr int FirstRoadLevel = 4;  ///< From which the modes are offered.

    Ref<Object> ChallengeIcon;
    Ref<Text> IconWarningText;
    Ref<Object> IconHighlight;
    Ref<Object> ChallengeOffer;
    Ref<Object> ChallengeMenu;
    Ref<Text> WalletText;  ///< In the menu.
    Ref<Object> GameplaySettingsButton;
    std::vector<Ref<Object>> ObjectsToDisable;  ///< While a level is played.

    virtual void ShowChallengeMenu();
    void CloseChallengeMenu();
    void ClickOnChallengeOfferClose();

    virtual void ActivateChallenge();
    virtual void DisableChallenge();

    /// Shows the number of open levels on the icon, and lights it once for each road drawn.
    void SetIconWarning(int openLevels);
    void SetHighlight(bool wanted);

    void OnStateChangePlayingCallback() override;

private:
    void PutCityToSleep(bool asleep);

    bool _cityAsleep = false;
};

}  // namespace tolltown
