#include "scenes/game_scene.h"

#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "scenes/economy/economy.h"
#include "scenes/shell/shell.h"
#include "scenes/world/world.h"

namespace tolltown {
namespace {

constexpr float TopBarHeight = 84;
constexpr float BottomBarHeight = 180;
constexpr float ColumnWidth = 84;
constexpr float ColumnTop = 160;  // Below the top bar and the mission.

Object& AddCanvas(Object& root, std::string name, int order) {
    Object& canvas = AddElement(root, std::move(name));
    canvas.Add<Canvas>(Canvas::Space::Screen, order);
    return canvas;
}

/// `side` is 0 for the left edge and 1 for the right.
Object& AddColumn(Object& hud, std::string name, float side) {
    Object& column = AddElement(hud, std::move(name),
                                {.AnchorMin = {side, 0},
                                 .AnchorMax = {side, 1},
                                 .Offset = {(0.5f - side) * ColumnWidth, (BottomBarHeight - ColumnTop) / 2},
                                 .Size = {ColumnWidth, -BottomBarHeight - ColumnTop}});
    column.Add<ColumnLayout>().Alignment = Anchor::Top;
    return column;
}

GameScene LayOutPlaces(Object& root) {
    Object& managers = root.AddChild("Managers");
    Object& world = root.AddChild("World");
    Object& hud = AddCanvas(root, "GamePlayCanvas", CanvasOrder::Hud);
    GameScene scene{.Managers = managers,
                    .World = world,
                    .Hud = hud,
                    .TopBar = AddElement(hud, "TopBar", TopBand(TopBarHeight)),
                    .LeftColumn = AddColumn(hud, "LeftColumn", 0),
                    .RightColumn = AddColumn(hud, "RightColumn", 1),
                    .BottomBar = AddElement(hud, "BottomBar", BottomBand(BottomBarHeight)),
                    .Popups = AddCanvas(root, "Popups", CanvasOrder::Popups),
                    .Hints = AddCanvas(root, "Hints", CanvasOrder::Hints)};
    scene.Hints.Add<CanvasGroup>().CatchesPointer = false;
    return scene;
}

}  // namespace

void BuildGameScene(Object& root) {
    Prefs::SetFrozen(false);  // A wipe freezes the save until the scene that it belonged to is gone.
    GameScene scene = LayOutPlaces(root);

    // Managers come before the screens and places that fill their fields.
    BuildShell(scene);
    BuildLaterManagers(scene);
    BuildEconomy(scene);
    BuildWorld(scene);
    BuildMapView(scene);
}

}  // namespace tolltown
