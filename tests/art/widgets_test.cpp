// The kit's widgets on the narrowest window that the game supports: their texts keep the smallest size that reads.
#include <gmock/gmock.h>

#include "art/kit.h"
#include "support/engine_test.h"

namespace tolltown::Kit {
namespace {

class WidgetsTest : public EngineTest {
protected:
    static float SmallestPixels(const Text& text) {
        float smallest = Infinity;
        for (const Letter& letter : text.Typeset(text.Owner().Get<UiRect>()->LocalRect().Size()).Letters)
            smallest = std::min(smallest, letter.Size);
        return smallest * Ui::ScreenScale();
    }

    Object& Screen = ScreenCanvas(Scene::Root(), "Screen", 0);
};

TEST_F(WidgetsTest, SideButtonsCaptionsLevelsAndBadgesKeepTheirSizeOnANarrowWindow) {
    constexpr float Slack = 0.01f;
    Device::SetScreenSize({360, 800});
    RoundButtonView side = RoundButton(Screen, "Side", {"🚦", "车流突围", Theme::Purple});
    side.Badge.Show();
    side.BadgeText.Set("30");
    Object& slot = AddElement(Screen, "Slot", Sized(124, 136));  // As in the bottom bar.
    UpgradeButtonView upgrade = UpgradeButton(slot, "Upgrade", {"🚗", "添加汽车", Theme::Green}, Fill());
    upgrade.Level.Set("等级 113");
    upgrade.Price.Set("$638.1K");
    Step();

    for (const Text* text : {&side.Caption, &side.BadgeText, &upgrade.Title, &upgrade.Level, &upgrade.Price}) {
        EXPECT_GE(SmallestPixels(*text) + Slack, Text::SmallestPixels) << text->Owner().Path();
    }
    constexpr float SmallestButtonPixels = 44;
    EXPECT_GE(side.Root.Get<UiRect>()->ScreenRect().Size().y + Slack, SmallestButtonPixels);
}

TEST_F(WidgetsTest, OneHintAtATimeIsDrawnAndACallToTapKeepsQuietUnderAFinger) {
    Object& screen = Screen;
    const auto drawn = [](const Object& hint) {
        return std::ranges::any_of(Ui::Shown(),
                                   [&](const Ui::ShownGraphic& shown) { return shown.Source->Owner().IsInside(hint); });
    };
    Object& call = AddElement(screen, "CallToTap", Sized(200, 100));
    auto& quiet = call.Add<Hint>();
    quiet.Rank = -1;
    quiet.RestsUnderFinger = true;
    TapHand(call, "Hand");
    Label(call, "Text", BottomBand(30), "点击屏幕，汽车加速！");
    Step();
    EXPECT_TRUE(drawn(call));

    Press({270, 900});
    Step();
    EXPECT_FALSE(drawn(call)) << "a finger is down, drawing a road perhaps";
    Release();
    Step();
    EXPECT_TRUE(drawn(call));

    Object& first = TapHand(screen, "Garage", Anchor::Top, {0, -200});
    Object& second = TapHand(screen, "Road", Anchor::Bottom, {0, 200});
    Step();
    EXPECT_FALSE(drawn(call));
    EXPECT_FALSE(drawn(first));
    EXPECT_TRUE(drawn(second)) << "the one shown last";
    second.Hide();
    Step();
    EXPECT_TRUE(drawn(first));
    EXPECT_FALSE(drawn(call));
}

}  // namespace
}  // namespace tolltown::Kit
