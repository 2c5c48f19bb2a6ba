/*
 * Turns an escape level into a scene that a designer can edit, and turns the scene back into a
 * level to save. What is being edited lives in three places: the tiles of the LevelGenerator, the
 * drawer's list of paths with a list of identities beside it, and the generator's LevelData for
 * the other settings. BuildScene has to run first, for it sets the generator, the drawer and the
 * counter that the other methods use without a check. Finished gathers the parts into a LevelData
 * for saving, while Snapshot and Restore carry the same parts as text for undo and redo. World
 * points become grid cells by one formula, repeated wherever a path's start or a click must find
 * its tile.
 */
#include "levels/edit/escape_editor.h"

#include <numeric>

#include "art/models/puzzles/escape_pieces.h"
#include "art/models/puzzles/town.h"
#include "art/theme.h"
#include "challenges/authoring/editor_spline_creator.h"
#include "challenges/authoring/level_counters.h"
#include "challenges/authoring/level_generator.h"
#include "challenges/authoring/read_google_sheet.h"
#include "challenges/authoring/selection_base_helper.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline_mesh.h"
#include "levels/challenges/any_level.h"
#include "levels/challenges/finishing.h"
#include "levels/challenges/level_writer.h"
#include "levels/edit/selection.h"

namespace tolltown {
namespace {

// Taken off the lane's width for slabs and tile colliders alike, so neighbouring tiles show a seam
// and do not touch.
constexpr float TileGap = 0.12f;
constexpr float SlabHeight = 0.2f;
constexpr float CameraPitch = 62;
constexpr float FramingDistance = 2.3f;  // Of the grid's larger side.
// The margin of moves over cars in a new level. Restore also falls back on it when a snapshot's
// number cannot be read.
constexpr int AddedMoves = 3;
constexpr Color InsideColor = Color::Hex(0xE3E7EE);
constexpr Color OutsideColor = Color::Hex(0x8FD16A);
constexpr Color ExitColor = Color::Hex(0xFFCB3D);
// Indexed by the value of CarColors in BuildTile, so it needs an entry for each colour, in the
// order of the enum.
constexpr Color CarTileColors[] = {Theme::Blue, Theme::Red, Theme::Purple, Theme::Orange};

MeshRef Slab(Color color) {
    const float side = TE_Board::LaneWidth - TileGap;
    return MeshBuilder().BevelBox({0, SlabHeight / 2, 0}, {side, SlabHeight, side}, 0.06f, color).Build();
}

MeshRef ExitSlab() {
    MeshBuilder exit;
    const float side = TE_Board::LaneWidth - TileGap;
    exit.BevelBox({0, SlabHeight / 2, 0}, {side, SlabHeight, side}, 0.06f, ExitColor);
    // The bars are 0.02 high around a middle 0.01 above the slab's top, so they rest on it, from
    // 0.2 to 0.22.
    for (float z : {-0.7f, 0.0f, 0.7f}) exit.Box({0, SlabHeight + 0.01f, z}, {side * 0.7f, 0.02f, 0.22f}, Theme::White);
    return exit.Build();
}

/// A low mark of the car's colour, which lies wholly under a car that waits on the tile, whichever way it faces.
MeshRef TileCar(Color color) {
    constexpr float Side = 1.2f;  // Its diagonal is within a car's width.
    MeshBuilder car;
    car.BevelBox({0, SlabHeight + 0.08f, 0}, {Side, 0.16f, Side}, 0.08f, color);
    // The pale top reaches from 0.35 to 0.45 and the body from 0.2 to 0.36, so the two overlap
    // slightly and leave no gap.
    car.BevelBox({0, SlabHeight + 0.2f, 0}, {Side * 0.6f, 0.1f, Side * 0.4f}, 0.04f, Color::Hex(0xBFE3F5));
    return car.Build();
}

MeshRef Cone() {
    return MeshBuilder()
        .Cone({0, SlabHeight, 0}, 0.5f, 1.2f, Theme::Orange, 10)
        .Cylinder({0, SlabHeight + 0.45f, 0}, 0.33f, 0.16f, Theme::White, 10)
        .Build();
}

MeshRef Padlock() {
    return MeshBuilder()
        .BevelBox({0, 1.5f, 0}, {0.6f, 0.5f, 0.25f}, 0.06f, Theme::Gold)
        .Rod({-0.18f, 1.75f, 0}, {-0.18f, 2.0f, 0}, 0.06f, Theme::Grey)
        .Rod({0.18f, 1.75f, 0}, {0.18f, 2.0f, 0}, 0.06f, Theme::Grey)
        .Rod({-0.18f, 2.0f, 0}, {0.18f, 2.0f, 0}, 0.06f, Theme::Grey)
        .Build();
}

Object& Model(Object& parent, std::string name, MeshRef shape) {
    Object& model = parent.AddChild(std::move(name));
    model.Add<MeshRenderer>(std::move(shape));
    return model;
}

/// One tile with every model that it can show; the first mesh under it is the slab that the path drawer colours.
void BuildTile(Tiles& tile) {
    Object& owner = tile.Owner();
    owner.Add<SelectionBaseHelper>();
    owner.Add<BoxCollider>().StandOnGround({TE_Board::LaneWidth - TileGap, SlabHeight, TE_Board::LaneWidth - TileGap});
    tile.InsideTileModel = Model(owner, "Inside", Slab(InsideColor));
    tile.OutsideTileModel = Model(owner, "Outside", Slab(OutsideColor));
    tile.ExitTileModel = Model(owner, "Exit", ExitSlab());
    Object& cars = owner.AddChild("Cars");
    // The children follow the values of CarColors and carry their names, so a colour's value is
    // also the index of its mark.
    for (int color = 0; color < CountOf<CarColors>(); ++color)
        Model(cars, NameOf(CarColors(color)), TileCar(CarTileColors[color]));
    tile.Cars = cars;
    tile.Walls = owner.AddChild("Walls");
    Object& obstacles = owner.AddChild("Obstacles");
    Model(obstacles, "Cone", Cone());
    tile.Obstacles = obstacles;
    tile.Lock = Model(owner, "Lock", Padlock());
}

void BuildStreet(Object& street, const Curve& curve, float halfWidth) {
    // Both street prefabs end here: half a lane on each side for a single street, a whole lane on
    // each side for a dual one. The white line lies at 0.07, just over the asphalt at 0.05, so
    // that the two do not flicker through each other.
    street.Add<SelectionBaseHelper>();
    street.Add<MeshRenderer>(
        std::make_shared<Mesh>(SweepAlong(curve, {SplineChannel::Ribbon(-halfWidth, halfWidth, 0.05f, Models::Asphalt),
                                                  SplineChannel::Ribbon(-0.08f, 0.08f, 0.07f, Theme::White)})));
}

// Says whether a point lies near the middle of an exit tile. The grid is centred on the origin and
// its rows grow towards negative z: with 5 x 5 tiles of size 2, the point x = 2, z = -4 gives (1,
// 2) + (2, 2), the cell (3, 4). A point a quarter of a tile or more from that middle does not
// count, nor does one without a tile.
bool IsExitAt(const LevelGenerator& generator, Vec3 point) {
    const Vec2 cell = Vec2(point.x, -point.z) / generator.TileSize + Vec2(generator.GridSize - 1) / 2.0f;
    const glm::ivec2 nearest = glm::round(cell);
    const Tiles* tile = generator.TileAt(nearest);
    return tile && glm::distance(cell, Vec2(nearest)) < 0.25f && tile->TileType == TileTypes::Exit;
}

/// A grid that holds the places where a loaded level's cars wait, around the origin.
glm::ivec2 GridFor(const LevelData& level, glm::ivec2 least) {
    // The furthest start from the origin along x and along z. Signs are dropped because the grid
    // spreads evenly both ways, and just the first point of each road counts, since a road may run
    // on past the grid.
    Vec2 reach{0};
    for (const SplineData& path : level.SplinePointList) {
        if (path.IsRoad && !path.SplinePoint.empty())
            reach = glm::max(reach, glm::abs(Vec2(path.SplinePoint[0].x, path.SplinePoint[0].z)));
    }
    // Doubling and adding one gives an odd count, with a tile's middle on the origin. Were a lane
    // 2 wide, a reach of 5 would give ceil(2.5) = 3 tiles on each side, 7 in all. Each side is at
    // least that of the grid asked for.
    return glm::max(least, glm::ivec2(glm::ceil(reach / TE_Board::LaneWidth)) * 2 + 1);
}

/// Where a car waits on a tile, the car shows itself: the tile's mark, at the tile's middle, would stick out beside a
/// car that waits on a lane off that middle, so it shows only on car tiles where no car waits.
class CarTileMarks : public Component {
public:
    Ref<LevelGenerator> Generator;
    Ref<EditorSplineCreator> Creator;

    // Works the marks out afresh from the paths in each frame, so drawing, moving, deleting or
    // restoring a path needs no call to this component.
    void LateUpdate() override {
        if (!Generator || !Creator) return;
        std::vector<glm::ivec2> waiting;
        for (const SplineData& path : Creator->CreatedSplineDatas) {
            if (!path.IsRoad || path.SplinePoint.empty()) continue;
            const Vec3 start = path.SplinePoint.front();
            // Rounded without a limit on the distance, unlike IsExitAt: a car on a lane off the
            // tile's middle still hides that tile's mark. A start outside the grid yields a cell
            // that the loop below never visits.
            waiting.push_back(
                glm::round(Vec2(start.x, -start.z) / Generator->TileSize + Vec2(Generator->GridSize - 1) / 2.0f));
        }
        for (int y = 0; y < Generator->GridSize.y; ++y) {
            for (int x = 0; x < Generator->GridSize.x; ++x) {
                Tiles* tile = Generator->TileAt({x, y});
                if (!tile || !tile->Cars || tile->TileType != TileTypes::Car) continue;
                const bool shows = std::ranges::count(waiting, glm::ivec2{x, y}) == 0;
                // Switched on a difference alone, so a frame without changes leaves the tile's
                // objects untouched.
                if (tile->Cars->IsActive() != shows) tile->Cars->SetActive(shows);
            }
        }
    }
};

}  // namespace

EscapeEditor::EscapeEditor(const EditorRequest& request) : LevelEditorKind(request, "交通逃脱") {}

void EscapeEditor::BuildScene(Object& scene, EditorCamera& camera) {
    // Stays at its defaults for a new asset, and then supplies the settings and an empty list of
    // paths to the steps below.
    LevelData level;
    if (!_asset.IsNew) {
        level = ReadLevelFileAs<LevelData>(_request.Assets / _asset.FileIn(TE_HardLevels, TE_EpicLevels));
    }

    // The drawer comes first in the tree, above the long list of tiles.
    Object& drawer = scene.AddChild("EditorSplineCreator");
    Object& previews = scene.AddChild("CurrentObjects");
    Object& tools = scene.AddChild("LevelGenerator");
    auto& generator = tools.Add<LevelGenerator>();
    _generator = generator;
    _counter = tools.Add<TE_LevelDataCarCounter>();
    // A loaded level gives its own margin back: 15 moves for 12 cars make 3. The count on saving
    // then starts from the margin the level had, not from that of a new level.
    _counter->addedMoveCount = _asset.IsNew ? AddedMoves : level.MoveCount - level.LevelCarCount;
    generator.Assets = _request.Assets;
    generator.SampleTile = BuildTile;
    // The size, the tile builder and the asset folder are set before GenerateLevel, which lays the
    // tiles out from them.
    if (!_asset.IsNew) generator.GridSize = GridFor(level, generator.GridSize);
    generator.LevelData = level;
    generator.GenerateLevel();

    auto& creator = drawer.Add<EditorSplineCreator>();
    _creator = creator;
    auto& marks = drawer.Add<CarTileMarks>();
    marks.Generator = generator;
    marks.Creator = creator;
    creator.CurrentObjects = previews;
    // The mark of a car's tile goes with the car, unless another car waits there too.
    creator.PathRemoved = [this](const SplineData& path) {
        if (!path.IsRoad || path.SplinePoint.empty()) return;
        const Vec3 start = path.SplinePoint.front();
        const Vec2 cell = Vec2(start.x, -start.z) / _generator->TileSize + Vec2(_generator->GridSize - 1) / 2.0f;
        Tiles* tile = _generator->TileAt(glm::round(cell));
        // Counts on the removed path having left CreatedSplineDatas already: were it still listed,
        // it would find itself at distance 0 and the tile would stay a car tile. Another car
        // within half a tile keeps the mark.
        const bool shared = std::ranges::any_of(_creator->CreatedSplineDatas, [&](const SplineData& other) {
            return other.IsRoad && !other.SplinePoint.empty() &&
                   glm::distance(other.SplinePoint.front(), start) < _generator->TileSize / 2;
        });
        if (!tile || tile->TileType != TileTypes::Car || shared) return;
        // Changing the type alone does not show; SetTile brings the tile's models in line with it.
        tile->TileType = TileTypes::Inside;
        tile->SetTile();
    };
    creator.SingleSplineMeshPrefab = [](Object& street, const Curve& curve) {
        BuildStreet(street, curve, TE_Board::LaneWidth / 2);
    };
    creator.DualSplineMeshPrefab = [](Object& street, const Curve& curve) {
        BuildStreet(street, curve, TE_Board::LaneWidth);
    };
    // The captured name is a reference to the component, so the lambda refers to the component
    // itself and outlives this function. The car type is read when a car is made, so cars made
    // after LoadOlderLevel take the type of the level loaded then.
    creator.CarPrefab = [&generator](Object& car) {
        car.Add<SelectionBaseHelper>();
        car.Add<BoxCollider>().StandOnGround(TE_Board::CarSize + Vec3(0, SlabHeight, 0));  // Above its tile's.
        // Raised by the slab's height, so that the car stands on its tile and not in it.
        car.AddChild("Model", {0, SlabHeight, 0})
            .Add<MeshRenderer>(Models::EscapeCar(static_cast<int>(generator.LevelData->LevelCarType)));
    };
    // A designer who keeps layouts in a spreadsheet reads them here; the service and its key come from the environment.
    auto& sheet = scene.AddChild("ReadGoogleSheet").Add<ReadGoogleSheet>();
    for (auto [variable, setting] : {std::pair{ReadGoogleSheet::ServiceVariable, &sheet.Service},
                                     {ReadGoogleSheet::KeyVariable, &sheet.API_Key}}) {
        // A variable that is not set leaves the component's own value in place.
        if (const char* value = std::getenv(variable)) *setting = value;
    }

    // Comes after the grid and the prefabs, because it makes the cars and streets through the
    // prefabs and marks tiles of the grid.
    TakePaths(level);

    const Vec2 size = Vec2(generator.GridSize) * generator.TileSize;
    // The larger side decides, so the whole grid fits: 7 x 9 tiles of size 2 give 18 x 2.3 = 41.4.
    camera.Frame({}, std::max(size.x, size.y) * FramingDistance, CameraPitch);
}

// Replaces the drawn paths with those of a level, when the scene is built and when an older level
// is loaded. Undo goes through Restore instead, which must keep the identities.
void EscapeEditor::TakePaths(const LevelData& level) {
    // The previews of other paths go; their identities are never handed out again, so they take no new path along.
    if (_creator->CurrentObjects) {
        for (Object& preview : _creator->CurrentObjects->Children()) {
            preview.Hide();
            preview.Destroy();
        }
    }
    // The paths come first, then an empty list of identities, then the previews: CreatePreviews
    // takes no arguments and finds what it needs in the drawer, where identities of the former
    // paths would be paired with the wrong ones.
    _creator->CreatedSplineDatas = level.SplinePointList;
    _creator->CreatedSplineIds.clear();
    _creator->CreatePreviews();
    MarkCarTiles(level);
}

// Writes the scene as an older level beside the window's own asset, which keeps its file and
// number. A refusal is logged here and not thrown on, as Save would do.
void EscapeEditor::StoreOlderLevel() {
    _generator->OverrideLevel();
    // Without a created level there is no number to store under, so nothing is written.
    if (!_generator->CreatedLevel) return;
    const std::string name = LevelFolder{LevelGenerator::OlderLevels}.FileOf(_generator->NewLevelNumber);
    try {
        // Through the proof of `levels check`, as every save of the window.
        WriteCheckedLevel(_request.Assets / name, Finished());
    } catch (const std::runtime_error& refusal) {
        return Log::Warning("未保存：{}: {}", name, refusal.what());
    }
    Log::Info("{} kaydedildi", name);
}

void EscapeEditor::LoadOlderLevel(const std::string& index) {
    // A copy, because SetLevelData replaces the original. Comparing the two as text tells whether
    // another level came in; if none did, the paths drawn so far stay.
    const std::optional<LevelData> before = _generator->LevelData;
    _generator->SetLevelData(index);
    if (!_generator->LevelData || (before && LevelToText(*before) == LevelToText(*_generator->LevelData))) return;
    // The generator holds the new level by now, which the car prefab needs when the previews are
    // made.
    TakePaths(*_generator->LevelData);
    Log::Info("{}Level-{}.json", LevelGenerator::OlderLevels, index);
}

// Makes the tile under each road's start a car tile. Other tiles are left as they are, so marks of
// former paths are not cleared here.
void EscapeEditor::MarkCarTiles(const LevelData& level) {
    int color = 0;
    for (const SplineData& path : level.SplinePointList) {
        if (!path.IsRoad || path.SplinePoint.empty()) continue;
        const Vec3 start = path.SplinePoint[0];
        const Vec2 cell = Vec2(start.x, -start.z) / _generator->TileSize + Vec2(_generator->GridSize - 1) / 2.0f;
        if (Tiles* tile = _generator->TileAt(glm::round(cell))) {
            tile->TileType = TileTypes::Car;
            // Colours go round in the order of the paths: with four of them, the fifth car has the
            // first colour again. The number moves on only when a tile is found, so a road that
            // starts outside the grid uses up no colour.
            tile->CarColor = CarColors(color++ % CountOf<CarColors>());
            tile->SetTile();
        }
    }
}

std::vector<ToolPanel> EscapeEditor::Panels() {
    return EscapePanels(*this);
}

// Builds the level to be saved from a copy of the settings and copies of the paths, so the drawn
// paths stay as they are. It needs a LevelData in the generator, and though const it overwrites
// the counter's list.
LevelData EscapeEditor::Finished() const {
    const Vec2 halfSize = Vec2(_generator->GridSize) * _generator->TileSize / 2.0f;
    const Framing view = Framing::Of(halfSize, TE_Board::CameraPitch, TE_Board::FieldOfView);
    LevelData level = *_generator->LevelData;
    level.SplinePointList.clear();
    // Each path is saved with the identity that the window names it by, so that a reopened level names it so again;
    // paths that are all numbered alike and named by their places keep their numbers, which give those places back.
    const std::vector<SplineData>& paths = _creator->CreatedSplineDatas;
    std::vector<int> places(paths.size());
    std::iota(places.begin(), places.end(), 0);
    // Three paths all numbered 0 with the identities 0, 1, 2 keep their 0. Once the second is
    // deleted the identities are 0, 2, which no longer match the places, so they are written as
    // the numbers. An empty list passes as well, since the lambda with front() is then never
    // called.
    const bool keepsNumbers =
        _creator->CreatedSplineIds == places &&
        std::ranges::all_of(paths, [&](const SplineData& path) { return path.Number == paths.front().Number; });
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SplineData path = paths[i];
        if (!keepsNumbers && i < _creator->CreatedSplineIds.size()) path.Number = _creator->CreatedSplineIds[i];
        // A path of fewer than two points has no direction and no end to extend, and is copied as
        // it stands.
        const bool drawn = path.SplinePoint.size() >= 2;
        // A road still set to forward takes the arrow that its points describe; another direction
        // was chosen and is kept.
        if (drawn && path.IsRoad && path.Direction == TE_Directions::forward)
            path.Direction = ArrowOf(path.SplinePoint);
        if (drawn) {
            // An end on an exit runs on by the distance from the grid's edge to the edge of the
            // view: a reach of 14 over a half grid of 9 adds 5. The test uses the points as drawn,
            // before either end has moved.
            RunOnThroughExits(path, IsExitAt(*_generator, path.SplinePoint.front()),
                              IsExitAt(*_generator, path.SplinePoint.back()), view.Reach.y - halfSize.y);
        }
        level.SplinePointList.push_back(std::move(path));
    }
    // A level that already has a file keeps the camera position it was loaded with.
    if (_asset.IsNew) level.CameraPosition = view.CameraPosition;
    // The counter works on a list, so the level goes in as its single entry and comes back out
    // with its counts filled in.
    _counter->LevelDatas = {level};
    _counter->CalculateLevelDatasCarCount();
    return _counter->LevelDatas.front();
}

// Throws at the first car whose start cannot be saved, with a message for the status line. Save
// calls it before anything is written.
void EscapeEditor::CheckStarts() const {
    const auto cellOf = [&](Vec3 point) -> std::optional<glm::ivec2> {
        const Vec2 cell = Vec2(point.x, -point.z) / _generator->TileSize + Vec2(_generator->GridSize - 1) / 2.0f;
        const glm::ivec2 nearest = glm::round(cell);
        // A start well off a tile's middle, or outside the grid, has no cell. It escapes the exit
        // check and goes unnamed in the message, but is still compared with the other starts.
        if (glm::distance(cell, Vec2(nearest)) >= 0.25f || !_generator->TileAt(nearest)) return std::nullopt;
        return nearest;
    };
    std::vector<std::pair<std::string, Vec3>> starts;  // The cars as the window names them.
    for (std::size_t i = 0; i < _creator->CreatedSplineDatas.size(); ++i) {
        const SplineData& path = _creator->CreatedSplineDatas[i];
        if (!path.IsRoad || path.SplinePoint.empty()) continue;
        const std::string car =
            fmt::format("Car{}", i < _creator->CreatedSplineIds.size() ? _creator->CreatedSplineIds[i] : int(i));
        const Vec3 start = path.SplinePoint.front();
        const std::optional<glm::ivec2> cell = cellOf(start);
        if (cell && _generator->TileAt(*cell)->TileType == TileTypes::Exit)
            throw std::runtime_error(
                fmt::format("{} starts on the exit tile {}: a car waits inside the grid, and its road ends on an exit",
                            car, NameOfCell(*cell)));
        // Each car is compared with those before it, so a pair is met once. With tiles of size 2,
        // starts 0.9 apart are refused and starts 1.1 apart pass.
        for (const auto& [other, at] : starts) {
            if (glm::distance(at, start) < _generator->TileSize / 2)
                throw std::runtime_error(fmt::format("{} and {} start on one tile{}, and would look like one car",
                                                     other, car, cell ? " " + NameOfCell(*cell) : ""));
        }
        starts.emplace_back(car, start);
    }
}

// Either returns the file written or throws, and until the write has gone through the editor's own
// state is unchanged.
std::filesystem::path EscapeEditor::Save() {
    CheckStarts();
    LevelData level = Finished();
    // A copy, so that a refused save leaves a new asset new and the next attempt asks for a number
    // again.
    LevelAsset target = _asset;
    std::string entries;  // Only a new level joins the lists of challenges.json.
    if (target.IsNew) {
        // Epic and hard levels are numbered apart, each from its own folder. The number is needed
        // first, because the mode of a level that is not epic depends on it.
        target = {false, level.IsEpic, (level.IsEpic ? TE_EpicLevels : TE_HardLevels).NextNumberIn(_request.Assets)};
        level.Mode = level.IsEpic ? ChallengeLevelModes::EPIC : ModeOf(target.Number);
        entries = WriteNewLevel(_request.Assets, TE_Lists, target, level);
    } else {
        WriteCheckedLevel(_request.Assets / target.FileIn(TE_HardLevels, TE_EpicLevels), level);
    }
    const std::filesystem::path file = _request.Assets / target.FileIn(TE_HardLevels, TE_EpicLevels);
    Log::Info("{} kaydedildi", target.FileIn(TE_HardLevels, TE_EpicLevels));
    if (!entries.empty()) Log::Info("{}", entries);
    // From here on the asset has a file, so the next save writes over it instead of adding another
    // level.
    _asset = target;
    *_generator->LevelData = level;
    return file;
}

// Takes a path's points as text and makes its preview again: "0 0; 2.5 -4" gives (0, 0, 0) and
// (2.5, 0, -4). The points are gathered apart, so a mistake in any pair leaves the path and its
// preview as they were.
void EscapeEditor::SetPathPoints(PathPreview& preview, const std::string& text) {
    SplineData* path = preview.Path();
    if (!path) return;
    std::vector<Vec3> points;
    for (const std::string& pair : Split(text, ';')) {
        std::vector<std::string> numbers;
        for (const std::string& number : Split(pair, ' ')) {
            // Drops the empty piece that the space after a semicolon, or a double space, leaves
            // behind.
            if (!number.empty()) numbers.push_back(number);
        }
        const std::optional<float> x = numbers.size() == 2 ? ParseFloat(numbers[0]) : std::nullopt;
        const std::optional<float> z = numbers.size() == 2 ? ParseFloat(numbers[1]) : std::nullopt;
        if (!x || !z)
            return Log::Warning("Points: \"{}\" is not a point: give each as x z, with \"; \" between them", pair);
        points.push_back({*x, 0, *z});
    }
    if (points.size() < 2) return Log::Warning("Points: a path needs two points at least");
    path->SplinePoint = std::move(points);
    // Read before the next line wipes it, because the new preview must carry the same identity.
    const int id = preview.PathId;
    preview.PathId = -1;  // Its path stays; only the preview is made again.
    preview.Owner().Hide();
    preview.Owner().Destroy();
    path->IsRoad ? _creator->CreateCar(*path, id) : _creator->CreateSplineMesh(*path, id);
    Object& previews = *_creator->CurrentObjects;
    // Relies on the new preview being added as the last child. The old one was selected until now
    // and is on its way out.
    Selection::Instance->Select(&previews.Child(previews.ChildCount() - 1));  // The one just made.
    Log::Info("Points: {}{} runs through {} points from ({}, {})", path->IsRoad ? "Car" : "Path", id,
              path->SplinePoint.size(), FormatTrimmed(path->SplinePoint[0].x, 2),
              FormatTrimmed(path->SplinePoint[0].z, 2));
}

// A selected tile wins. With the drawer selected, the tile last clicked stands in, because
// TakesClick then leaves the selection alone; with anything else selected there is no current
// tile.
Tiles* EscapeEditor::CurrentTile() const {
    Object* selected = Selection::Instance ? Selection::Instance->Selected().Get() : nullptr;
    if (selected && selected->Get<Tiles>()) return selected->Get<Tiles>();
    return selected == &_creator->Owner() ? _clickedTile.Get() : nullptr;
}

// An empty text means that there is a tile to work on; otherwise it is the reason to show.
std::string EscapeEditor::NoTileSelected() const {
    if (CurrentTile()) return {};
    Object* selected = Selection::Instance ? Selection::Instance->Selected().Get() : nullptr;
    return fmt::format(
        "{}: click a tile of the grid first, which a road's first tile is; while a road is drawn, a "
        "click anywhere on the grid picks the tile there, also under a car",
        selected ? selected->Name + " is no tile" : "nothing is selected");
}

// Returns true when the click was used up as a tile for the next path. False leaves it to the
// ordinary selection.
bool EscapeEditor::TakesClick(Vec2 pixel) {
    Selection& selection = *Selection::Instance;
    Object* selected = selection.Selected().Get();
    const bool drawing = !_creator->SelectedTiles.empty();
    const bool drawerSelected = selected == &_creator->Owner();
    // With no path begun and the drawer not selected, a click on the grid is a plain selection.
    if (!drawing && !drawerSelected) return false;
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Ray ray = camera->ScreenToRay(pixel);
    // A level or rising ray never comes down to the grid, and a level one would divide by zero
    // below.
    if (ray.Direction.y >= 0) return false;
    // Meets the plane of the slabs' tops, not the ground: from a height of 10.2 with a fall of 0.8
    // per unit, (0.2 - 10.2) / -0.8 = 12.5 units along the ray. No collider is asked, so a car
    // does not hide the tile under it.
    const Vec3 ground = ray.At((SlabHeight - ray.Origin.y) / ray.Direction.y);
    const Vec2 cell = Vec2(ground.x, -ground.z) / _generator->TileSize + Vec2(_generator->GridSize - 1) / 2.0f;
    Tiles* tile = _generator->TileAt(glm::round(cell));
    if (!tile) return false;
    // Asked before a path is begun and not after, so that a road in progress can run over tiles
    // under cars and streets.
    if (!drawing) {
        const Object* met = selection.PickAt(pixel);
        if (met && met->Get<PathPreview>()) return false;  // A car or a street, to be looked at.
    }
    // The drawer stays selected while its tiles are picked, and the tile is remembered for
    // CurrentTile.
    if (drawerSelected) {
        _clickedTile = tile;
    } else {
        selection.Select(&tile->Owner());
    }
    _creator->AddTile(*tile);
    return true;
}

// Restore reads this layout back by its line breaks and spaces, so the two must change together.
// What is left out, such as the tiles picked for the next path, cannot come back through undo.
std::string EscapeEditor::Snapshot() const {
    // The grid's size, the tiles' codes row by row, and the level with the paths as drawn, each under its identity.
    std::string text =
        fmt::format("{} {} {}\n", _generator->GridSize.x, _generator->GridSize.y, _counter->addedMoveCount);
    for (int y = 0; y < _generator->GridSize.y; ++y) {
        for (int x = 0; x < _generator->GridSize.x; ++x) {
            const Tiles* tile = _generator->TileAt({x, y});
            // A missing tile still writes a code, so that the codes after it keep their places.
            text += (tile ? tile->CreateCodeName() : "-") + " ";
        }
    }
    LevelData level = *_generator->LevelData;
    // The paths as drawn, not as Finished would extend them. Their Number is borrowed to carry the
    // identities through the text.
    level.SplinePointList = _creator->CreatedSplineDatas;
    for (std::size_t i = 0; i < level.SplinePointList.size() && i < _creator->CreatedSplineIds.size(); ++i)
        level.SplinePointList[i].Number = _creator->CreatedSplineIds[i];
    return text + "\n" + LevelToText(level);
}

void EscapeEditor::Restore(const std::string& snapshot) {
    // The first line break ends the sizes, the second the tile codes; the rest is the level.
    const std::size_t head = snapshot.find('\n'), codes = snapshot.find('\n', head + 1);
    const std::vector<std::string> sizes = Split(snapshot.substr(0, head), ' ');
    const glm::ivec2 grid{ParseInt(sizes.at(0)).value_or(1), ParseInt(sizes.at(1)).value_or(1)};
    _counter->addedMoveCount = ParseInt(sizes.at(2)).value_or(AddedMoves);
    LevelData level = ReadLevel<LevelData>(Content::FromText(snapshot.substr(codes + 1), "snapshot"));
    // The colours are taken back while the list still names the tiles, and before a new grid may
    // replace them.
    for (const Ref<Tiles>& tile : _creator->SelectedTiles) {
        if (tile) EditorSplineCreator::TileChangeColor(*tile, EditorSplineCreator::UnselectedColor);
    }
    _creator->SelectedTiles.clear();
    // A grid of the same size keeps its tiles and has their codes set anew; building it again is
    // left to a change of size.
    if (grid != _generator->GridSize) {
        _generator->GridSize = grid;
        _generator->GenerateLevel();
    }
    const std::vector<std::string> tiles = Split(snapshot.substr(head + 1, codes - head - 1), ' ');
    // Walks the tiles row by row, as Snapshot wrote them: in a grid 5 wide, the tile (2, 1) has
    // code 7.
    for (int y = 0, i = 0; y < grid.y; ++y) {
        for (int x = 0; x < grid.x; ++x, ++i) {
            if (Tiles* tile = _generator->TileAt({x, y}); tile && i < std::ssize(tiles))
                tile->SetTileByCodeName(tiles[i]);
        }
    }
    // The previews go without taking their paths along, which come back under the same identities.
    if (_creator->CurrentObjects) {
        for (Object& preview : _creator->CurrentObjects->Children()) {
            // Needed here, unlike in TakePaths: the same identities are in use again at once, and
            // an old preview that went with its number would take the restored path along.
            if (auto* shows = preview.Get<PathPreview>()) shows->PathId = -1;
            preview.Hide();
            preview.Destroy();
        }
    }
    _creator->CreatedSplineDatas = level.SplinePointList;
    _creator->CreatedSplineIds.clear();
    for (const SplineData& path : level.SplinePointList) {
        // Number holds the identity that Snapshot put there, so a car keeps its name through undo
        // and redo.
        _creator->CreatedSplineIds.push_back(path.Number);
        path.IsRoad ? _creator->CreateCar(path, path.Number) : _creator->CreateSplineMesh(path, path.Number);
    }
    // The drawer has the paths now, so the generator's level keeps the settings alone; Snapshot
    // and Finished fill the list from the drawer.
    level.SplinePointList.clear();
    _generator->LevelData = level;
}

// Tells what becomes of tiles picked for a path not yet made, which no snapshot holds. Two tiles A
// and B give "the 2 tiles picked for the next path (A B)", which stay picked, or are let go when
// restoring. Nothing picked gives an empty text.
std::string EscapeEditor::ScratchNote(bool restoring) const {
    std::vector<std::string> picked;
    for (const Ref<Tiles>& tile : _creator->SelectedTiles) {
        if (tile) picked.push_back(tile->Owner().Name);
    }
    if (picked.empty()) return {};
    const bool one = picked.size() == 1;
    const std::string tiles =
        fmt::format("the {} picked for the next path ({})", one ? "tile" : fmt::format("{} tiles", picked.size()),
                    fmt::join(picked, " "));
    if (!restoring) return fmt::format("{} {} picked: RemoveTile takes back the last", tiles, one ? "stays" : "stay");
    return fmt::format("{} {} let go, for the level does not hold {}", tiles, one ? "is" : "are", one ? "it" : "them");
}

// An empty text allows the deletion, otherwise it is the reason against it. The object must be a
// direct child of CurrentObjects, so the model inside a car cannot be deleted by itself.
std::string EscapeEditor::Keeps(const Object& object) const {
    if (_creator && object.Parent() == _creator->CurrentObjects.Get()) return {};
    return "only a path's car or street (under CurrentObjects) can be deleted; the grid and the tools stay";
}

std::unique_ptr<EditorKind> MakeEscapeEditor(const EditorRequest& request) {
    return std::make_unique<EscapeEditor>(request);
}

}  // namespace tolltown
