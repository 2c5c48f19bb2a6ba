/*
 * Builds the splash canvas under its manager's object: the sky with clouds, a slowly bobbing
 * island, the title and a progress bar. What is added later lies over what came before, so the sky
 * goes first. The manager supplies the duration that times the island and receives the bar's
 * filler.
 */
#include "art/kit.h"
#include "art/models/title_island.h"
#include "scenes/shell/shell.h"
#include "shell/splash_screen.h"

namespace tolltown {
namespace {

constexpr Color Sky = Color::Hex(0x4DB2F5);
constexpr Color TitleEdge = Color::Hex(0x1D3A7A);
constexpr Color Haze = Color::Hex(0xD9F3FF);

// All parts scale with `width`: at 150 the base is 150 by 45 and the larger puff 66 across. The
// cloud then drifts right by a fifth of its width, here 30, in 4 seconds.
void AddCloud(Object& sky, Vec2 place, float width) {
    Object& cloud = AddElement(sky, "Cloud", At(Anchor::Center, place, width * Vec2{1, 0.3f}));
    Kit::Box(cloud, "Base", Fill(), Theme::White, Kit::Round);
    Kit::Box(cloud, "Puff", At(Anchor::Top, width * Vec2{-0.12f, -0.03f}, Vec2(width * 0.44f)), Theme::White,
             Kit::Round);
    Kit::Box(cloud, "Puff", At(Anchor::Top, width * Vec2{0.18f, -0.05f}, Vec2(width * 0.32f)), Theme::White,
             Kit::Round);
    Tweens::LocalMoveAxis(cloud, 0, place.x + width / 5, 4).Eased(Ease::Linear);
}

void AddSky(Object& splash) {
    // Catches the pointer, so that a tap on the splash does not reach the screens beneath.
    Kit::Box(splash, "Sky", Fill(-2), Sky, 0).CatchesPointer = true;
    Kit::Glow(splash, "Haze", At(Anchor::Center, {0, -60}, {860, 860}), Haze.WithAlpha(1.5f));
    const std::pair<Vec2, float> clouds[] = {{{-210, 400}, 150}, {{200, 130}, 130},   {{-220, 60}, 110},
                                             {{170, -270}, 190}, {{-230, -250}, 150}, {{-560, 200}, 220},
                                             {{600, 300}, 200},  {{520, -160}, 150}};
    for (auto [place, width] : clouds) AddCloud(splash, place, width);
}

void AddTitle(Object& splash) {
    auto letters = [&](std::string name, float height, Color tint) {
        Frame frame = At(Anchor::Center, {0, height}, {480, 120});
        Text& text = Kit::OutlinedLabel(splash, std::move(name), frame, "收费小镇", 104, tint);
        text.OutlineWidth = 9;
        text.OutlineColor = TitleEdge;
    };
    // The dark copy goes first and 7 lower, so the gold letters cover all but its lower edge and
    // seem to have thickness.
    letters("TitleDepth", 287, TitleEdge);
    letters("Title", 294, Theme::Gold.Lighter(0.15f));
    Kit::OutlinedLabel(splash, "Motto", At(Anchor::Center, {0, 206}, {440, 36}), "修路 · 合车 · 收过路费", 24);
}

}  // namespace

void BuildSplash(GameScene& scene) {
    auto& screen = scene.AddManager<FakeSplashScreen>("SplashScreen");
    Object& splash = Kit::ScreenCanvas(screen.Owner(), "Splash", CanvasOrder::Splash);
    AddSky(splash);

    ModelView& island = Kit::Model(splash, "Island", At(Anchor::Center, {0, -56}, {510, 480}), Models::TitleIsland());
    island.Yaw = 0;
    island.Pitch = 30;
    // Two yoyo loops of half the splash's time each: up 12, from -56 to -44, then back, ending as
    // the time runs out.
    Tweens::LocalMoveAxis(island.Owner(), 1, -44, screen.Seconds / 2).Eased(Ease::InOutSine).Looped(2, Loop::Yoyo);
    AddTitle(splash);

    Kit::BarView bar = Kit::ProgressBar(splash, "Bar", At(Anchor::Center, {0, -370}, {360, 32}), Theme::Gold);
    bar.Caption.Set("正在铺路…");
    screen.SliderFiller = bar.Filler;
}

}  // namespace tolltown
