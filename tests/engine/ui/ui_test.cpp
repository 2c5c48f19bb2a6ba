/*
 * Drives the interface as a player would, by taps, drags, keys and changes of window size, and
 * checks where elements lie, which of them takes a press and what is drawn. The fixture holds a
 * screen canvas and a counter that its buttons raise, so Clicks tells whether a press came
 * through. Changes take effect as frames pass, hence the Step or Run before a check. Positions are
 * in pixels with y upwards, on a window of 540 by 960 where one unit is one pixel, unless a test
 * sets another size. Pictures read back count their rows from the top.
 */
#include "engine/ui/ui.h"

#include "art/kit.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/modal.h"
#include "engine/ui/placement.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using testing::ElementsAre;

class UiTest : public EngineTest {
protected:
    static Rect PixelsOf(const Object& element) { return element.Get<UiRect>()->ScreenRect(); }
    static std::array<int, 4> EdgesOf(const Object& element) {
        glm::ivec2 min = glm::round(PixelsOf(element).Min), max = glm::round(PixelsOf(element).Max);
        return {min.x, min.y, max.x, max.y};
    }

    Kit::Pressable CountingButton(Object& parent, const Frame& frame) {
        Kit::ButtonView button = Kit::PushButton(parent, "Button", frame, {.Title = "好"});
        button.OnClick(parent, [this] { ++Clicks; });
        return button;
    }
    // Aims at the centre of the rectangle whether or not the element can be seen there; the test
    // of a clipped row relies on that.
    void TapOn(const Object& element) { Tap(PixelsOf(element).Center()); }
    // A key that goes down is let go after one frame by the call to itself, so it isn't still held
    // when the next one is sent.
    void Send(Input::Report::Kind kind, std::string text) {
        Input::Post({.What = kind, .Text = text});
        Step();
        if (kind == Input::Report::Kind::KeyDown) Send(Input::Report::Kind::KeyUp, text);
    }

    Object& Screen = Kit::ScreenCanvas(Scene::Root(), "Screen", 0);
    int Clicks = 0;
};

TEST_F(UiTest, ElementsFollowTheWindowAndKeepTheirOwnOffset) {
    Object& corner = AddElement(Screen, "Corner", At(Anchor::TopRight, {-50, -20}, {100, 40}));
    EXPECT_EQ(corner.Position(), Vec3(490, 940, 0)) << "placed before any layout";

    // A unit shrinks by the smaller of 1000 / 540 and 480 / 960, here to 0.5. The tween moves the
    // offset from the anchor, so the centre comes to 1000 - 250 * 0.5 = 875 and the width of 100
    // to 50.
    Device::SetScreenSize({1000, 480});
    Tweens::LocalMoveAxis(corner, 0, -250, 0.1f);
    Run(0.2f);
    EXPECT_THAT(EdgesOf(corner), ElementsAre(850, 460, 900, 480));
    EXPECT_EQ(corner.Position(), Vec3(875, 470, 0));
}

TEST_F(UiTest, AnElementMovesInOnlyAsFarAsItsOverhangingPartsNeed) {
    // 12 units in from the right, with a marked part that reaches 10 past its side, and an unmarked one 20 past.
    Object& column = AddElement(Screen, "Column", At(Anchor::Right, {-32, 0}, {40, 100}));
    // The margin is in pixels. At 360 wide the badge would end 1.33 from the edge, 0.67 short of
    // it, and the column moves by a whole pixel.
    column.Add<KeepsInside>().Margin = 2;
    AddElement(column, "Badge", At(Anchor::Right, {}, {20, 20})).Add<Overhang>();
    AddElement(column, "Glow", Sized(80, 10));
    const struct {
        Vec2 Window;
        float ColumnRight;  // Pixels.
    } cases[] = {
        {{540, 960}, 528},    // The badge lies 2 pixels off the edge: at its anchors.
        {{360, 800}, 351},    // At two thirds of a pixel a unit, 8 pixels in, less 1 that brings the badge to 2.33.
        {{1080, 1920}, 1056}  // Back at its anchors once the window is large enough.
    };
    for (const auto& [window, columnRight] : cases) {
        Device::SetScreenSize(window);
        Step();
        EXPECT_NEAR(PixelsOf(column).Max.x, columnRight, 0.01f) << window.x << "x" << window.y;
    }
}

TEST_F(UiTest, GroupsPlaceShownChildrenAndShareSpareRoom) {
    // Fixed keeps its width of 100 but not its anchor, and is centred in the height of 50. First
    // and Second share the rest, (540 - 100 - 2 * 10) / 2 = 210 each, so Second starts at 100 + 10
    // + 210 + 10 = 330. With First hidden, its width and its gap fall away.
    Object& row = Kit::Row(Screen, "Row", BottomBand(50), 10);
    Object& fixed = AddElement(row, "Fixed", At(Anchor::TopLeft, {7, 7}, {100, 30}));
    Object& first = AddElement(row, "First");
    Object& second = AddElement(row, "Second");
    // Two columns of 60 with a gap of 10 are 130 wide and centred, from 205 to 335. Child 3 is the
    // second cell of the second row, so it starts at 205 + 70 = 275.
    Kit::ListView grid = Kit::ScrollGrid(Screen, "Grid", TopBand(100), 2, {60, 40}, 10);
    for (int i = 0; i < 5; ++i) AddElement(grid.Items, "Cell");
    Step();
    EXPECT_THAT(EdgesOf(fixed), ElementsAre(0, 10, 100, 40));
    EXPECT_THAT(EdgesOf(second), ElementsAre(330, 0, 540, 50));
    EXPECT_THAT(EdgesOf(grid.Items.Child(3)), ElementsAre(275, 866, 335, 906));

    first.Hide();
    grid.Scroller.Reveal(grid.Items.Child(4));
    Step();
    EXPECT_THAT(EdgesOf(second), ElementsAre(110, 0, 540, 50));
    EXPECT_THAT(EdgesOf(grid.Items.Child(4)), ElementsAre(205, 860, 265, 900));
}

TEST_F(UiTest, OnlyAReleaseOnALiveUncoveredButtonClicks) {
    // With the game's time stopped, the buttons still have to work.
    Time::SetScale(0);
    Kit::Pressable button = CountingButton(Screen, BottomBand(60));
    Kit::TapHand(button, "Hand");
    Object& cover = Kit::Panel(Screen, "Cover", Fill());
    cover.Hide();
    const Vec2 spot{270, 30};
    Tap(spot);
    EXPECT_EQ(Clicks, 1);

    // A spoiler acts between press and release. The cover and the button's visibility are put back
    // after each round, but Interactable is not, so the disabled case has to stay last; the hit
    // test below relies on the button still being grey.
    const std::vector<std::pair<const char*, Action>> spoilers{
        {"moved off",
         [&] {
             MovePointer({270, 300});
         }},
        {"covered", [&] { cover.Show(); }},
        {"hidden", [&] { button.Root.Hide(); }},
        {"disabled", [&] { button.Control.Interactable = false; }},
    };
    for (const auto& [name, spoil] : spoilers) {
        Press(spot);
        spoil();
        Release();
        EXPECT_EQ(Clicks, 1) << name;
        cover.Hide();
        button.Root.Show();
    }
    EXPECT_NE(Ui::HitTest(spot), nullptr) << "a grey button still swallows the press";
    Screen.Add<CanvasGroup>().CatchesPointer = false;
    EXPECT_EQ(Ui::HitTest(spot), nullptr);
}

TEST_F(UiTest, AWindowThatOpensByItselfWaitsForTheFingerAndForTheWindowBeforeIt) {
    Kit::Pressable button = CountingButton(Screen, BottomBand(60));
    Kit::PopupView first = Kit::Popup(Screen, "First", {});
    Kit::PopupView second = Kit::Popup(Screen, "Second", {});
    const Vec2 spot{270, 30};
    // A popup that waits is active already, so being active proves nothing; this asks whether a
    // graphic inside it is among those shown.
    const auto drawn = [](const Kit::PopupView& popup) {
        return std::ranges::any_of(
            Ui::Shown(), [&](const Ui::ShownGraphic& shown) { return shown.Source->Owner().IsInside(popup.Root); });
    };

    // Opened while a finger is down: the press stays with the button, and the window comes after the finger rests.
    Press(spot);
    first.Root.Show();
    Step();
    EXPECT_FALSE(drawn(first));
    Release();
    EXPECT_EQ(Clicks, 1) << "the button under it took the press";
    // 0.8 and then 0.4 of a rest: the popup must still wait at 0.8 and be there at 1.2, which
    // leaves room for frames that don't fall exactly on the limit.
    Run(Modal::RestSeconds * 0.8f);
    EXPECT_FALSE(drawn(first)) << "the finger was lifted only just now";
    Run(Modal::RestSeconds * 0.4f);
    EXPECT_TRUE(drawn(first));

    // A second one waits for the first to close, and then for as long again as a rest: here the first went without
    // a press, as when a video ends.
    second.Root.Show();
    Run(1);
    EXPECT_FALSE(drawn(second));
    first.Root.Hide();
    Run(Modal::RestSeconds * 0.8f);
    EXPECT_FALSE(drawn(second)) << "the one before it has only just gone";
    // Stops on the first frame that draws the popup, since the next tap has to fall within
    // Modal::FreshSeconds. The bound of 60 frames makes a popup that stays away fail the check and
    // not hang the test.
    for (int frame = 0; frame < 60 && !drawn(second); ++frame) Step();
    EXPECT_TRUE(drawn(second));
    // A tap in the first moments of a window is swallowed: neither the window nor what lies under it takes it.
    Tap(second.Close.Root.Get<UiRect>()->ScreenRect().Center());
    EXPECT_TRUE(second.Root.IsActiveInScene()) << "aimed at what was there before";
    Run(Modal::FreshSeconds);
    second.HideOnClose();
    Tap(second.Close.Root.Get<UiRect>()->ScreenRect().Center());
    EXPECT_FALSE(second.Root.IsActiveInScene());
    EXPECT_EQ(Clicks, 1);

    // A player who keeps pressing at an ordinary pace is never idle to it: it comes after the longest wait, just
    // after a press, and takes no press in its first moments.
    Run(Modal::RestSeconds);
    Tap(spot);
    first.Root.Show();
    // Half a rest between taps keeps the player from counting as idle, and the taps fill
    // Modal::MostWaitSeconds, rounded down. Clicks was 1, the tap before Show makes it 2, and the
    // loop adds one for each of its taps.
    const float pace = Modal::RestSeconds / 2;
    const int pressesWhileItWaits = static_cast<int>(Modal::MostWaitSeconds / pace);
    for (int press = 0; press < pressesWhileItWaits; ++press) {
        Run(pace);
        EXPECT_FALSE(drawn(first)) << press;
        Tap(spot);
    }
    EXPECT_EQ(Clicks, 2 + pressesWhileItWaits) << "every press reached the button";
    for (int frame = 0; frame < 60 && !drawn(first); ++frame) Step();
    EXPECT_TRUE(drawn(first)) << "the player never rests";
    const auto* fade = first.Close.Root.Get<CanvasGroup>();
    ASSERT_NE(fade, nullptr);
    EXPECT_LT(fade->Alpha, 0.5f) << "its buttons come in over the time in which they take no press";
    first.HideOnClose();
    Tap(first.Close.Root.Get<UiRect>()->ScreenRect().Center());
    EXPECT_TRUE(first.Root.IsActiveInScene());
    // 0.8 and 0.2 make up Modal::FreshSeconds: the tap at 0.8 is swallowed, the one at the full
    // time closes the popup.
    Run(Modal::FreshSeconds * 0.8f);
    Tap(first.Close.Root.Get<UiRect>()->ScreenRect().Center());
    EXPECT_TRUE(first.Root.IsActiveInScene()) << "still in its first second";
    Run(Modal::FreshSeconds * 0.2f);
    EXPECT_EQ(fade->Alpha, 1) << "at their resting look";
    Tap(first.Close.Root.Get<UiRect>()->ScreenRect().Center());
    EXPECT_FALSE(first.Root.IsActiveInScene());
    Run(Modal::RestSeconds);

    // One that follows the player's click without having been asked for waits as well.
    button.OnClick(second.Root, [&second] {
        // Marks what is shown during its lifetime as not asked for, so it has to be alive when
        // Show is called. Without it a popup opened from a click handler comes at once, as the
        // last case shows.
        const Modal::Unasked followsTheClick;
        second.Root.Show();
    });
    Tap(spot);
    Step();
    EXPECT_FALSE(drawn(second));
    Run(Modal::RestSeconds * 1.2f);
    EXPECT_TRUE(drawn(second));
    second.Root.Hide();
    Run(Modal::RestSeconds);

    // One that the player opens with a click comes at once.
    Kit::Pressable opener = CountingButton(Screen, BottomBand(60, 100));
    opener.OnClick(first.Root, [&first] { first.Root.Show(); });
    TapOn(opener.Root);
    Step();
    EXPECT_TRUE(drawn(first));
}

// As the standings of a race are shown for a while and then give way to its prize.
TEST_F(UiTest, AChainOfWindowsKeepsItsTimesFromWhenEachIsSeenAndTheNextTakesItsPlace) {
    CountingButton(Screen, BottomBand(60));
    Kit::PopupView standings = Kit::Popup(Screen, "Standings", {});
    Kit::PopupView prize = Kit::Popup(Screen, "Prize", {});
    constexpr float ShownFor = 1.5f;
    const Vec2 spot{270, 30};
    auto& chain = Screen.Add<Component>();
    const auto showStandings = [&] {
        standings.Root.Show();
        // The time runs from when the standings are seen, not from Show. The prize is shown in the
        // callback that hides them and comes without a rest, unlike the popup of the test above
        // that had been waiting for another to close.
        chain.After(Modal::OnTheScreen(standings.Root, ShownFor), [&] {
            standings.Root.Hide();
            prize.Root.Show();
        });
    };
    const auto seen = [](const Kit::PopupView& popup) {
        const Modal* window = Modal::Around(popup.Root);
        return window && !window->Waiting();
    };

    const auto waitForIt = [&](const Kit::PopupView& popup) {
        for (int frame = 0; frame < 600 && !seen(popup); ++frame) Step();
    };
    // To be called just after the standings came: at 1.2 of their 1.5 seconds they must still
    // stand, at 1.8 the prize must have taken their place.
    const auto standsItsTime = [&] {
        Run(ShownFor * 0.8f);
        EXPECT_TRUE(seen(standings)) << "its time counts from when it came";
        Run(ShownFor * 0.4f);
        EXPECT_FALSE(standings.Root.IsActiveInScene());
        EXPECT_TRUE(seen(prize)) << "the next of the chain needs no rest of its own";
        prize.Root.Hide();
    };

    // Starts the rest afresh, so that the standings have something to wait for.
    Tap(spot);
    showStandings();
    // Empty until the callback runs, which keeps a call that hasn't come yet apart from one that
    // came before the window was seen.
    std::optional<bool> seenWhenCalled;
    chain.After(Modal::OnTheScreen(standings.Root, 0), [&] { seenWhenCalled = seen(standings); });
    Run(Modal::RestSeconds * 0.9f);
    EXPECT_FALSE(seenWhenCalled.has_value()) << "no time passes for a window that waits";
    waitForIt(standings);
    Step();
    EXPECT_EQ(seenWhenCalled, true);
    standsItsTime();

    // A player who never rests sees the whole of it too, each for its time.
    Run(Modal::RestSeconds);
    Tap(spot);
    showStandings();
    float pressed = 0;
    // The half second between taps has to stay below Modal::RestSeconds, or the standings would
    // come at a rest, well before the longest wait that the next check asks for.
    for (; !seen(standings) && pressed < Modal::MostWaitSeconds + 1; pressed += 0.5f) {
        Run(0.5f);
        Tap(spot);
    }
    EXPECT_GE(pressed, Modal::MostWaitSeconds - 0.5f);
    standsItsTime();
}

// As an offer of the city's that comes due just before the player goes elsewhere.
TEST_F(UiTest, AWindowThatIsNoLongerOfferedKeepsWaitingAndTheWindowInsideItComesWithIt) {
    Object& offer = AddElement(Screen, "Offer");
    auto& window = offer.Add<Modal>();
    Kit::Backdrop(offer);
    Kit::PopupView view = Kit::Popup(offer, "View", {.Dims = false});
    // Shown first and then hidden with its parent, so that one Show of the offer brings up both
    // windows together.
    view.Root.Show();
    offer.Hide();
    bool offered = false;
    // Asked again while the window waits: false holds it back even past Modal::MostWaitSeconds,
    // and a frame after the answer turns true it comes.
    window.StillOffered = [&offered] { return offered; };

    offer.Show();
    Run(static_cast<float>(Modal::MostWaitSeconds) + 1);
    EXPECT_TRUE(Modal::Withholds(view.Close.Root)) << "however long it has waited";
    offered = true;
    Step();
    EXPECT_FALSE(Modal::Withholds(view.Close.Root));
    EXPECT_TRUE(Modal::Around(view.Close.Root)->IsFresh()) << "its buttons' first second begins now";
}

TEST_F(UiTest, ADragInAListScrollsInsteadOfClicking) {
    // The list shows y = 380 to 580 and its rows are 60 high. Child 4 begins at least 240 below
    // the top, so its centre lies outside the 200 that can be seen.
    Kit::ListView list = Kit::ScrollList(Screen, "List", Sized(300, 200));
    for (int i = 0; i < 8; ++i) CountingButton(list.Items, Kit::Wide(60));
    Step();
    TapOn(list.Items.Child(4));
    EXPECT_EQ(Clicks, 0) << "clipped away";

    // Both ends of the drag lie on the list. It moves the rows by 160, while they have at least 8
    // * 60 - 200 = 280 to go, so the glide after the release has to do the rest; hence the 2
    // seconds.
    Press({270, 410});
    MovePointer({270, 570});
    Release();
    Run(2);
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(list.Scroller.Share(), 1) << "glides to the end, and no further";
    TapOn(list.Items.Child(7));
    EXPECT_EQ(Clicks, 1);
}

TEST_F(UiTest, WorldCanvasesTakePressesWhereTheCameraShowsThem) {
    auto& camera = Scene::Root().AddChild("Camera", {0, 20, -20}).LookAt({}).Add<Camera>();
    for (float worldUnits : {0.0f, 0.03f}) {
        Object& sign = Kit::WorldCanvas(Scene::Root(), "Sign", {3, 0, 4}, {100, 50}, worldUnits);
        CountingButton(sign, Fill());
        Step();
        Vec2 pixel = camera.WorldToScreen(sign.Position());
        // The canvas is 100 by 50: 30 to the right is inside it and 60 up is outside, so exactly
        // one of the two taps may count.
        Tap(pixel + Vec2{30, 0});
        Tap(pixel + Vec2{0, 60});
        EXPECT_EQ(std::exchange(Clicks, 0), 1) << worldUnits;
        sign.Hide();
    }
}

TEST_F(UiTest, AWorldSignGivesWayToTheScreenOrIsNotShown) {
    auto& camera = Scene::Root().AddChild("Camera", {0, 20, -20}).LookAt({}).Add<Camera>();
    Object& sign = Kit::WorldCanvas(Scene::Root(), "Sign", {3, 0, 4}, {100, 50});
    sign.Get<Canvas>()->GivesWay = true;
    CountingButton(sign, Fill());
    Object& column = Kit::Panel(Screen, "Column", Sized(200, 960));
    column.Add<KeepsClear>();
    Step();
    const Vec2 place = camera.WorldToScreen(sign.Position());
    // Puts the column's left edge at a given pixel. The distance in pixels can be added to the
    // local position because one unit is one pixel at this window size.
    const auto columnFrom = [&](float left) {
        column.SetLocalPosition(column.LocalPosition() + Vec3(left - PixelsOf(column).Min.x, 0, 0));
        Step();
    };

    // The sign reaches 50 to the right of its place and the column starts at 20, so the sign moves
    // to between -80 and 20. At -70 there was nothing to tap before the move.
    columnFrom(place.x + 20);
    Tap(place + Vec2{-70, 0});
    EXPECT_EQ(std::exchange(Clicks, 0), 1) << "moved to the left by the 30 pixels that it overlapped";

    // Clearing the column would now take 60. A tap at -30 would meet the sign at its place, -50 to
    // 50, and also after such a move, -110 to -10, so a miss means that it isn't shown.
    columnFrom(place.x - 10);
    Tap(place + Vec2{-30, 0});
    EXPECT_EQ(std::exchange(Clicks, 0), 0) << "its place is under the column";

    column.Hide();
    Object& eye = camera.Owner();
    const auto signAt = [&] {
        Step();
        return camera.WorldToScreen(sign.Position());
    };
    // A trial move of one unit gives the pixels per unit; the second move then brings the sign's
    // place to x = -20. From there it would still reach to 30, so a miss at 10 means that it is
    // left out.
    eye.SetLocalPosition(eye.LocalPosition() + AxisX);
    const float perUnit = place.x - signAt().x;  // How far the sign goes as the camera moves by one unit.
    eye.SetLocalPosition(eye.LocalPosition() + AxisX * ((signAt().x + 20) / perUnit));
    const Vec2 atEdge = signAt();
    Tap({10, atEdge.y});
    EXPECT_EQ(std::exchange(Clicks, 0), 0) << "its place is off the window, at " << atEdge.x;
}

TEST_F(UiTest, AWorldSignKeepsOffTheWholePlateOfAnElementWithParts) {
    auto& camera = Scene::Root().AddChild("Camera", {0, 20, -20}).LookAt({}).Add<Camera>();
    Object& sign = Kit::WorldCanvas(Scene::Root(), "Sign", {3, 0, 4}, {100, 50});
    sign.Get<Canvas>()->GivesWay = true;
    CountingButton(sign, Fill());
    // A plate with a small text at its far right end, as a toast's text sits inside its box.
    Object& plate = Kit::Box(Screen, "Plate", Sized(300, 960), Colors::White).Owner();
    Kit::Label(plate, "Text", At(Anchor::Right, {-30, 0}, {40, 40}), "字");
    plate.Add<KeepsClear>();
    Step();
    const Vec2 place = camera.WorldToScreen(sign.Position());
    // The plate overlaps the sign by 30, while the text begins 250 to the right of the plate's
    // left edge, clear of the sign. If the text alone counted, the sign would stay and the tap at
    // -70 would miss.
    plate.SetLocalPosition(plate.LocalPosition() + Vec3(place.x + 20 - PixelsOf(plate).Min.x, 0, 0));
    Step();
    Tap(place + Vec2{-70, 0});
    EXPECT_EQ(std::exchange(Clicks, 0), 1) << "moved to the left, off the plate and not only off its text";
}

TEST_F(UiTest, AWorldSignGivesWayToAThingInTheWorldThatKeepsClear) {
    auto& camera = Scene::Root().AddChild("Camera", {0, 20, -20}).LookAt({}).Add<Camera>();
    Object& sign = Kit::WorldCanvas(Scene::Root(), "Sign", {3, 0, 4}, {100, 50});
    sign.Get<Canvas>()->GivesWay = true;
    CountingButton(sign, Fill());
    Object& post = Scene::Root().AddChild("Post", sign.Position());
    post.Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(1), {}).Build());
    post.Add<KeepsClear>();
    Step();
    const Vec2 place = camera.WorldToScreen(sign.Position());
    Tap(place);
    EXPECT_EQ(std::exchange(Clicks, 0), 0) << "its place is under the post";

    // The post stands 20 pixels into the sign's right side.
    for (int step = 0; step < 400 && Ui::DrawnArea(post).value_or(Rect{}).Min.x < place.x + 30; ++step)
        post.SetPosition(post.Position() + AxisX * 0.05f);
    Step();
    // The sign, 50 to either side, moves 20 to the left and covers -70 to 30: a miss at 40 and a
    // hit at -60, where it wasn't before.
    Tap(place + Vec2{40, 0});
    EXPECT_EQ(std::exchange(Clicks, 0), 0) << "moved to the left, off the post";
    Tap(place + Vec2{-60, 0});
    EXPECT_EQ(std::exchange(Clicks, 0), 1) << "moved to the left, off the post";

    post.Hide();
    Step();
    Tap(place + Vec2{40, 0});
    EXPECT_EQ(std::exchange(Clicks, 0), 1) << "back at its place";
}

TEST_F(UiTest, ASignSqueezedBetweenTwoThingsThatKeepClearGoesRoundThem) {
    auto& camera = Scene::Root().AddChild("Camera", {0, 20, -20}).LookAt({}).Add<Camera>();
    Object& sign = Kit::WorldCanvas(Scene::Root(), "Sign", {}, {100, 50});
    sign.Get<Canvas>()->GivesWay = true;
    CountingButton(sign, Fill());
    Step();
    const Vec2 place = camera.WorldToScreen(sign.Position());
    const Rect drawn = *Ui::DrawnArea(sign);

    // Two posts taller than the sign stand 20 pixels into either side: stepping off one sideways lands on the other.
    for (float side : {-1.0f, 1.0f}) {
        Object& post = Scene::Root().AddChild("Post", {side * 3, 0, 0});
        post.Add<MeshRenderer>(MeshBuilder().Box({}, {1, 2, 1}, {}).Build());
        post.Add<KeepsClear>();
        // The left post is judged by its right edge and the right post by its left. The gap
        // between them comes to about 100 - 2 * 20 = 60, too narrow for the sign.
        const auto reaches = [&] {
            const Rect at = Ui::DrawnArea(post).value_or(Rect{});
            return side < 0 ? at.Max.x > drawn.Min.x + 20 : at.Min.x < drawn.Max.x - 20;
        };
        for (int step = 0; step < 400 && !reaches(); ++step) post.SetPosition(post.Position() - AxisX * side * 0.05f);
    }
    Step();
    Tap(place);
    EXPECT_EQ(std::exchange(Clicks, 0), 0) << "moved off its place";
    int found = 0;
    // The test leaves open which way the sign goes and how far: taps 5 pixels apart run up through
    // its place, and a sign 50 high can't slip between them.
    for (float dy = -200; dy <= 200; dy += 5) {
        Tap(place + Vec2{0, dy});
        found += std::exchange(Clicks, 0);
    }
    EXPECT_GT(found, 0) << "shown above or below the posts";
}

TEST_F(UiTest, SliderDropdownAndFieldTakeTheirValues) {
    Object& column = Kit::Column(Screen, "Form", Fill());
    Slider& slider = Kit::SliderBar(column, "Slider", Kit::Wide(44), 10, 20);
    Dropdown& choice = Kit::Choice(column, "Choice", Kit::Wide(44), {"一", "二", "三"});
    TextField& field = Kit::InputBox(column, "Field", Kit::Wide(44));
    field.MaxLength = 3;
    std::vector<std::string> ended;
    field.EditingEnded.Subscribe(Screen, [&](const std::string& text) { ended.push_back(text); });
    Step();

    TapOn(choice.Owner());
    TapOn(*choice.Owner().Find("Options/Sheet/Window/Rows/Option3"));
    EXPECT_EQ(choice.Caption->Get(), "三");

    TapOn(field.Owner());
    // Three of the five characters are kept, counted as characters and not as bytes: a收费. Left
    // puts the caret before 费 and Backspace takes 收. The tap near the field's corner sets the
    // caret at the start without ending the edit, and the limit leaves room for 好 alone. The tap
    // on the slider ends the edit and, midway between 10 and 20, sets 15.
    Send(Input::Report::Kind::Text, "a收费小镇");
    for (const char* key : {"Left", "Backspace"}) Send(Input::Report::Kind::KeyDown, key);
    Tap(PixelsOf(field.Owner()).Min + Vec2(5));
    Send(Input::Report::Kind::Text, "好的");
    TapOn(slider.Owner());
    EXPECT_THAT(ended, ElementsAre("好a费"));
    EXPECT_NEAR(slider.Value(), 15, 0.01f);
}

TEST(TypesettingTest, WrapsShrinksAndReadsMarks) {
    auto lineStarts = [](std::string_view text, float width) {
        std::u32string starts;
        for (const Letter& letter : Typeset(text, {.Room = {width, Infinity}, .Wraps = true}).Letters) {
            if (letter.Pen.x == 0) starts += letter.Code;
        }
        return starts;
    };
    // At 20 a letter three would fit in 61, but then the comma would begin the next line, so 三
    // goes down with it.
    EXPECT_EQ(lineStarts("一二三，四", 61), U"一三") << "a comma never starts a line";
    EXPECT_EQ(lineStarts("toll town<br>x", 70), U"ttx");

    EXPECT_FLOAT_EQ(Typeset("一二三四", {.Room = {40, 100}}).Letters[0].Size, 10);
    TextBlock marked = Typeset("<size=50%><color=#FF0000>a</color></size>⚙️<b>\xE4", {.Room = Vec2(Infinity)});
    // The 6 are a, the gear with its variation selector as one, the three characters of the
    // unknown mark b, which stay as text, and the incomplete last byte.
    ASSERT_EQ(marked.Letters.size(), 6u);
    EXPECT_EQ(marked.Letters[0].Size, 10);
    EXPECT_EQ(marked.Letters[0].Tint, Colors::Red);
    EXPECT_TRUE(marked.Letters[1].Emoji);
    EXPECT_EQ(marked.Letters[1].Size, 20);
    EXPECT_EQ(WithoutMarks("<size=9>1</size><2<br><color=x>"), "1<2\n<color=x>");
    TextBlock named = Typeset("<size=25px><color=red>a</color></size>", {.Room = Vec2(Infinity)});
    ASSERT_EQ(named.Letters.size(), 1u);
    EXPECT_EQ(named.Letters[0].Size, 25);
    EXPECT_EQ(named.Letters[0].Tint, Colors::Red);
}

TEST(TypesettingTest, AFloorRaisesSmallLettersUntilTheRoomRunsOut) {
    const Typesetting floored{.Room = Vec2(Infinity), .FontSize = 15, .SmallestSize = 21};
    TextBlock marked = Typeset("a<size=30>b</size><size=50%>c</size>", floored);
    ASSERT_EQ(marked.Letters.size(), 3u);
    EXPECT_THAT((std::array{marked.Letters[0].Size, marked.Letters[1].Size, marked.Letters[2].Size}),
                ElementsAre(21, 30, 21))
        << "marked letters too, and larger ones keep their size";

    Typesetting tight = floored;
    // A line is 1.1 times its letters' size high, so this room holds one line at 18, below the
    // floor of 21.
    tight.Room = {200, 1.1f * 18};
    EXPECT_FLOAT_EQ(Typeset("一二", tight).Letters[0].Size, 18) << "shrinking to fit still wins";
    tight.Wraps = true;
    // At 15, three letters would take 45 of the 50; at 21 they take 63, so the third goes to the
    // next line.
    tight.Room = {50, Infinity};
    EXPECT_EQ(Typeset("一二三四", tight).Letters[2].Pen.x, 0) << "wrapped at the larger size";
}

TEST_F(UiTest, TextOnTheScreenKeepsItsSmallestPixelsOnASmallWindow) {
    constexpr float Roomy = 100;
    Device::SetScreenSize({360, 800});
    Text& roomy = Kit::Label(Screen, "Roomy", TopBand(Roomy), "收费", {.Size = Theme::SmallText});
    Text& tight = Kit::Label(Screen, "Tight", BottomBand(10), "收费", {.Size = Theme::SmallText});
    Object& smaller = AddElement(Screen, "Smaller", Sized(200, 100));
    smaller.SetLocalScale(0.5f).Add<RestingScale>().Scale = 0.5f;
    Text& onSmaller = Kit::Label(smaller, "Name", Fill(), "收费", {.Size = Theme::SmallText});
    Object& sign = Kit::WorldCanvas(Scene::Root(), "Sign", {}, {200, 100});
    Text& onSign = Kit::Label(sign, "Name", Fill(), "收费", {.Size = Theme::SmallText});
    Object& board = Kit::WorldCanvas(Scene::Root(), "Board", {}, {200, 100}, 0.01f);
    Text& onBoard = Kit::Label(board, "Name", Fill(), "收费", {.Size = Theme::SmallText});
    Step();
    EXPECT_FLOAT_EQ(onBoard.Typeset({200, 100}).Letters[0].Size, Theme::SmallText) << "no camera sees the board";
    Scene::Root().AddChild("Camera", {0, 0, -40}).Add<Camera>();
    Step();

    // The letter size after typesetting, in pixels at the scale of the screen. An object's own
    // scale isn't in it, hence the factor of 0.5 for the smaller one below.
    auto pixels = [](const Text& text) {
        return text.Typeset(text.Owner().Get<UiRect>()->LocalRect().Size()).Letters[0].Size * Ui::ScreenScale();
    };
    EXPECT_FLOAT_EQ(pixels(roomy), Text::SmallestPixels);
    EXPECT_FLOAT_EQ(pixels(onSign), Text::SmallestPixels) << "a sign that keeps its screen size is on the screen";
    EXPECT_LT(pixels(tight), Text::SmallestPixels) << "its rectangle is too small";
    EXPECT_FLOAT_EQ(pixels(onSmaller) * 0.5f, Text::SmallestPixels) << "at the scale at which it rests";
    const float boardPixelsPerUnit = onBoard.Owner().Get<UiRect>()->ScreenRect().Size().y / 100;
    EXPECT_NEAR(onBoard.Typeset({200, 100}).Letters[0].Size * boardPixelsPerUnit, Text::SmallestPixels, 0.1f)
        << "far away in the world, by how large the board is seen";

    Device::SetScreenSize({540, 960});
    Step();
    EXPECT_FLOAT_EQ(pixels(roomy), Theme::SmallText) << "the design size is as it was";
}

TEST_F(UiTest, PaintsFillsClipsAndTextInFewCalls) {
    Window window("test", {540, 960}, Window::Kind::Offscreen);
    Renderer renderer;
    Kit::Box(Screen, "Ground", Fill(), Colors::Black, 0);
    Kit::Box(Screen, "Bar", TopBand(100), Colors::Red, 40).FillAmount = 0.5f;
    Object& clip = AddElement(Screen, "Clip", BottomBand(100));
    clip.Add<ClipRect>();
    Kit::Box(clip, "Large", Fill(-100), Colors::Green, 0);
    Kit::Label(Screen, "Text", Sized(200, 200), "■", {.Size = 100, .Tint = Colors::White});
    for (int i = 0; i < 30; ++i) CountingButton(Screen, At(Anchor::Center, {0, 200}, {100, 50}));
    Step();

    EXPECT_LE(renderer.Draw().DrawCalls, 6);
    Picture picture = renderer.ReadPixels();
    auto rgb = [&](int x, int y) {
        const std::uint8_t* pixel = &picture.Pixels[(y * picture.Width + x) * 4];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    };
    // The bar is filled up to half of 540, so it is red at 200 but not at 300; the black at 3, 3
    // is its rounded corner.
    EXPECT_THAT((std::array{rgb(200, 50), rgb(300, 50), rgb(3, 3)}), ElementsAre(0xFF0000, 0, 0));
    // The green box reaches beyond its clip, which begins at row 860, so row 850 must still show
    // the ground.
    EXPECT_THAT((std::array{rgb(270, 900), rgb(270, 850), rgb(270, 480)}), ElementsAre(0x00FF00, 0, 0xFFFFFF));
}

TEST_F(UiTest, ASoftEdgeFallsOffSmoothlyOverItsWidth) {
    Window window("test", {540, 960}, Window::Kind::Offscreen);
    Renderer renderer;
    Kit::Box(Screen, "Ground", Fill(), Colors::Black, 0);
    Image& soft = Kit::Box(Screen, "Soft", Sized(300, 300), Colors::White, 0);
    constexpr float Left = (540 - 300) / 2.0f;

    // A button's narrow shadow and a wide glow. Straight pieces may stand for the smooth step, but not visibly so.
    for (auto [softness, tolerance] : {std::pair{6.0f, 0.1f}, {48.0f, 0.03f}}) {
        SCOPED_TRACE(softness);
        soft.Softness = softness;
        Step();
        renderer.Draw();
        Picture picture = renderer.ReadPixels();
        float before = 0;  // Brightening towards the inside.
        // The edge fades between Left + softness / 2 and Left - softness / 2, with softness 48
        // from 144 down to 96. Pixel 107 has its centre at 107.5, so its share is 36.5 / 48 = 0.76
        // and its brightness about 0.145.
        for (int x = ToInt(Left - softness); x < ToInt(Left + softness); ++x) {
            float seen = picture.Pixels[(480 * picture.Width + x) * 4] / 255.0f;
            float share = std::clamp((Left + softness / 2 - (float(x) + 0.5f)) / softness, 0.0f, 1.0f);
            EXPECT_NEAR(seen, 1 - glm::smoothstep(0.0f, 1.0f, share), tolerance) << x;
            EXPECT_GE(seen + 1 / 255.0f, before) << x;
            before = seen;
        }
    }
}

}  // namespace
}  // namespace tolltown
