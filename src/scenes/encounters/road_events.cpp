#include "art/models/road_events.h"

#include "art/kit.h"
#include "art/models/road_furniture.h"
#include "art/models/vehicles.h"
#include "engine/platform/device.h"
#include "engine/render/particles.h"
#include "engine/storage/content.h"
#include "monetisation/ads/rewarded_road_encounters.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "scenes/encounters/encounters.h"
#include "scenes/world/city_lanes.h"
#include "shell/layers.h"
#include "shell/switches/features.h"
#include "shell/ui/ui_manager.h"
#include "traffic/encounters/mini_games_manager.h"
#include "traffic/encounters/road_encounters_manager.h"
#include "traffic/vehicles/car_forward_collider.h"

namespace tolltown {
namespace {

constexpr Vec3 BlockerSize{2.6f, 2, 2};
constexpr float MarkerHeight = 86;  // Pixels from the node up to the middle of the bubble.
constexpr float BubbleSize = 78;
constexpr float ButtonRowHeight = Kit::FingerHeight;
constexpr float ButtonWidth = 100;
constexpr float MarkerSideRoom = 232;    // A side column and half the row of buttons.
constexpr float MarkerBottomRoom = 190;  // Above the upgrade buttons.
constexpr float MarkerTopRoom = 360;     // The top bar, the mission and the marker itself.
constexpr float NodeSideRoom = 90;       // The round buttons.
constexpr float NodeTopRoom = 260;

RoadEncountersManager& Events() {
    return *RoadEncountersManager::Instance;
}

Object& AddProp(Object& parent, std::string name, MeshRef shape, Vec3 at, float yaw = 0, float scale = 1) {
    Object& prop = parent.AddChild(std::move(name), at);
    prop.SetLocalRotation(Euler(0, yaw, 0)).SetLocalScale(scale);
    prop.Add<MeshRenderer>(std::move(shape));
    return prop;
}

void AddSmoke(Object& parent, Vec3 at) {
    parent.AddChild("Smoke", at)
        .Add<ParticleSystem>(ParticleStyle{.Palette = {Theme::White, Color::Hex(0xC9CED6)},
                                           .Burst = 4,
                                           .Rate = 6,
                                           .Duration = Infinity,
                                           .Life = {0.9f, 1.6f},
                                           .Speed = {0.6f, 1.4f},
                                           .Size = {0.5f, 0.9f},
                                           .Radius = 0.3f,
                                           .Gravity = -1.5f})
        .PlayOnEnable = true;
}

// The held-up vehicle stands just before the blocker, which faces along the lane.

void BuildAccident(Object& dressing) {
    AddProp(dressing, "OtherCar", Models::VehicleMesh(Models::Vehicle::Saloon, Color::Hex(0x5B8DEF)), {0.5f, 0, 2.3f},
            38);
    AddProp(dressing, "Debris", Models::Debris(), {-0.2f, 0, 0.2f}, 15);
    AddProp(dressing, "Cone", Models::TrafficCone(), {-1.3f, 0, -4});
    AddSmoke(dressing, {0.3f, 1, 1.6f});
}

void BuildBreakdown(Object& dressing) {
    AddProp(dressing, "Triangle", Models::WarningTriangle(), {1.8f, 0, -5.5f}, 180, 1.8f);
    AddProp(dressing, "Puff", Models::SmokePuff(), {0, 1.5f, -1.4f}, 0, 1.4f);
    AddSmoke(dressing, {0, 1.8f, -1.4f});
}

void BuildRoadWork(Object& dressing) {
    AddProp(dressing, "Barrier", Models::Barrier(), {0, 0, 0.9f});
    AddProp(dressing, "Sign", Models::RoadWorkSign(), {1.7f, 0, -0.6f}, 180);
    for (float z : {2.4f, 4.2f}) {
        AddProp(dressing, "Cone", Models::TrafficCone(), {-1, 0, z});
        AddProp(dressing, "Cone", Models::TrafficCone(), {1, 0, z});
    }
}

void BuildBlocker(GameScene& scene) {
    Object& blocker = scene.World.AddChild("RoadEvent");
    blocker.Hide();
    blocker.Tag = RoadTags::RoadEncounter;
    AddTrigger(blocker, Layers::RoadSignal, BlockerSize);
    Events().ProblemCollider = blocker;

    const auto dressing = [&](std::string name, void (*build)(Object&)) -> Ref<Object> {
        Object& kind = blocker.AddChild(std::move(name));
        kind.Layer = Layers::Default;
        kind.Hide();
        build(kind);
        return kind;
    };
    Events().AccidentObj = dressing("Accident", BuildAccident);
    Events().BreakdownObj = dressing("Breakdown", BuildBreakdown);
    Events().RoadWorkObj = dressing("RoadWork", BuildRoadWork);
}

/// The bubble over the node, and the fix buttons over the bubble.
void BuildMarker(GameScene& scene) {
    RoadEncountersManager& events = Events();
    Object& marker = AddElement(scene.Hud, "RoadEventMarker", Sized(0, 0));
    // Over the bubbles that follow vehicles, since its buttons are what the player is to press; it keeps clear of
    // the bars and columns by itself. The signs of the buildings step aside from its bubble, hint and buttons.
    marker.Add<KeepsClear>();
    marker.Hide();
    events.ProblemPanel = marker;
    events.MarkerRoom = {MarkerSideRoom, MarkerBottomRoom, MarkerTopRoom};
    events.NodeRoom = {NodeSideRoom, MarkerBottomRoom, NodeTopRoom};

    Object& bubble = AddElement(marker, "Bubble", At(Anchor::Center, {0, MarkerHeight}, {BubbleSize, BubbleSize}));
    Kit::Box(bubble, "Tail", At(Anchor::Bottom, {0, -6}, {22, 22}), Theme::Cream, 4)
        .Owner()
        .SetLocalRotation(Euler(0, 0, 45));
    events.ProblemFillerBack = Kit::Box(bubble, "TimeBack", Fill(), Theme::Glass, Kit::Round);
    Image& filler = Kit::Box(bubble, "Time", Fill(), Theme::Gold, Kit::Round);
    filler.FillMethod = Image::FillKind::Radial;
    events.ProblemFiller = filler;
    Kit::Box(bubble, "Face", Fill(8), Theme::Cream, Kit::Round);
    events.ProblemImage = Kit::Icon(bubble, "Kind", Fill(16), "💥");
    events.AccidentSprite = "💥";
    events.BreakdownSprite = "🔧";
    events.RoadWorkSprite = "🚧";

    Object& row = Kit::Row(
        marker, "FixButtons",
        At(Anchor::Center, {0, MarkerHeight + BubbleSize / 2 + 12 + ButtonRowHeight / 2}, {360, ButtonRowHeight}), 8);
    auto game = Kit::PushButton(row, "MiniGame", Sized(ButtonWidth, ButtonRowHeight), {"🛠️", "修理", Theme::Blue});
    game.OnClick(events, &RoadEncountersManager::StartMiniGame);
    events.MiniGame = game;

    auto video = Kit::VideoButton(row, "FixVideo", Sized(ButtonWidth, ButtonRowHeight), "清理");
    AddRewarded<RewardedRoadEncounters>(video, "路况");
    events.RV = video;

    auto pay = Kit::PushButton(row, "FixPrice", Sized(ButtonWidth + 10, ButtonRowHeight), {"💵", "$0", Theme::Green});
    pay.OnClick(events, &RoadEncountersManager::Buy);
    events.Currency = pay;
    events.CurrencyText = pay.Caption;

    events.FixTextWithNoButton =
        Kit::OutlinedLabel(marker, "FixHint", At(Anchor::Center, {0, MarkerHeight + BubbleSize / 2 + 28}, {300, 34}),
                           "点路牌，让车流绕行", Theme::BodyText)
            .Owner();
    events.FixTextWithNoButton->Hide();
}

/// For testers only: the clock, and a press on it starts an event at the next vehicle. Its caption is wider than a
/// side button, so it runs from the window's margin, in a slot that keeps the column's next button clear.
void BuildTesterClock(GameScene& scene) {
    constexpr float CaptionHeight = 32;  // A line at the smallest size of text on a window 360 wide.
    constexpr float CaptionWidth = 200;  // "ProblemTimer:" and three digits, on the same window.
    constexpr float WindowMargin = 8;    // Leaves the letters' outline clear of the edge.
    constexpr float CaptionGap = 2;
    Object& slot = AddElement(scene.LeftColumn, "ProblemTimerSlot",
                              Sized(Kit::SideButtonSide, Kit::SideButtonSide + CaptionHeight));
    const Frame button = At(Anchor::Top, {0, -Kit::SideButtonSide / 2}, Vec2(Kit::SideButtonSide));
    auto clock = Kit::RoundButton(slot, "ProblemTimer", {"⏱️", "ProblemTimer:0", Theme::Purple}, button);
    const float fromMargin = (GameScene::ColumnWidth - Kit::SideButtonSide) / 2 - WindowMargin;
    clock.Caption.Owner().Get<UiRect>()->SetFrame(At(Anchor::BottomLeft,
                                                     {CaptionWidth / 2 - fromMargin, -CaptionHeight / 2 - CaptionGap},
                                                     {CaptionWidth, CaptionHeight}));
    clock.Caption.Alignment = Text::Align::Left;
    clock.Caption.AlignTop = true;
    clock.OnClick(Events(), &RoadEncountersManager::SetTimersForInstantProblem);
    Events().TestTimerText = clock.Caption;
    slot.SetActive(DebugKeysAllowed());
}

void ApplyAuthoredTimes(RoadEncountersManager& events) {
    const Content file = Content::Load("road_events.json");
    // Authored off, as the fixed configuration has it; `--feature road-events` (or a chosen variant) turns them on.
    events.Active = file["active"].Bool() || Features::Parse(Device::Options().Features).RoadEvents;
    events.CreateProblemIntervalTime = file["secondsBetween"].Int(1, 3600);
    events.ProblemIntervalTime = file["secondsLasting"].Int(1, 600);
}

}  // namespace

void BuildRoadEvents(GameScene& scene) {
    RoadEncountersManager& events = Events();
    ApplyAuthoredTimes(events);
    BuildBlocker(scene);
    BuildMarker(scene);
    BuildTesterClock(scene);
    BuildArrowRoads(scene);

    auto& games = scene.AddManager<MiniGamesManager>("MiniGamesManager");
    games.GameCanvas = scene.Hud;
    games.GameSceneCamera = scene.World.Find("MainCamera");
    games.Games = BuildFixItGames(scene);
    UIManager::Instance->ScenesInsteadOfTheCity = games.Games;
    std::vector<Ref<Object>>& busy = RewardedAdsIntervalManager::Instance->OtherPanels;
    busy.insert(busy.end(), games.Games.begin(), games.Games.end());
}

}  // namespace tolltown
