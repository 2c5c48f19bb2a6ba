/*
 * Plays at random until `seconds` have passed on the app's clock, drawing each choice from the
 * player's own stream so that a seed repeats it.
 */
#include "playtest/monkey.h"

#include "playtest/screen.h"

namespace tolltown {

void Monkey(Player& player, float seconds) {
    constexpr float LongestPause = 0.5f;
    constexpr float LongestDrag = 0.6f;
    RandomStream& whim = player.Whim;
    const auto anywhere = [&] { return Vec2{whim.Value(), whim.Value()} * Device::ScreenSize(); };

    for (const DateTime start = Clock::Now(); SecondsBetween(start, Clock::Now()) < seconds;) {
        // An empty list also stands for "anywhere", so when no button can be reached it still taps
        // or drags.
        const std::vector<Button*> buttons = whim.Chance(0.5f) ? Screen::ReachableButtons() : std::vector<Button*>{};
        const Vec2 pixel = buttons.empty() ? anywhere() : Screen::Reach(whim.Pick(buttons)->Owner()).value_or(Vec2{});
        if (buttons.empty() && whim.Chance(0.5f)) {
            const Vec2 to = anywhere();
            player.Drag(pixel, to, whim.Range(0.0f, LongestDrag));
        } else {
            player.Tap(pixel);
        }
        player.Wait(whim.Range(0.0f, LongestPause));
    }
}

}  // namespace tolltown
