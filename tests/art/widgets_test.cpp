// The kit's widgets on the narrowest window that the game supports: their texts keep the smallest size that reads.
#include <gmock/gmock.h>

#include "art/kit.h"
#include "engine/ui/modal.h"
#include "support/engine_test.h"

namespace tolltown::Kit {
namespace {

// Gives each test a canvas at order 0; the window test puts others at 1 and -1 to lie over and
// under it.
class WidgetsTest : public EngineTest {
protected:
    // Typesets the text in its own rectangle, so any shrinking to fit is included, and turns the
    // smallest letter into screen pixels. A text without letters gives Infinity and would pass any
    // lower limit, so the texts need content before they are measured.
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
    // Looks for graphics of the hint or its children among those drawn, because a hint that gives
    // way to another can be undrawn without having been hidden by the test.
    const auto drawn = [](const Object& hint) {
        return std::ranges::any_of(Ui::Shown(),
                                   [&](const Ui::ShownGraphic& shown) { return shown.Source->Owner().IsInside(hint); });
    };
    Object& call = AddElement(screen, "CallToTap", Sized(200, 100));
    auto& quiet = call.Add<Hint>();
    // The low rank makes the call give way to both hands further down, although it was there
    // first.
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

    // Of the two hands the later one wins. Hiding it must bring back the other hand and not the
    // call, which ranks lower.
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

TEST_F(WidgetsTest, AHintBesideAWindowOnTheScreenIsNotDrawnOverItButOneInItIs) {
    const auto drawn = [](const Object& hint) {
        return std::ranges::any_of(Ui::Shown(),
                                   [&](const Ui::ShownGraphic& shown) { return shown.Source->Owner().IsInside(hint); });
    };
    Object& over = ScreenCanvas(Scene::Root(), "Over", 1);
    Object& title = AddElement(over, "DrawHint", TopBand(80, 78));
    title.Add<Hint>().Rank = 1;  // Over the hand behind the window, which is a hint too.
    Label(title, "Text", Fill(), "画出第一条路！");
    Object& under = ScreenCanvas(Scene::Root(), "Under", -1);
    Object& behind = TapHand(under, "Behind");  // A hint drawn under the window stays as it is.
    PopupView popup = Popup(Screen, "Panel", {.Title = "数值调试"});
    Object& inside = TapHand(popup, "OnItsButton", Anchor::Bottom, {0, 100});
    Step();
    ASSERT_TRUE(drawn(title));

    // The tap makes the window wait. It may appear only after Modal::RestSeconds without a press,
    // so the run below lasts 0.1 seconds longer than that, and until then the title stays drawn.
    Tap({270, 480});
    popup.Root.Show();  // By itself, just after a press, so it waits for a rest first.
    Step();
    EXPECT_TRUE(drawn(title)) << "the window waits its turn, off the screen";
    Run(Modal::RestSeconds + 0.1f);
    ASSERT_FALSE(Modal::Withholds(popup.Root));
    EXPECT_FALSE(drawn(title)) << "it would cover the window";
    EXPECT_TRUE(drawn(inside)) << "it points into the window";
    // The title's canvas has order 1 and the window's 0, so the title would cover it; the hand at
    // -1 lies beneath. LiesOver is asked directly, because with one hint drawn at a time the
    // hand's absence from the screen would prove nothing.
    EXPECT_TRUE(Modal::LiesOver(title, *popup.Root.Get<Modal>()));
    EXPECT_FALSE(Modal::LiesOver(behind, *popup.Root.Get<Modal>()));

    popup.Root.Hide();
    Step();
    EXPECT_TRUE(drawn(title));
}

}  // namespace
}  // namespace tolltown::Kit
