// The traffic-escape mode: its hub, and the screens of a level.

#include "art/models/puzzles/escape_pieces.h"
#include "art/widgets/switch_row.h"
#include "challenges/challenge_manager.h"
#include "challenges/traffic_escape/challenge_te_manager.h"
#include "challenges/traffic_escape/te_car.h"
#include "challenges/traffic_escape/te_jokers.h"
#include "challenges/traffic_escape/te_level.h"
#include "challenges/traffic_escape/te_panels.h"
#include "challenges/traffic_escape/te_tutorials.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "scenes/challenges/challenges.h"
#include "shell/switches/features.h"

namespace tolltown {
namespace {

constexpr int HammerLevel = 3;
constexpr int HintLevel = 4;

// Needs the manager that BuildTrafficEscape adds, so the mode must not be built before the hub.
Challenge_TE_Manager& Hub() {
    return *Challenge_TE_Manager::Instance;
}

// Makes the popup that presents a new joker and gives one for free, and records its parts with the
// tutorial manager. The object names come from the joker's owner, so the joker's button must exist
// first.
void BuildIntroduction(Object& panel, TE_JokerBase& joker, int level, const Kit::ButtonStyle& style, std::string text) {
    auto popup =
        Kit::Popup(panel, "First" + joker.Owner().Name,
                   {.Title = "新道具：" + style.Title, .Size = {420, 440}, .Tint = style.Tint, .Closable = false});
    // The picture and the flyer share this frame, each measured against its own parent; the glow
    // follows its offset.
    const Frame spot = At(Anchor::Top, {0, -146}, {130, 130});
    Kit::Glow(popup, "Glow", At(Anchor::Top, spot.Offset, {240, 220}));
    Object& picture = Kit::Icon(popup, "Picture", spot, style.Icon).Owner();
    picture.Add<Kit::Pulse>().Amount = 0.15f;
    Kit::Label(popup, "Text", BottomBand(76, 116, 30), std::move(text), {.Size = 22, .Wraps = true});

    // A child of the panel rather than of the popup, so it can still be seen once the popup is
    // hidden.
    Object& flyer = Kit::Icon(panel, "Flying" + joker.Owner().Name, spot, style.Icon).Owner();
    flyer.Hide();
    auto& tutorial = *TE_JokerTutorialManager::Instance;
    // The index is taken before the entry is added below, so it is the place that the entry will
    // get: 0 for the hammer, 1 for the hint. An entry added in between would make the button claim
    // the wrong joker.
    Kit::PushButton(popup, "Claim", At(Anchor::Bottom, {0, 64}, {260, 68}), {style.Icon, "免费领取"})
        .OnClick(tutorial, [&tutorial, index = tutorial.Introductions.size()] { tutorial.Claim(index); });
    tutorial.Introductions.push_back({joker, level, popup, picture, flyer});
}

// Puts the joker's component on a helper button and hands it the widgets it steers: the button,
// the count badge with its text, the lock and the refill button.
template <class Joker>
Joker& BuildJoker(Object& panel, std::string name, float side, const Kit::ButtonStyle& style) {
    HelperView view = HelperButton(panel, name, side, style);
    auto& joker = view.Root.Add<Joker>();
    joker.MyButton = view.Use;
    joker.ActiveImage = view.Count;
    joker.JokerAmountText = view.Count.Count;
    joker.ReachImage = Kit::Icon(view, "Lock", At(Anchor::TopRight, {-10, -10}, {34, 34}), "🔒").Owner();
    joker.MyRewardedButton = view.Refill;
    view.Use.OnClick(joker, &TE_JokerBase::OnButtonClick);
    // The name also makes the video's placement, as in TE_Hammer, so renaming a button changes the
    // placement too.
    AddChallengeVideo<Rewarded_TE_Joker>(view.Refill, "TE_" + name);
    return joker;
}

void BuildJokers(Object& panel) {
    // One style per joker serves its button and its introduction, so that the player meets the
    // same icon and title in both.
    const Kit::ButtonStyle hammerStyle{"🔨", "锤子", Theme::Red}, hintStyle{"💡", "提示", Theme::Blue};
    auto& hammer = BuildJoker<TE_HammerJoker>(panel, "Hammer", -1, hammerStyle);
    auto& hint = BuildJoker<TE_HintJoker>(panel, "Hint", 1, hintStyle);
    TE_JokerManager::Instance->HammerJoker = hammer;
    TE_JokerManager::Instance->HintJoker = hint;

    // At 520 wide and centred, the bar runs from -260 to 260, across the Reload and ExitLevel
    // buttons, whose centres lie 200 to either side at nearly the same height.
    Object& bar = Kit::Panel(panel, "HammerBar", At(Anchor::Bottom, {0, 68}, {520, 120}));
    bar.Add<Kit::PopIn>();
    Kit::Icon(bar, "Icon", Kit::LeftSquare(68, 26), hammerStyle.Icon);
    Kit::Label(bar, "Text", Fill(104, 6, 90, 0), "点一辆车，把它敲走", {.Size = Theme::LargeText});
    Kit::CloseButton(bar, "Cancel", At(Anchor::Right, {-52, 2}, Vec2(Kit::FingerHeight)))
        .OnClick(hammer, &TE_HammerJoker::BottomHammerInfoExitButton);
    hammer.BottomHammerInfo = bar;
    // A function, not an object: a hammer comes into being when it is called.
    hammer.HammerPrefab = BuildHammer;

    BuildIntroduction(panel, hammer, HammerLevel, hammerStyle, "敲走任意一辆车，<br>不消耗步数。");
    BuildIntroduction(panel, hint, HintLevel, hintStyle, "点亮一辆<br>现在就能开走的车。");
}

Object& BuildQuitMenu(Object& panel) {
    auto popup = Kit::Popup(panel, "QuitMenu", {.Title = "离开关卡？", .Size = {400, 280}, .Tint = Theme::Red});
    // Closing keeps the menu's object, so ExitLevel can show the same one again.
    popup.HideOnClose();
    Kit::Label(popup, "Text", TopBand(80, 66, 24), "未通过的关卡<br>将记为失败。", {.Size = 24});
    Kit::PushButton(popup, "Leave", At(Anchor::Bottom, {0, 64}, {240, 68}), {"🏠", "离开", Theme::Red})
        .OnClick(Hub(), &ChallengeLevelMenu::ReturnMainGame);
    return popup;
}

// Writes into the tutorial, move, timer and joker managers through their instances, so BuildMode
// has to add those before it calls this.
Object& BuildGamePanel(Object& canvas) {
    Object& panel = AddElement(canvas, "GamePanel");
    TE_TutorialManager::Instance->Hand = Kit::TapHand(panel, "TutorialHand");
    // Over the tray, as the parking jam's warning that no car can leave.
    Object& note = Kit::Panel(panel, "RefusalNote", At(Anchor::Bottom, {0, 170}, {340, 56}));
    Kit::Label(note, "Text", Fill(10, 0, 10, 0), "先点手指指着的车", {.Size = 20});
    TE_TutorialManager::Instance->RefusalNote = note;
    note.Hide();

    auto& game = panel.Add<TE_GamePanel>();
    const LevelBarView bar = LevelBar(panel);
    game.LevelName = bar.Level;
    game.LevelModeText = bar.Mode;
    TE_MoveCountController::Instance->MoveCountText = bar.Moves;
    TE_TimerController::Instance->TimerText = Kit::OutlinedLabel(panel, "Timer", TopBand(32, 104), "");
    bar.Settings.OnClick(game, [] { TE_UiManager::Instance->ChangeGameState(TE_GameState::Settings); });

    HelperTray(panel, 512);
    Kit::RoundButton(panel, "Reload", {"🔄", "重来", Theme::Green},
                     At(Anchor::Bottom, {200, 70}, {Kit::SideButtonSide, Kit::SideButtonSide}))
        .OnClick(Hub(), &Challenge_TE_Manager::RestartLevel);
    // QuitMenu is still unset here. The handler looks it up at the click, by which time the
    // assignment below has been made.
    Kit::RoundButton(panel, "ExitLevel", {"🏠", "离开", Theme::Red},
                     At(Anchor::Bottom, {-200, 70}, {Kit::SideButtonSide, Kit::SideButtonSide}))
        .OnClick(game, [&game] { game.QuitMenu->Show(); });
    BuildJokers(panel);
    game.QuitMenu = BuildQuitMenu(panel);
    return panel;
}

Object& BuildLevelSettings(Object& canvas) {
    const bool forTesters = DebugKeysAllowed();
    // The extra 140 of height makes room for the two testers' rows, the level box and the wipe
    // button.
    auto popup = Kit::Popup(canvas, "LevelSettingsPanel", {.Title = "设置", .Size = {400, forTesters ? 320 : 180}});
    auto& settings = popup.Root.Add<TE_SettingsPanel>();
    popup.OnClose(settings, &TE_SettingsPanel::ExitButtonOnClick);
    Object& list = Kit::Column(popup, "Rows", Fill(26, 26, 26, 62));

    const Kit::SwitchView row = Kit::SwitchRow(list, "Vibrate", "📳", "振动");
    auto& vibration = row.Root.Add<TE_VibrateController>();
    // Both pictures of the switch go to the component, which can then show the one that fits the
    // setting.
    vibration.VibrateImage = row.On;
    vibration.NoVibrateImage = row.Off;
    row.OnClick(vibration, &TE_VibrateController::VibrateButtonOnClick);

    settings.LevelInput = Kit::InputBox(list, "LevelJump", Kit::Wide(48), "跳到第几关");
    auto wipe = Kit::PushButton(list, "Wipe", Kit::Wide(Kit::FingerHeight), {"🗑️", "清除存档", Theme::Red});
    wipe.OnClick(settings, &TE_SettingsPanel::RestartGame);
    // The testers' rows are built in either case and merely switched off, so LevelInput refers to
    // a real box for players too.
    SetActive({settings.LevelInput->Owner(), wipe}, forTesters);
    return popup;
}

void BuildEndPanels(Object& canvas, TE_UiManager& ui) {
    const CompleteView complete = CompletePanel(canvas, Hub().Rewards, "🔨");
    complete.Collect.OnClick(complete.Root.Add<TE_LevelCompletePanel>(), &TE_LevelCompletePanel::NextLevelButton);
    AddChallengeVideo<Rewarded_TE_DoubleRewards>(complete.Double, "TE_DoubleRewards");
    ui.CompletePanel = complete;

    // The panel is given the reward's own constant, so the number of moves it offers cannot drift
    // from what the video's class states.
    const FailView fail = FailPanel(canvas, Rewarded_TE_Move::Moves);
    AddChallengeVideo<Rewarded_TE_Move>(fail.AddMoves, "TE_Move");
    AddChallengeVideo<Rewarded_TE_Retry>(fail.Retry, "TE_Retry");
    // Giving up after a failure takes the same way out as Leave in the quit menu.
    fail.NoThanks.OnClick(Hub(), &ChallengeLevelMenu::ReturnMainGame);
    ui.FailPanel = fail;
}

// Builds the whole mode under one object: camera, then controllers and managers, then the canvas.
// The order matters, because the panels reach the managers through their instances while they are
// being built.
void BuildMode(Object& mode, const LevelSlots& slots) {
    Camera& camera = AddBoardCamera(mode);
    camera.FieldOfView = TE_Board::FieldOfView;
    camera.Owner().SetLocalRotation(Euler(TE_Board::CameraPitch, 0, 0)).Add<TE_CameraController>();

    mode.Add<TE_LevelController>().Slots = slots;
    auto& creator = mode.Add<TE_LevelCreator>();
    // Cars and grounds are given as functions, so the level creator can build them for whichever
    // level is loaded.
    creator.CarPrefab = BuildEscapeCar;
    creator.GroundPrefab = BuildEscapeGround;
    mode.Add<TE_CarInputManager>().Cam = camera;
    mode.Add<TE_MoveCountController>();
    mode.Add<TE_TimerController>();
    mode.Add<TE_JokerManager>();
    mode.Add<TE_JokerTutorialManager>();
    mode.Add<TE_TutorialManager>();

    Object& canvas = Kit::ScreenCanvas(mode, "TE_Canvas", CanvasOrder::Mode);
    // Added before the panels, since BuildEndPanels fills its fields and the settings button calls
    // it.
    auto& ui = mode.Add<TE_UiManager>();
    ui.GamePanel = BuildGamePanel(canvas);
    ui.SettingsPanel = BuildLevelSettings(canvas);
    BuildEndPanels(canvas, ui);
    KeepTheCityWaiting(mode, canvas);
}

Object& BuildLockedCover(Object& menu) {
    Image& cover = Kit::Box(menu, "LockedPanel", Fill(10, 14, 10, 94), Theme::Cream.WithAlpha(0.93f));
    // Stops taps on the cover from reaching the menu beneath it.
    cover.CatchesPointer = true;
    Kit::Icon(cover.Owner(), "Lock", At(Anchor::Center, {0, 70}, {110, 110}), "🔒");
    Kit::Label(cover.Owner(), "Text", At(Anchor::Center, {0, -30}, {400, 44}),
               fmt::format("道路等级 {} 解锁", ChallengeEntry::FirstRoadLevel), {.Size = Theme::TitleText});
    return cover.Owner();
}

}  // namespace

// Sets up what must exist from the start, the managers, level lists, icon, offer and menu, and
// leaves the mode itself as a function to be called later.
void BuildTrafficEscape(GameScene& scene) {
    auto& entry = scene.AddManager<ChallengeManager>("ChallengeManager");
    auto& menu = scene.AddManager<Challenge_TE_Manager>("Challenge_TE_Manager");
    // Read now, though the mode is made only when the first level starts, so that a mistake stops the start.
    ChallengeAssets assets = ReadChallengeAssets<LevelData>(TE_Lists);
    // The slots stay with the menu because ModePrefab reads them from there when it runs, long
    // after the local assets are gone.
    menu.Slots = std::move(assets.HardSlots);
    menu.Hard.UnlockLevels = std::move(assets.HardUnlockLevels);
    menu.Epic.UnlockLevels = std::move(assets.EpicUnlockLevels);
    menu.ModePrefab = [](Object& mode) { BuildMode(mode, Hub().Slots); };
    const HubView hub =
        BuildHub(scene, entry, menu,
                 {.Prefix = "TE_",
                  .Icon = "🚦",
                  .Title = "车流突围",
                  .Pitch = "看准箭头，按顺序把车开走，<br>赢取现金和道具！",
                  .EpicInfo = "完成更多困难关卡，解锁史诗关卡",
                  .Tint = Theme::Purple,
                  .Diorama = Models::EscapeDiorama,
                  .AddCell = [](Object& cell) -> ChallengeLevelCell& { return cell.Add<Challenge_TE_LevelUI>(); }});
    // Opening goes by way of the entry in both cases: the icon asks it first, while the offer's
    // button goes straight to the menu.
    hub.Icon.OnClick(entry, &ChallengeManager::ClickOnChallengeIcon);
    hub.OfferButton.OnClick(entry, &ChallengeManager::ShowChallengeMenu);
    entry.LockedPanel = BuildLockedCover(hub.Menu);
    // Must follow BuildHub, which fills the entry's menu and offer.
    RewardedAdsIntervalManager::Instance->ChallengeMenu_TE = entry.ChallengeMenu;
    RewardedAdsIntervalManager::Instance->ChallengeOffer_TE = entry.ChallengeOffer;
}

}  // namespace tolltown
