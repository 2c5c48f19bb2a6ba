#include "scenes/game_scene.h"

#include "art/kit.h"
#include "economy/saved_values.h"
#include "engine/storage/prefs.h"
#include "scenes/ads/ad_side.h"
#include "scenes/challenges/challenges.h"
#include "scenes/economy/economy.h"
#include "scenes/encounters/encounters.h"
#include "scenes/monetisation/monetisation.h"
#include "scenes/printer/printer.h"
#include "scenes/progress/progress.h"
#include "scenes/race/race.h"
#include "scenes/shell/shell.h"
#include "scenes/world/world.h"

namespace tolltown {
namespace {

constexpr float BottomMargin = 14;
constexpr float ColumnSpacing = 18;  // Room for the caption at the foot of a round button.
constexpr float ColumnTop = 160;     // Below the top bar and the mission.

/// `side` is 0 for the left edge and 1 for the right.
Object& AddColumn(Object& hud, std::string name, float side) {
    Object& column =
        AddElement(hud, std::move(name),
                   {.AnchorMin = {side, 0},
                    .AnchorMax = {side, 1},
                    .Offset = {(0.5f - side) * GameScene::ColumnWidth, (GameScene::BottomBarHeight - ColumnTop) / 2},
                    .Size = {GameScene::ColumnWidth, -GameScene::BottomBarHeight - ColumnTop}});
    auto& layout = column.Add<ColumnLayout>();
    layout.Alignment = Anchor::Top;
    layout.Spacing = ColumnSpacing;
    // The captions' letters keep their least size on a small window and grow past the buttons' sides.
    column.Add<KeepsInside>();
    return column;
}

GameScene LayOutPlaces(Object& root) {
    Object& managers = root.AddChild("Managers");
    Object& world = root.AddChild("World");
    Object& hud = Kit::ScreenCanvas(root, "GamePlayCanvas", CanvasOrder::Hud);
    GameScene scene{
        .Managers = managers,
        .World = world,
        .Hud = hud,
        .TopBar = AddElement(hud, "TopBar", TopBand(GameScene::TopBarHeight)),
        .LeftColumn = AddColumn(hud, "LeftColumn", 0),
        .RightColumn = AddColumn(hud, "RightColumn", 1),
        .BottomBar = Kit::Row(hud, "BottomBar", BottomBand(GameScene::BottomBarHeight - BottomMargin, BottomMargin), 8,
                              Anchor::Bottom),
        .Popups = Kit::ScreenCanvas(root, "Popups", CanvasOrder::Popups),
        .Hints = Kit::ScreenCanvas(root, "Hints", CanvasOrder::Hints)};
    scene.Hints.Add<CanvasGroup>().CatchesPointer = false;
    for (Object* band : {&scene.TopBar, &scene.LeftColumn, &scene.RightColumn, &scene.BottomBar})
        band->Add<KeepsClear>();
    return scene;
}

}  // namespace

void BuildGameScene(Object& root) {
    Prefs::SetFrozen(false);  // A wipe freezes the save until the scene that it belonged to is gone.
    GameScene scene = LayOutPlaces(root);

    // Managers come before the screens and places that fill their fields.
    BuildShell(scene);
    SavedValues::MendLoadedSave();  // Needs the tuning, and comes before anybody reads the save.
    BuildLaterManagers(scene);
    BuildAdSide(root, CanvasOrder::Video);
    BuildEconomy(scene);
    BuildWorld(scene);
    BuildMapView(scene);
    BuildProgress(scene);
    BuildTapReminder(scene);
    BuildMonetisation(scene);
    BuildPrinter(scene);
    BuildTrafficEscape(scene);
    BuildParkingJam(scene);
    BuildRoadEvents(scene);
    BuildRace(scene);

    BuildHiddenPanel(scene);
    ListHintsInTurn(scene);
    ListPanelsThatHoldOffers(scene);
    ListScreensThatHoldToasts(scene);
}

}  // namespace tolltown
