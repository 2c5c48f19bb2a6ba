// What the inspector shows of the parking-jam tools and of the pieces in their holders.

#include "challenges/authoring/level_counters.h"
#include "challenges/authoring/level_editor.h"
#include "challenges/authoring/selection_base_helper.h"
#include "challenges/parking_jam/pj_car.h"
#include "challenges/parking_jam/pj_flow.h"
#include "challenges/parking_jam/pj_hazards.h"
#include "levels/edit/editor_window.h"
#include "levels/edit/parking_editor.h"
#include "levels/edit/selection.h"

namespace tolltown {
namespace {

// Edits here reach the file without a rebuild, because Current and SaveNew both start from the
// loader's Level. AfterSet hands the whole Level to PJ_LevelController, while pieces that already
// stand are not built again until UploadLevel or their own Rebuild.
ToolPanel UploaderPanel() {
    // The level's own fields, apart from its pieces, live in the loader's Level.
    constexpr auto level = &LevelUploader::Level;
    PanelOf<LevelUploader> panel("LevelUploader");
    panel.FieldOf("ThemeType", level, &PJ_Level::ThemeType)
        .FieldOf("AddMoveCount", level, &PJ_Level::AddMoveCount)
        .FieldOf("Mode", level, &PJ_Level::Mode)
        .FieldOf("LevelEndHintBoosterReward", level, &PJ_Level::LevelEndHintBoosterReward)
        .FieldOf("LevelEndSkipLevelBoosterReward", level, &PJ_Level::LevelEndSkipLevelBoosterReward)
        // New scenery takes the theme at once.
        .AfterSet([](LevelUploader& tool) { PJ_LevelController::Instance->CurrentLevelData = tool.Level; })
        .Operation("UploadLevel", [](LevelUploader& tool) {
            // The piece lists in Level change at a load, a save or a Restore, not while pieces are
            // moved, so this drops the moves made since then.
            tool.UploadLevel();
            // Over any earlier word, such as a refused save's: the scene is what it says now.
            Log::Info("UploadLevel: the car park is built again from the level as it was last loaded or saved, {} cars",
                      tool.Level ? tool.Level->CarsData.size() : 0);
        });
    return panel;
}

}  // namespace

namespace {

/// Position, Euler angles and scale; a field that the object's record does not keep is shown, and cannot be typed into,
/// so that nothing shown is lost at the save.
ToolPanel TransformOf(bool turns, bool scales, std::function<bool(const Object&)> takes) {
    // Tied to SelectionBaseHelper rather than to a kind of piece, so one panel can serve any
    // object that carries the helper.
    PanelOf<SelectionBaseHelper> panel("Transform");
    panel.Value<Vec3>(
        "Position", [](SelectionBaseHelper& piece) { return piece.Owner().Position(); },
        [](SelectionBaseHelper& piece, Vec3 at) { piece.Owner().SetPosition(at); });
    // Shared by both branches below: a Value given a getter alone is shown, and one that also has
    // a setter can be typed into.
    const auto angles = [](SelectionBaseHelper& piece) { return ToEuler(piece.Owner().Rotation()); };
    if (turns) {
        panel.Value<Vec3>("Rotation", angles,
                          [](SelectionBaseHelper& piece, Vec3 angles) { piece.Owner().SetRotation(Euler(angles)); });
    } else {
        panel.Value<Vec3>("Rotation", angles);
    }
    const auto scale = [](SelectionBaseHelper& piece) { return piece.Owner().LocalScale(); };
    if (scales) {
        panel.Value<Vec3>("Scale", scale,
                          [](SelectionBaseHelper& piece, Vec3 scale) { piece.Owner().SetLocalScale(scale); });
    } else {
        panel.Value<Vec3>("Scale", scale);
    }
    // Copied into a plain ToolPanel so that its Find can be replaced. The new Find still needs the
    // helper on the object, and then asks `takes`; a null answer means that this panel is not for
    // that object.
    ToolPanel made = panel;
    made.Find = [takes = std::move(takes)](const Object& object) -> Component* {
        auto* piece = object.Get<SelectionBaseHelper>();
        return piece && takes(object) ? piece : nullptr;
    };
    return made;
}

}  // namespace

// Takes any object with the helper and lets all three values be typed. The parking tools use the
// three narrower panels below instead.
ToolPanel TransformPanel() {
    return TransformOf(true, true, [](const Object&) { return true; });
}

/// A car turns only by its MyLookDirection, and the level keeps no scale of its camera.
std::vector<ToolPanel> ParkingTransformPanels() {
    const auto isCar = [](const Object& object) { return object.Get<PJ_CarController>() != nullptr; };
    const auto isCamera = [](const Object& object) { return object.Get<Camera>() != nullptr; };
    // The three conditions split the objects between them. A car gets Position and Scale to type
    // into, with its Rotation shown; a camera gets Position and Rotation, with its Scale shown; an
    // obstacle, being neither, gets all three. A further kind with its own limits needs its own
    // panel here and an exclusion in the last condition, or it would match two panels.
    return {
        TransformOf(false, true, isCar),
        TransformOf(true, false, isCamera),
        TransformOf(true, true, [=](const Object& object) { return !isCar(object) && !isCamera(object); }),
    };
}

// The panels keep a reference to `editor`, so it must outlive them. Two operations go through the
// editor and not straight to the tool. SaveNewLevel calls editor.SaveNew, which also loads the
// emptied holders back, inside Attempt since it can throw. SetMoveCountOfLevels calls
// editor.Current, which first refills the counter from the holders and so counts what stands in
// the scene now.
std::vector<ToolPanel> ParkingPanels(ParkingEditor& editor) {
    // Runs after the new value is in the component, and Rebuild reads it from there: choosing
    // another CarType sets the field on the old car, and the new car is made from that field. The
    // component goes with the old piece, so nothing may use it after this call.
    const auto rebuild = [&editor](Component& tool) { editor.Rebuild(tool.Owner()); };
    std::vector<ToolPanel> panels = ParkingTransformPanels();
    // The four kinds of piece rebuild after a change, because their shape is made from these
    // fields at the time they are added. The camera and the tools have no such step. Points has no
    // setter, so it only reports the road's spline.
    std::vector<ToolPanel> tools{
        PanelOf<PJ_CarController>("PJ_CarController")
            .Field("CarType", &PJ_CarController::CarType)
            .Field("MyLookDirection", &PJ_CarController::MyLookDirection)
            .AfterSet(rebuild),
        PanelOf<PJ_Obstacle>("PJ_Obstacle")
            .Field("Type", &PJ_Obstacle::Type)
            .Field("MyLookDirection_OBSTACLE", &PJ_Obstacle::MyLookDirection_OBSTACLE)
            .AfterSet(rebuild),
        PanelOf<PJ_EnvironmentPieceController>("PJ_EnvironmentPieceController")
            .Field("Type", &PJ_EnvironmentPieceController::Type)
            .AfterSet(rebuild),
        PanelOf<PJ_RoadSplineMeshCount>("LevelSpline")
            .Field("ChannelZeroMeshCount", &PJ_RoadSplineMeshCount::ChannelZeroMeshCount)
            .Value<int>("Points", [](PJ_RoadSplineMeshCount& road) { return road.Owner().Get<Spline>()->PointCount(); })
            .AfterSet(rebuild),
        PanelOf<Camera>("Camera").Field("FieldOfView", &Camera::FieldOfView),
        PanelOf<LevelEditorObjectSpawner>("LevelEditorObjectSpawner")
            .Field("DataType", &LevelEditorObjectSpawner::DataType)
            .Operation("CreateObject",
                       [](LevelEditorObjectSpawner& tool) {
                           // CreateObject may return null, and the selection then stays where it
                           // was.
                           if (Object* made = tool.CreateObject()) Selection::Instance->Select(made);
                       })
            .Operation("CreateParents",
                       [](LevelEditorObjectSpawner& tool) {
                           // Holders made beside the ones there would leave pieces in the window that no save reads.
                           if (tool.CarParent)
                               return Log::Warning("CreateParents: the holders are there; DestroyParents first");
                           tool.CreateParents();
                       })
            .Operation("DestroyParents", &LevelEditorObjectSpawner::DestroyParents),
        PanelOf<PJ_LevelEditor>("PJ_LevelEditor")
            .Value<bool>(
                "_isEpic", [](PJ_LevelEditor& tool) { return tool.IsEpic(); },
                [](PJ_LevelEditor& tool, bool epic) { tool.SetEpic(epic); })
            .Value<std::string>("_willSaveToPath", [](PJ_LevelEditor& tool) { return tool.WillSaveToPath(); })
            .Operation("SetPath", &PJ_LevelEditor::SetPath)
            .Operation("CreateLevel", &PJ_LevelEditor::CreateLevel)
            .Operation(
                "SaveNewLevel",
                [&editor](PJ_LevelEditor&) { EditorWindow::Instance->Attempt([&editor] { editor.SaveNew(); }); }),
        UploaderPanel(),
        PanelOf<PJ_LevelDataMoveCountSetter>("PJ_LevelDataMoveCountSetter")
            .Value<int>("MoveCount",
                        [](PJ_LevelDataMoveCountSetter& tool) {
                            // Shows the last count and not a live one: it is 0 until Current or
                            // SaveNew has first filled Levels, and later piece moves show only
                            // after the next count.
                            return tool.Levels.empty() ? 0 : tool.Levels.front().MoveCount;
                        })
            .Operation("SetMoveCountOfLevels", [&editor](PJ_LevelDataMoveCountSetter&) { editor.Current(); }),
    };
    // Appended after the transform panels, which therefore come first in the list.
    std::ranges::move(tools, std::back_inserter(panels));
    return panels;
}

}  // namespace tolltown
