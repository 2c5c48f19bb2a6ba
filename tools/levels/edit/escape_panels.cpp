// What the inspector shows of the traffic-escape tools.

#include "challenges/authoring/editor_spline_creator.h"
#include "challenges/authoring/level_counters.h"
#include "challenges/authoring/level_generator.h"
#include "challenges/authoring/read_google_sheet.h"
#include "levels/edit/escape_editor.h"

namespace tolltown {
namespace {

// Both setters clamp to this, so a typed 40 columns is stored as 26 and a 0 as 1. The inspector
// reads the field back afterwards, and the box then shows the clamped figure.
constexpr int MostTiles = 26;  // Along a side: a column is a letter.

// One string for the whole process: it outlives the editor and is no part of any level. It stays
// the text that was typed, and LoadOlderLevel gets it unparsed. Only SetLevelData uses it, since
// StoreOlderLevel takes no index.
std::string& OlderIndex() {
    static std::string index = "1";
    return index;
}

// The operations keep a reference to `editor`, so the panel must not outlive it. SetLevelData and
// OverrideLevel go to the editor rather than to the tool, because the drawn paths are not the
// generator's own.
ToolPanel GeneratorPanel(EscapeEditor& editor) {
    // The level's own fields live in the generator's LevelData.
    constexpr auto level = &LevelGenerator::LevelData;
    PanelOf<LevelGenerator> panel("LevelGenerator");
    // FieldOf dereferences the generator's optional LevelData at each read and write, and the
    // inspector reads while the panel is shown. The generator must therefore hold a level for as
    // long as it can be selected.
    panel.FieldOf("LevelCarType", level, &LevelData::LevelCarType)
        .FieldOf("Mode", level, &LevelData::Mode)
        .FieldOf("IsEpic", level, &LevelData::IsEpic)
        .FieldOf("LevelEndHammerJokerReward", level, &LevelData::LevelEndHammerJokerReward)
        .FieldOf("LevelEndHintJokerReward", level, &LevelData::LevelEndHintJokerReward)
        .Value<int>(
            "Columns", [](LevelGenerator& tool) { return tool.GridSize.x; },
            [](LevelGenerator& tool, int columns) { tool.GridSize.x = std::clamp(columns, 1, MostTiles); })
        .Value<int>(
            "Rows", [](LevelGenerator& tool) { return tool.GridSize.y; },
            [](LevelGenerator& tool, int rows) { tool.GridSize.y = std::clamp(rows, 1, MostTiles); })
        .Field("GridCode", &LevelGenerator::GridCode)
        .Value<std::string>(
            "· index", [](LevelGenerator&) { return OlderIndex(); },
            [](LevelGenerator&, const std::string& index) { OlderIndex() = index; })
        .Operation("GenerateLevel", &LevelGenerator::GenerateLevel)
        .Operation("SetLevelData", [&editor](LevelGenerator&) { editor.LoadOlderLevel(OlderIndex()); })
        .Operation("OverrideLevel", [&editor](LevelGenerator&) { editor.StoreOlderLevel(); });
    // Returning converts the builder through its ToolPanel operator, which moves the panel out and
    // leaves the builder spent.
    return panel;
}

}  // namespace

ToolPanel SheetPanel() {
    // SheetData is given no setter, so it appears as plain text and changes only through the tool,
    // while the three fields above it can be typed.
    return PanelOf<ReadGoogleSheet>("ReadGoogleSheet")
        .Field("Service", &ReadGoogleSheet::Service)
        .Field("SheetID", &ReadGoogleSheet::SheetID)
        .Field("SheetName", &ReadGoogleSheet::SheetName)
        .Value<std::string>("SheetData", [](ReadGoogleSheet& reader) { return reader.SheetData; })
        .Operation("ReadSheet", &ReadGoogleSheet::ReadSheet);
}

/// A path's own fields, through its preview: the arrow of a car's road above all, and its points on the ground, which
/// can be typed to move a car's start onto its lane or anywhere along its road.
ToolPanel PathPanel(EscapeEditor& editor) {
    // A preview may have no path, and each getter here falls back to a default (the first
    // direction, false, 0 or an empty text), so that such a preview can still be selected and
    // shown. Number, IsRoad, IsDual and SplinePoint have no setter and are only shown.
    return PanelOf<PathPreview>("SplineData")
        .Value<TE_Directions>(
            "Direction",
            [](PathPreview& preview) { return preview.Path() ? preview.Path()->Direction : TE_Directions{}; },
            [](PathPreview& preview, TE_Directions arrow) {
                // Without a path the choice is dropped, and the next refresh puts the dropdown
                // back on the default arrow.
                if (SplineData* path = preview.Path()) path->Direction = arrow;
            })
        .Value<int>("Number", [](PathPreview& preview) { return preview.PathId; })
        .Value<bool>("IsRoad", [](PathPreview& preview) { return preview.Path() && preview.Path()->IsRoad; })
        .Value<bool>("IsDual", [](PathPreview& preview) { return preview.Path() && preview.Path()->IsDual; })
        .Value<int>("SplinePoint",
                    [](PathPreview& preview) { return preview.Path() ? int(preview.Path()->SplinePoint.size()) : 0; })
        .Value<std::string>(
            "Points",
            [](PathPreview& preview) {
                // Points at (1.5, 0, 2) and (3, 0, 4) read "1.5 2; 3 4". The height y is left out,
                // since SetPathPoints takes the same ground form and the text must be fit to be
                // edited and handed back.
                std::vector<std::string> points;
                if (const SplineData* path = preview.Path()) {
                    for (Vec3 point : path->SplinePoint)
                        points.push_back(fmt::format("{} {}", FormatTrimmed(point.x, 2), FormatTrimmed(point.z, 2)));
                }
                return fmt::format("{}", fmt::join(points, "; "));
            },
            [&editor](PathPreview& preview, const std::string& text) { editor.SetPathPoints(preview, text); });
}

// The inspector goes through this list in order, so the order here is the order of the panels on
// an object that carries several tools. Most panels capture `editor` by reference and must be
// dropped before it is.
std::vector<ToolPanel> EscapePanels(EscapeEditor& editor) {
    // The drawer is looked up at each press instead of being captured, so the panels hold no
    // pointer of their own that a new scene would leave behind.
    const auto creator = [] { return EditorSplineCreator::Instance.Get(); };
    return {
        PanelOf<Tiles>("Tiles")
            .Field("TileType", &Tiles::TileType)
            .Field("CarColor", &Tiles::CarColor)
            .Field("HasLocked", &Tiles::HasLocked)
            .AfterSet(&Tiles::SetTile)
            .Value<std::string>(
                "Code", [](Tiles& tile) { return tile.CreateCodeName(); },
                [](Tiles& tile, const std::string& code) {
                    // AfterSet wraps this setter too, so SetTile runs after a refused code as well
                    // as after an accepted one.
                    if (!tile.SetTileByCodeName(code))
                        Log::Warning("Code: \"{}\" is not a tile code: type 0-4, colour 0-3, locked 0 or 1", code);
                })
            .Operation("AddTile",
                       [creator](Tiles& tile) {
                           // With no drawer in the scene the button does nothing and logs nothing.
                           if (EditorSplineCreator* drawer = creator()) drawer->AddTile(tile);
                       })
            .Operation("RemoveTile",
                       [creator](Tiles& tile) {
                           if (EditorSplineCreator* drawer = creator()) drawer->RemoveTile(tile);
                       })
            .Operation("ClearTile", &Tiles::ClearTile),
        PanelOf<EditorSplineCreator>("EditorSplineCreator")
            .Field("IsRoad", &EditorSplineCreator::IsRoad)
            .Field("IsDual", &EditorSplineCreator::IsDual)
            .Field("SelectedTilesColor", &EditorSplineCreator::SelectedTilesColor)
            .Value<int>("SelectedTiles", [](EditorSplineCreator& tool) { return int(tool.SelectedTiles.size()); })
            .Value<int>("CreatedSplineDatas",
                        [](EditorSplineCreator& tool) { return int(tool.CreatedSplineDatas.size()); })
            .Value<std::string>("· tile",
                                [&editor](EditorSplineCreator&) {
                                    // Names the tile that AddTile and RemoveTile below would take
                                    // now, as they ask the same CurrentTile. The text is empty
                                    // when there is none.
                                    const Tiles* tile = editor.CurrentTile();
                                    return tile ? tile->Owner().Name : std::string();
                                })
            .Operation("AddTile",
                       [&editor](EditorSplineCreator& tool) {
                           // The return skips the warning, which is only for the case that no tile
                           // is current.
                           if (Tiles* tile = editor.CurrentTile()) return tool.AddTile(*tile);
                           Log::Warning("AddTile: {}", editor.NoTileSelected());
                       })
            .Operation("RemoveTile",
                       [&editor](EditorSplineCreator& tool) {
                           if (Tiles* tile = editor.CurrentTile()) return tool.RemoveTile(*tile);
                           Log::Warning("RemoveTile: {}", editor.NoTileSelected());
                       })
            .Operation("SaveSplineData", &EditorSplineCreator::SaveSplineData),
        PathPanel(editor),
        GeneratorPanel(editor),
        SheetPanel(),
        PanelOf<TE_LevelDataCarCounter>("TE_LevelDataCarCounter")
            .Field("addedMoveCount", &TE_LevelDataCarCounter::addedMoveCount)
            .Value<int>("MoveCount",
                        [](TE_LevelDataCarCounter& tool) {
                            // The figure belongs to the copy that was counted, not to the level as
                            // it stands, so drawing another path does not change it by itself.
                            // Before any level is in the list it shows 0.
                            return tool.LevelDatas.empty() ? 0 : tool.LevelDatas.front().MoveCount;
                        })
            .Operation("CalculateLevelDatasCarCount",
                       [creator](TE_LevelDataCarCounter& tool) {
                           // It counts the level being drawn.
                           LevelData level = *LevelGenerator::Instance->LevelData;
                           // The drawn paths live in the drawer, not in the generator's level, so
                           // they are put into a copy here. The generator's own LevelData keeps
                           // its list and its counts.
                           level.SplinePointList = creator()->CreatedSplineDatas;
                           // The counter works on a list; replacing it with this one level makes
                           // sure that front(), which MoveCount shows, is the level just counted.
                           tool.LevelDatas = {level};
                           tool.CalculateLevelDatasCarCount();
                       }),
    };
}

}  // namespace tolltown
