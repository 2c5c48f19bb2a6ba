// The parking-jam mode: its hub, and the screens of a level.

#include "art/models/puzzles/parking_pieces.h"
#include "art/models/road_events.h"
#include "challenges/parking_jam/pj_boosters.h"
#include "challenges/parking_jam/pj_car.h"
#include "challenges/parking_jam/pj_hazards.h"
#include "challenges/parking_jam/pj_manager.h"
#include "challenges/parking_jam/pj_panels.h"
#include "scenes/challenges/challenges.h"

namespace tolltown {
namespace {

constexpr Vec2 LeaveButton{240, 66};

// Dereferences the instance, so it may be called only after BuildParkingJam has added the menu
// manager.
PJ_LevelMenuManager& Hub() {
    return *PJ_LevelMenuManager::Instance;
}

// Works for boosters derived from PJ_BoosterBase, whose click handler is bound here. It hangs the
// booster on the holder that HelperButton makes and hands it the parts it switches: glow, grey
// cover, counter and refill button.
template <class Booster>
Booster& BuildBooster(Object& panel, std::string name, float side, const Kit::ButtonStyle& style) {
    HelperView view = HelperButton(panel, name, side, style);
    auto& booster = view.Root.Add<Booster>();
    booster.EnabledImage = Kit::Glow(view.Use, "Ready", Fill(-10), style.Tint.Lighter(0.4f)).Owner();
    // Moved behind the button's own picture, which it outgrows by 10 units on each side.
    booster.EnabledImage->SetSiblingIndex(0);
    Image& greyed = Kit::Box(view.Use, "Greyed", Fill(), Theme::Grey.WithAlpha(0.75f), Kit::Round);
    // The cover lies on top of the button, so it must let presses through, or a greyed booster
    // could not react to a press at all.
    greyed.CatchesPointer = false;
    booster.DisabledImage = greyed.Owner();
    booster.CounterBG = view.Count;
    booster.CountText = view.Count.Count;
    booster.RvButton = view.Refill;
    view.Use.OnClick(booster, &PJ_BoosterBase::ButtonOnClick);
    // The name is copied, not moved, into HelperButton because it is needed again here: "Hint"
    // gives "PJ_Hint".
    AddChallengeVideo<Rewarded_PJ_Booster>(view.Refill, "PJ_" + name);
    return booster;
}

// PJ_BoosterManager must already exist, as the boosters are stored in its instance.
void BuildBoosters(Object& panel) {
    auto& boosters = *PJ_BoosterManager::Instance;
    boosters.HintBooster = BuildBooster<PJ_HintBooster>(panel, "Hint", -1, {"💡", "提示", Theme::Blue});
    boosters.SkipLevelBooster = BuildBooster<PJ_SkipLevelBooster>(panel, "Skip", 1, {"⏭️", "跳过", Theme::Purple});

    // Stands over the hint button, at the same -72 that side -1 gives. Its lower edge is at 170 -
    // 28 = 142, which clears the tray's top at 122.
    Object& bubble = Kit::Panel(panel, "HintWarning", At(Anchor::Bottom, {-72, 170}, {280, 56}));
    Kit::Label(bubble, "Text", Fill(10, 0, 10, 0), "现在没有能开走的车", {.Size = 20});
    bubble.Hide();
    boosters.HintBooster->HintWarning = bubble;
}

// The parts go to three owners: the panel component takes the level texts, the level controller
// the move count and the tutorial manager the hand. The controller and the managers must therefore
// be on the mode before this runs.
Object& BuildGamePanel(Object& canvas) {
    Object& panel = AddElement(canvas, "GamePanel");
    auto& game = panel.Add<PJ_GamePanel>();
    const LevelBarView bar = LevelBar(panel);
    game.LevelText = bar.Level;
    game.LevelModeText = bar.Mode;
    PJ_LevelController::Instance->MoveCountText = bar.Moves;
    bar.Settings.OnClick(game, &PJ_GamePanel::SettingsButton);
    HelperTray(panel, 300);
    BuildBoosters(panel);
    // Added after the tray and the boosters so that the hand is drawn over the buttons it points
    // at.
    PJ_TutorialManager::Instance->Hand = Kit::Hand(panel, "TutorialHand");
    PJ_TutorialManager::Instance->Hand->Hide();
    return panel;
}

// The close button and Resume share one handler, so both ways of going on behave alike. Leave
// bypasses this panel and goes straight to the level menu.
Object& BuildLevelSettings(Object& canvas) {
    auto popup = Kit::Popup(canvas, "LevelSettingsPanel", {.Title = "⚙️ 暂停", .Size = {400, 330}});
    auto& settings = popup.Root.Add<PJ_SettingsPanel>();
    popup.OnClose(settings, &PJ_SettingsPanel::ExitButton);
    Kit::Label(popup, "Text", TopBand(60, 70, 24), "离开的话，<br>本关记为失败。", {.Size = 22});
    Kit::PushButton(popup, "Resume", At(Anchor::Bottom, {0, 140}, LeaveButton), {"▶️", "继续", Theme::Green})
        .OnClick(settings, &PJ_SettingsPanel::ExitButton);
    Kit::PushButton(popup, "Leave", At(Anchor::Bottom, {0, 58}, LeaveButton), {"🏠", "离开", Theme::Red})
        .OnClick(Hub(), &ChallengeLevelMenu::ReturnMainGame);
    return popup;
}

// Both panels are shared views that get the mode's own behaviour here: a component on the root and
// a rewarded component on each video button. RewardRows belongs to the menu manager, so it has to
// exist by now.
void BuildEndPanels(Object& canvas, PJ_UiManager& ui) {
    const CompleteView complete = CompletePanel(canvas, Hub().Rewards, "⏭️");
    complete.Collect.OnClick(complete.Root.Add<PJ_LevelCompletePanel>(),
                             &PJ_LevelCompletePanel::NextLevelButtonOnClick);
    AddChallengeVideo<Rewarded_PJ_DoubleRewards>(complete.Double, "PJ_DoubleRewards");
    ui.CompletePanel = complete;

    // The caption is written from the same constant that Rewarded_PJ_Move declares, so the two
    // cannot drift apart.
    const FailView fail = FailPanel(canvas, Rewarded_PJ_Move::Moves);
    auto& reasons = fail.Root.Add<PJ_LevelFailPanel>();
    reasons.OutOfMovesFailTitle = fail.OutOfMovesTitle;
    // Takes the same place as the title for running out of moves, so PJ_LevelFailPanel gets both
    // and has to choose between them.
    reasons.PedestrianFailTitle = FailTitle(fail, "PedestrianHit", "🚶", "撞到行人了");
    reasons.AddMoveButton = fail.AddMoves;
    AddChallengeVideo<Rewarded_PJ_Move>(fail.AddMoves, "PJ_Move");
    AddChallengeVideo<Rewarded_PJ_Retry>(fail.Retry, "PJ_Retry");
    fail.NoThanks.OnClick(Hub(), &ChallengeLevelMenu::ReturnMainGame);
    ui.FailPanel = fail;
}

// The order matters: the camera comes first because it sets the mode's layer, then the controllers
// and managers, and last the canvas, whose builders reach those components through their Instance
// pointers.
void BuildMode(Object& mode, const LevelSlots& hardSlots, const LevelSlots& epicSlots) {
    Camera& camera = AddBoardCamera(mode);
    // Grass beyond the level's own ground, which a wide window would otherwise show bare at its sides.
    constexpr float SurroundScale = 5;
    // Takes the mode's layer explicitly, as the board's camera draws just the challenge layers.
    AddFlatMesh(mode, "Surround", Models::Meadow()).SetLocalScale(SurroundScale).Layer = mode.Layer;
    auto& controller = mode.Add<PJ_LevelController>();
    controller.HardSlots = hardSlots;
    controller.EpicSlots = epicSlots;
    mode.Add<PJ_GameStateController>();
    mode.Add<PJ_CarCrashManager>();
    mode.Add<PJ_InputManager>().Cam = camera;
    mode.Add<PJ_BoosterManager>();
    mode.Add<PJ_TutorialManager>();
    auto& creator = mode.Add<PJ_LevelCreator>();
    creator.Cam = camera;
    // The creator gets the functions that build pieces, not finished pieces, so no board is made
    // at this point.
    FillParkingTemplates(creator);

    Object& canvas = Kit::ScreenCanvas(mode, "PJ_Canvas", CanvasOrder::Mode);
    auto& ui = mode.Add<PJ_UiManager>();
    ui.GamePanel = BuildGamePanel(canvas);
    ui.SettingsPanel = BuildLevelSettings(canvas);
    BuildEndPanels(canvas, ui);
    KeepTheCityWaiting(mode, canvas);
}

}  // namespace

// Makes the two managers and the hub at start, and leaves the mode itself to ModePrefab.
void BuildParkingJam(GameScene& scene) {
    auto& entry = scene.AddManager<PJ_Manager>("PJ_Manager");
    auto& menu = scene.AddManager<PJ_LevelMenuManager>("PJ_LevelMenuManager");
    // Read now, though the mode is made only when the first level starts, so that a mistake stops the start.
    ChallengeAssets assets = ReadChallengeAssets<PJ_Level>(PJ_Lists);
    // The lists are moved out, so assets must not be read after these four lines.
    menu.HardSlots = std::move(assets.HardSlots);
    menu.EpicSlots = std::move(assets.EpicSlots);
    menu.Hard.UnlockLevels = std::move(assets.HardUnlockLevels);
    menu.Epic.UnlockLevels = std::move(assets.EpicUnlockLevels);
    // Captures nothing and looks the slots up when it runs. They must stay in the menu manager
    // after this function returns.
    menu.ModePrefab = [](Object& mode) { BuildMode(mode, Hub().HardSlots, Hub().EpicSlots); };
    const HubView hub =
        BuildHub(scene, entry, menu,
                 {.Prefix = "PJ_",
                  .Icon = "🅿️",
                  .Title = "停车场",
                  .Pitch = "顺着车头或车尾滑动，<br>把车一辆辆开出停车场！",
                  .EpicInfo = "修建更多道路，解锁史诗关卡",
                  .Tint = Theme::Teal,
                  .Diorama = Models::ParkingDiorama,
                  .AddCell = [](Object& cell) -> ChallengeLevelCell& { return cell.Add<PJ_LevelMenuPiecePrefab>(); }});
    // The icon and the offer's button lead to the same menu. BuildHub returns them unwired because
    // the handler is a member of PJ_Manager.
    hub.Icon.OnClick(entry, &PJ_Manager::ShowChallengeMenu);
    hub.OfferButton.OnClick(entry, &PJ_Manager::ShowChallengeMenu);
}

}  // namespace tolltown
