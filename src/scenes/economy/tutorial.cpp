#include "art/kit.h"
#include "economy/tutorial_manager.h"
#include "economy/upgrades/car_merge_upgrade.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/income_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/scene/time.h"
#include "scenes/economy/economy.h"
#include "scenes/shell/shell.h"
#include "shell/splash_screen.h"
#include "traffic/drawing/draw_road.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

/// Slides its first child along the road on offer, and takes it away while the player draws. Each time it comes back,
/// such as when a drag was let go too early, it starts again from the road's start.
class RoadTracer : public Component {
public:
    Ref<Object> World;

    void OnEnable() override { _roads = World->GetAllInChildren<DrawableRoad>(); }

    void LateUpdate() override {
        constexpr double SlideSeconds = 2.4;
        auto offered = std::ranges::find_if(_roads, [](const DrawableRoad* road) {
            return road->IsRunning() && road->Preview && road->Preview->IsActiveInScene();
        });
        Object& hand = Owner().Child(0);
        const bool wasShown = hand.IsActive();
        hand.SetActive(offered != _roads.end() && !DrawRoad::Instance->IsRoadSelected());
        if (!hand.IsActive()) return;
        if (!wasShown) _shownAt = Time::UnscaledNow();

        auto phase = static_cast<float>(glm::fract((Time::UnscaledNow() - _shownAt) / SlideSeconds));
        Vec3 point = (*offered)->Course->Evaluate(glm::smoothstep(0.1f, 0.9f, phase)).Position;
        hand.SetPosition({Vec2(DrawRoad::Instance->CityCamera->WorldToScreen(point)), 0});
    }

private:
    std::vector<Ref<DrawableRoad>> _roads;
    double _shownAt = 0;  // Seconds, unscaled.
};

Object& BuildDrawHint(GameScene& scene) {
    Object& hint = AddElement(scene.Hints, "DrawTutorial");
    hint.Add<Hint>();  // As one, with its hand: it is not seen over a window that the player opens, as any hint.
    // The buildings' signs keep off the title's band, which reaches a little above and below its letters, so that
    // none lies against them.
    Object& title = Kit::OutlinedLabel(hint, "Title", TopBand(80, 78), "画出第一条路！", 44, Theme::Gold).Owner();
    title.Add<Kit::Pulse>();
    title.Add<KeepsClear>();
    Kit::Pill(hint, "Text", At(Anchor::Bottom, {0, 110}, {380, 52}), "✏️", "按住绿色路线，拖到终点");
    RoadTracingHand(hint, scene.World);
    hint.Hide();
    return hint;
}

/// A bubble above an upgrade's button and a hand on it. They hide with the button. The hand hangs to the right, or,
/// for the button at the window's right edge, to the left, where it stays on the window.
Object& BuildButtonHint(const HudUpgrade& upgrade, std::string name, std::string text, bool fromTheLeft = false) {
    Object& hint = AddElement(upgrade.BuyButton->Owner(), std::move(name));
    Object& bubble = AddElement(hint, "Bubble", At(Anchor::Top, {0, 68}, {130, 64}));
    Kit::Box(bubble, "Tail", At(Anchor::Bottom, {0, 2}, {22, 22}), Theme::Cream, 4)
        .Owner()
        .SetLocalRotation(Euler(0, 0, 45));
    Kit::Box(bubble, "Plate", Fill(), Theme::Cream);
    Kit::Label(bubble, "Text", Fill(6), std::move(text), {.Size = 18});
    bubble.Add<Kit::Pulse>();
    if (fromTheLeft) {
        constexpr float Turn = -45;  // Degrees: the hand hangs down to the left, its finger up to the right.
        Kit::TapHand(hint, "Hand", Anchor::Center, {-14, 22}).SetLocalRotation(Euler(0, 0, Turn));
    } else {
        Kit::TapHand(hint, "Hand", Anchor::Center, {14, 22});
    }
    hint.Hide();
    return hint;
}

}  // namespace

Object& RoadTracingHand(Object& parent, Object& world) {
    Object& tracer = AddElement(parent, "Tracer");
    Kit::Hand(tracer, "Hand").Hide();
    tracer.Add<RoadTracer>().World = world;
    return tracer;
}

void BuildTapReminder(GameScene& scene) {
    Object& hint = BuildTapHint(scene, "TapTutorial");
    GiveWayToOtherPrompts(hint);
    hint.Hide();
    SpeedClickManager::Instance->TapTutorial = hint;
}

void BuildTutorial(GameScene& scene) {
    auto& tutorial = scene.AddManager<TutorialManager>("TutorialManager");
    tutorial.GameCanvas = scene.Hud;
    tutorial.DrawTutorial = BuildDrawHint(scene);
    tutorial.ClickTutorial = BuildTapHint(scene, "ClickTutorial");
    tutorial.ClickTutorial->Hide();
    tutorial.AddCarButtonTutorial =
        BuildButtonHint(*CarSpawnUpgrade::Instance, "AddCarButtonTutorial", "车越多<br>赚得越多");
    tutorial.RoadUpgradeButtonTutorial =
        BuildButtonHint(*IntersectionUpgrade::Instance, "RoadUpgradeButtonTutorial", "修条新路<br>多个收费站");
    tutorial.MergeButtonTutorial =
        BuildButtonHint(*CarMergeUpgrade::Instance, "MergeButtonTutorial", "三辆合一<br>更值钱");
    tutorial.IncomeButtonTutorial =
        BuildButtonHint(*IncomeUpgrade::Instance, "IncomeButtonTutorial", "每辆车<br>都多付钱", true);
    FakeSplashScreen::Instance->Ended.Subscribe(tutorial, &TutorialManager::GamePlay);
}

}  // namespace tolltown
