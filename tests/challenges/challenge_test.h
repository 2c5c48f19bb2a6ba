#pragma once

#include "challenges/hub/challenge_level_menu.h"
#include "engine/ui/modal.h"
#include "playtest/screen.h"
#include "support/game_test.h"

namespace tolltown {

/// The real game with both challenge modes on, and a player who has seen their offers and introductions.
class ChallengeTest : public GameTest {
protected:
    ChallengeTest() {
        Options.Features = {"parking-jam"};
        PrepareVeteran();
        for (const char* key : {"Show_TE_Offer_FirstTime", "PJ_Offer_ShowFirstTime", "FirstHammerJokerPopUpShowed",
                                "FirstHintJokerPopUpShowed"}) {
            Prefs::SetFlag(key, true);
        }
    }

    /// Up to the free city screen.
    void StartGame() {
        GameTest::StartGame();
        Run(1.5f);
        for (const char* close : {"Shop/Close", "Calendar/Close", "Shop/Close"}) {
            for (Object* button : Screen::Find(close)) button->Get<Button>()->Clicked.Fire();
            Run(1);
        }
    }

    /// For a rest, and for the window before to have been closed for as long.
    static constexpr auto LongestWaitForWindow = static_cast<float>(2 * Modal::RestSeconds + Modal::FreshSeconds);

    /// Targets are named as in a play script. As in one, a tap on a window that is on its way waits for it.
    void TapOn(std::string_view target) {
        RunUntil([&] { return !Screen::IsWindowComing(target); }, LongestWaitForWindow);
        Tap(Screen::Aim(target));
    }
    /// A window that opens by itself comes once the finger has rested.
    bool ComesUp(std::string_view target) {
        return RunUntil([&] { return Shows(target); }, LongestWaitForWindow);
    }
    static bool Shows(std::string_view target) { return Screen::FindShown(target); }
    static std::string TextOf(std::string_view target) { return Screen::Texts(target).at(0); }

    bool RunUntil(const std::function<bool()>& condition, float seconds = 20) {
        for (; seconds > 0 && !condition(); seconds -= FrameTime) Step();
        return condition();
    }

    static std::vector<LevelId> AllLevels() {
        std::vector<LevelId> levels;
        for (int i = 0; i < 40; ++i) levels.push_back({i >= 30, i % 30 + 1});
        return levels;
    }
};

}  // namespace tolltown
