/*
 * Drives the level-authoring tools as their user would: tile grids written as codes, paths picked
 * tile by tile, parking levels spread into holder objects and read back, and a sheet fetched over
 * HTTP. AuthoringTest builds tile grids; ParkingAuthoringTest adds a spawner, an uploader and a
 * saver that work on the same holders and camera. The tests change the scene, usually call Step,
 * and then compare objects, records, file names or the log. Folder serves the tools as their asset
 * root, so level numbers depend on the files that a test puts there.
 */
#include <fstream>
#include <thread>

#include <httplib.h>

#include "challenges/authoring/editor_spline_creator.h"
#include "challenges/authoring/level_counters.h"
#include "challenges/authoring/level_editor.h"
#include "challenges/authoring/level_generator.h"
#include "challenges/authoring/read_google_sheet.h"
#include "challenges/parking_jam/pj_car.h"
#include "challenges/parking_jam/pj_flow.h"
#include "challenges/parking_jam/pj_hazards.h"
#include "engine/net/web_request.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A tile whose every model is a child of its own, as the editor's template lays them out.
void PlainTile(Tiles& tile) {
    // The parents Cars, Walls and Obstacles carry no renderer, so ShownModels reports the models
    // inside them and not the parents. The cars are named after the CarColors entries, which is
    // why a red car is expected as "Cars/Red".
    Object& owner = tile.Owner();
    const auto model = [&](Object& parent, std::string name) -> Object& {
        Object& child = parent.AddChild(std::move(name));
        child.Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(1), Colors::White).Build());
        return child;
    };
    tile.InsideTileModel = model(owner, "Inside");
    tile.OutsideTileModel = model(owner, "Outside");
    tile.ExitTileModel = model(owner, "Exit");
    Object& cars = owner.AddChild("Cars");
    for (const std::string& color : NamesOf(CarColors{})) model(cars, color);
    tile.Cars = cars;
    Object& walls = owner.AddChild("Walls");
    model(walls, "Wall");
    tile.Walls = walls;
    Object& obstacles = owner.AddChild("Obstacles");
    model(obstacles, "Cone");
    tile.Obstacles = obstacles;
    tile.Lock = model(owner, "Lock");
}

/// The paths of the models that are shown, below the tile.
std::vector<std::string> ShownModels(const Tiles& tile) {
    std::vector<std::string> shown;
    tile.Owner().Walk([&](Object& object) {
        // IsActiveInScene also rules out a model whose parent is hidden. The extra 1 drops the
        // separator after the tile's own path, so that the result reads "Cars/Red" and not
        // "/Cars/Red".
        if (object.Get<MeshRenderer>() && object.IsActiveInScene())
            shown.push_back(object.Path().substr(tile.Owner().Path().size() + 1));
    });
    return shown;
}

class AuthoringTest : public EngineTest {
protected:
    // Sets up a generator on an object of its own and lays out the grid at once. GenerateLevel
    // does nothing while LevelData is empty, hence the emplace before it. A second call in one
    // test replaces the first generator and its grid, so tiles of the older grid must not be used
    // afterwards.
    LevelGenerator& Grid(glm::ivec2 size) {
        Object& tools = Spawn([](Object&) {});
        auto& generator = tools.Add<LevelGenerator>();
        generator.SampleTile = PlainTile;
        generator.GridSize = size;
        generator.Assets = Folder.Path();
        generator.LevelData.emplace();
        generator.GenerateLevel();
        return generator;
    }
};

TEST_F(AuthoringTest, TileCodesReadAndWriteTypeColourAndLock) {
    struct Case {
        std::string_view Code;
        bool Valid;
        std::string_view Written;  ///< After it was read.
    };
    // A code is type, colour and lock. Type 4 and colour 3 are the highest accepted here, so type
    // 5 and colour 4 try the first values past the end; the other refused codes have a negative
    // number, letters, or a part too few or too many.
    const Case cases[] = {
        {"2,1,1", true, "2,1,1"}, {"0,0,0", true, "0,0,0"}, {"4,3,0", true, "4,3,0"},
        {"1,2,7", true, "1,2,1"},  // Any lock but 0 locks.
        {"5,0,0", false, ""},     {"2,4,0", false, ""},     {"-1,0,0", false, ""},
        {"1,0", false, ""},       {"a,b,c", false, ""},     {"1,0,0,0", false, ""},
    };
    for (const Case& test : cases) {
        // This start value is written as "3,2,0", which no case asks for, so a refused code that
        // had already changed the type or the colour would show.
        TileCode tile{TileTypes::Obstacle, CarColors::Purple, false};
        EXPECT_EQ(tile.SetCodeName(test.Code), test.Valid) << test.Code;
        EXPECT_EQ(tile.CreateCodeName(), test.Valid ? test.Written : "3,2,0") << test.Code << " changes nothing";
    }
    EXPECT_EQ((TileCode{TileTypes::Car, CarColors::Red, true}.CreateCodeName()), "2,1,1");
    EXPECT_EQ(NameOfCell({0, 0}), "A1");
    // After Z the columns go on with two letters: column 26 is AA and 27 is AB. Row 11, counted
    // from 0, is written as 12.
    EXPECT_EQ(NameOfCell({27, 11}), "AB12");
}

TEST_F(AuthoringTest, ATileShowsTheModelsOfItsType) {
    LevelGenerator& generator = Grid({1, 1});
    Step();
    Tiles& tile = *generator.TileAt({0, 0});
    EXPECT_THAT(ShownModels(tile), ElementsAre("Inside")) << "a new tile is an unlocked Inside tile";

    // The same tile takes these codes one after another, so each case also proves that the models
    // of the case before were hidden again.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"1,0,0", {"Outside"}},
        {"2,1,1", {"Inside", "Cars/Red", "Lock"}},
        {"2,3,0", {"Inside", "Cars/Orange"}},
        {"3,0,1", {"Inside", "Obstacles/Cone"}},
        {"4,0,0", {"Exit"}},
        {"0,2,1", {"Inside"}},  // The lock is a car's.
    };
    for (const auto& [code, shown] : cases) {
        ASSERT_TRUE(tile.SetTileByCodeName(code));
        EXPECT_EQ(ShownModels(tile), shown) << code;
    }
    tile.ClearTile();
    EXPECT_THAT(ShownModels(tile), ElementsAre("Inside"));
    EXPECT_EQ(tile.CreateCodeName(), "0,0,0");
}

TEST_F(AuthoringTest, TheGridIsNamedLikeASheetAndReadBackAsOneCode) {
    LevelGenerator& generator = Grid({3, 2});
    Step();
    ASSERT_TRUE(generator.CreatedLevel);
    // Three columns by two rows are laid out row by row as A1, B1, C1, A2, B2, C2, so child 5 is
    // C2.
    EXPECT_EQ(generator.CreatedLevel->ChildCount(), 6);
    EXPECT_EQ(generator.CreatedLevel->Child(0).Name, "A1");
    EXPECT_EQ(generator.CreatedLevel->Child(5).Name, "C2");
    EXPECT_GT(generator.TileAt({0, 0})->Owner().Position().z, generator.TileAt({0, 1})->Owner().Position().z)
        << "the top row lies farthest along z";
    EXPECT_EQ(generator.TileAt({3, 0}), nullptr);

    // Cells are given as column and row. Counted from 0, {1, 0} is entry 0 * 3 + 1 = 1 of the
    // joined code and {2, 1} is entry 1 * 3 + 2 = 5.
    generator.TileAt({1, 0})->SetTileByCodeName("2,1,1");
    generator.TileAt({2, 1})->SetTileByCodeName("4,0,0");
    EXPECT_EQ(generator.OverrideLevel(), "0,0,0/2,1,1/0,0,0/0,0,0/0,0,0/4,0,0");
    EXPECT_EQ(generator.NewLevelNumber, 1);
    std::filesystem::create_directories(Folder.Path() / LevelGenerator::OlderLevels);
    // An empty file is enough, as the number comes from its name. The highest is 2, so the next
    // level is 3 although 1 is free.
    std::ofstream(Folder.Path() / LevelGenerator::OlderLevels / "Level-2.json");
    generator.OverrideLevel();
    EXPECT_EQ(generator.NewLevelNumber, 3) << "after the highest, past the gap";

    // A Ref reads as false once its object is destroyed. Holding the old grid this way shows that
    // it really goes, and is not merely replaced in CreatedLevel.
    const Ref<Object> older = generator.CreatedLevel;
    generator.GenerateLevel();
    Step();
    EXPECT_FALSE(older) << "the previous grid goes";
    EXPECT_EQ(generator.OverrideLevel(), "0,0,0/0,0,0/0,0,0/0,0,0/0,0,0/0,0,0");

    generator.LevelData.reset();
    // Without level data the present grid must stay: GenerateLevel may not destroy it first and
    // then find nothing to build.
    const Ref<Object> kept = generator.CreatedLevel;
    generator.GenerateLevel();
    EXPECT_EQ(generator.CreatedLevel, kept) << "nothing happens without a level";

    LevelGenerator& newer = Grid({1, 1});
    Step();
    EXPECT_EQ(LevelGenerator::Instance.Get(), &newer);
    EXPECT_FALSE(kept) << "a newer generator takes the older one's place, and its grid";
}

TEST_F(AuthoringTest, PickedTilesBecomeACarRoadOrAStreet) {
    LevelGenerator& generator = Grid({3, 3});
    auto& creator = Spawn([](Object&) {}).Add<EditorSplineCreator>();
    creator.CurrentObjects = Spawn([](Object&) {});
    // Filled by the one-lane template, so its size tells which of the two templates a street was
    // built from.
    std::vector<Curve> streets;
    creator.SingleSplineMeshPrefab = [&](Object&, const Curve& curve) { streets.push_back(curve); };
    Step();
    const auto tile = [&](int x, int y) -> Tiles& { return *generator.TileAt({x, y}); };
    const auto paint = [](Tiles& picked) { return picked.Owner().GetInChildren<MeshRenderer>()->Look.Paint; };

    creator.SaveSplineData();
    EXPECT_TRUE(creator.CreatedSplineDatas.empty()) << "nothing is picked";

    // Tile {0, 1} comes twice. The second pick neither adds a point nor moves the first, so the
    // road keeps three points in the order of picking.
    for (auto [x, y] : {std::pair{0, 2}, {0, 1}, {1, 1}, {0, 1}}) creator.AddTile(tile(x, y));
    EXPECT_EQ(creator.SelectedTiles.size(), 3u) << "a tile is picked once";
    EXPECT_EQ(paint(tile(0, 2)), creator.SelectedTilesColor);
    creator.SaveSplineData();
    ASSERT_EQ(creator.CreatedSplineDatas.size(), 1u);
    // The reference holds only until the next SaveSplineData, which may make the vector grow and
    // move its elements, so the road is checked completely before the streets are made.
    const SplineData& road = creator.CreatedSplineDatas[0];
    EXPECT_TRUE(road.IsRoad);
    EXPECT_EQ(road.Number, 0);
    EXPECT_EQ(road.Direction, TE_Directions::forward);
    EXPECT_THAT(road.SplinePoint, ElementsAre(tile(0, 2).Owner().Position(), tile(0, 1).Owner().Position(),
                                              tile(1, 1).Owner().Position()));
    EXPECT_TRUE(creator.SelectedTiles.empty());
    EXPECT_EQ(paint(tile(0, 2)), EditorSplineCreator::UnselectedColor) << "the preview shows the path from now on";
    ASSERT_EQ(creator.CurrentObjects->ChildCount(), 1);
    const Object& car = creator.CurrentObjects->Child(0);
    EXPECT_EQ(car.Position(), road.SplinePoint[0]);
    // The dot product of two unit vectors is 1 when they point the same way. The car therefore
    // faces the road's second point, not its far end.
    EXPECT_NEAR(glm::dot(car.Forward(), Normalized(road.SplinePoint[1] - road.SplinePoint[0])), 1, 1e-5f);

    // From here on the same creator makes streets, and IsDual chooses between the two templates.
    creator.IsRoad = false;
    creator.IsDual = true;
    creator.AddTile(tile(2, 0));
    creator.AddTile(tile(2, 2));
    EXPECT_EQ(paint(tile(2, 0)), creator.SelectedTilesColor) << "a street's tiles take the colour that the field shows";
    // An unpicked tile gets its plain colour back at once, without waiting for a save.
    creator.RemoveTile(tile(2, 2));
    EXPECT_EQ(paint(tile(2, 2)), EditorSplineCreator::UnselectedColor);
    creator.AddTile(tile(2, 2));
    creator.SaveSplineData();
    ASSERT_EQ(creator.CreatedSplineDatas.size(), 2u);
    EXPECT_EQ(creator.CreatedSplineDatas[1].Number, 1);
    EXPECT_TRUE(creator.CreatedSplineDatas[1].IsDual);
    EXPECT_TRUE(streets.empty()) << "a two-lane street takes the dual template";
    creator.IsDual = false;
    creator.AddTile(tile(1, 0));
    creator.AddTile(tile(1, 2));
    creator.SaveSplineData();
    ASSERT_EQ(streets.size(), 1u);
    // The street's curve lies at one fixed height, whatever the height of the picked tiles.
    for (const SplinePoint& point : streets[0].Points())
        EXPECT_EQ(point.Position.y, EditorSplineCreator::PreviewHeight);
}

TEST_F(AuthoringTest, EachPathHasAnIdentityOfItsOwnAndItsPreviewDeletesItAlone) {
    LevelGenerator& generator = Grid({3, 3});
    auto& creator = Spawn([](Object&) {}).Add<EditorSplineCreator>();
    creator.CurrentObjects = Spawn([](Object&) {});
    Step();
    // As a shipped level has them: every path numbered 0.
    for (int x = 0; x < 3; ++x) {
        // Number stays 0 in each of the three, so a preview that looked up its path by Number
        // could not tell them apart.
        creator.CreatedSplineDatas.push_back({.SplinePoint = {generator.TileAt({x, 0})->Owner().Position(),
                                                              generator.TileAt({x, 2})->Owner().Position()},
                                              .IsRoad = true});
    }
    creator.CreatePreviews();
    ASSERT_EQ(creator.CurrentObjects->ChildCount(), 3);
    const auto preview = [&](const char* name) { return creator.CurrentObjects->Find(name)->Get<PathPreview>(); };
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(preview(fmt::format("Car{}", x).c_str())->Path(), &creator.CreatedSplineDatas[x]) << x;
    }

    // Destroying the middle preview erases element 1, and the third path moves from index 2 to 1.
    // Car2 has to follow it there, which neither a remembered index nor a remembered address would
    // do.
    preview("Car1")->Owner().Destroy();
    Step();
    ASSERT_EQ(creator.CreatedSplineDatas.size(), 2u);
    EXPECT_EQ(creator.CreatedSplineDatas[0].SplinePoint[0].x, generator.TileAt({0, 0})->Owner().Position().x);
    EXPECT_EQ(creator.CreatedSplineDatas[1].SplinePoint[0].x, generator.TileAt({2, 0})->Owner().Position().x);
    EXPECT_EQ(preview("Car2")->Path(), &creator.CreatedSplineDatas[1]);

    // Two paths are left, so a name made from their count would be Car2, which is in use. The new
    // path takes 3 instead, and the freed 1 is not given out again.
    creator.AddTile(*generator.TileAt({1, 1}));
    creator.AddTile(*generator.TileAt({1, 2}));
    creator.SaveSplineData();
    EXPECT_NE(creator.CurrentObjects->Find("Car3"), nullptr) << "a new path takes an identity that none had";
    EXPECT_EQ(preview("Car3")->Path(), &creator.CreatedSplineDatas.back());
}

TEST_F(AuthoringTest, ThePickColourShowsOnTheSlabThatATileShows) {
    LevelGenerator& generator = Grid({1, 1});
    auto& creator = Spawn([](Object&) {}).Add<EditorSplineCreator>();
    Step();
    Tiles& exit = *generator.TileAt({0, 0});
    // SetTile follows the change of type, so that the exit's model is the one in view when the
    // tile is picked. The pick has to paint that model and not the inside one, which a new tile
    // starts with.
    exit.TileType = TileTypes::Exit;
    exit.SetTile();
    creator.AddTile(exit);
    EXPECT_EQ(exit.ExitTileModel->Get<MeshRenderer>()->Look.Paint, creator.SelectedTilesColor);
}

TEST_F(AuthoringTest, TheCountersGiveOneMovePerCarAndTheSurplus) {
    // Puts the roads first and leaves the rest as streets, which are the default. Each road stands
    // for one car.
    const auto paths = [](int roads, int streets) {
        std::vector<SplineData> all(roads + streets);
        for (int i = 0; i < roads; ++i) all[i].IsRoad = true;
        return all;
    };
    struct Case {
        int Roads, Streets, Surplus, Moves;
    };
    // Streets add no moves: 4 roads, 2 streets and a surplus of 3 give 4 + 3 = 7, while 3 streets
    // alone leave just the surplus of 3.
    for (const Case& test : {Case{4, 2, 3, 7}, {0, 3, 3, 3}, {6, 0, 0, 6}}) {
        TE_LevelDataCarCounter counter;
        counter.addedMoveCount = test.Surplus;
        counter.LevelDatas = {{.SplinePointList = paths(test.Roads, test.Streets)}, {}};
        counter.CalculateLevelDatasCarCount();
        EXPECT_EQ(counter.LevelDatas[0].LevelCarCount, test.Roads);
        EXPECT_EQ(counter.LevelDatas[0].MoveCount, test.Moves);
        EXPECT_EQ(counter.LevelDatas[1].MoveCount, test.Surplus) << "every listed level";
    }

    // The parking counter works from the car records instead of paths: 12 cars and 3 spare moves
    // give 15.
    PJ_LevelDataMoveCountSetter setter;
    setter.Levels.resize(2);
    setter.Levels[0].CarsData.resize(12);
    setter.SetMoveCountOfLevels(3);
    EXPECT_EQ(setter.Levels[0].MoveCount, 15);
    EXPECT_EQ(setter.Levels[1].MoveCount, 3) << "no cars";
}

// The uploader and the saver get the same spawner and camera, so what one puts into the holders is
// what the other collects.
class ParkingAuthoringTest : public AuthoringTest {
protected:
    ParkingAuthoringTest() {
        Object& tools = Spawn([](Object&) {});
        tools.Add<PJ_GameStateController>();
        Spawner = tools.Add<LevelEditorObjectSpawner>();
        // These templates are cut down to the components that the tests read back. Cars, obstacles
        // and scenery take their record through GetMyData, while roads and footpaths turn the
        // record's positions into the curve of a Spline.
        Spawner->CarPrefab = [](Object& object, const PJ_LevelCarData& record) {
            auto& car = object.Add<PJ_CarController>();
            car.MyBoxCollider = object.Add<BoxCollider>();
            car.GetMyData(record, nullptr);
        };
        Spawner->ObstaclePrefab = [](Object& object, const PJ_LevelObstaclesData& record) {
            auto& obstacle = object.Add<PJ_Obstacle>();
            obstacle.MyCollider = object.Add<BoxCollider>();
            obstacle.GetMyData(record, nullptr);
        };
        Spawner->EnvPiecePrefab = [](Object& object, const PJ_LevelEnvironmentData& record) {
            object.Add<PJ_EnvironmentPieceController>().GetMyData(record);
        };
        Spawner->SplinePrefab = [](Object& road, const PJ_LevelSplineData& record) {
            road.Add<Spline>().SetCurve({SplineKind::BSpline, record.Positions});
        };
        Spawner->PedestrianSpline = [](Object& footpath, const PJ_PedestrianSplineData& record) {
            footpath.Add<Spline>().SetCurve({SplineKind::CatmullRom, record.Positions});
        };
        Camera = Spawn([](Object&) {}).Add<tolltown::Camera>();
        Uploader = tools.Add<LevelUploader>();
        Uploader->Spawner = Spawner;
        Uploader->MainCamera = Camera;
        Saver = tools.Add<PJ_LevelEditor>();
        Saver->ObjectSpawner = Spawner;
        Saver->MainCamera = Camera;
        Saver->Assets = Folder.Path();
    }

    // The records carry telling values, such as a field of view of 50 where a new level has 60, so
    // that a value lost on the way shows. The second car is left at its defaults. The middle
    // points of the road and the footpath lie at heights 3 and 9, which loading has to replace
    // with its fixed heights.
    static PJ_Level SampleLevel() {
        PJ_Level level;
        level.CarsData = {{PJ_CarTypes::WXL_Car2, PJ_LookDirections::Right, {1.8f, 0, -0.9f}}, {}};
        level.ObstaclesData = {
            {PJ_ObstacleTypes::Barrier, PJ_LookDirections::Left, {0.9f, 0, 2.7f}, {0, 90, 0}, Vec3(1)}};
        level.EnvironmentsData = {{PJ_EnvironmentTypes::Bench, {5, 0, 6}, {0, 180, 0}, Vec3(2)}};
        level.RoadSplinesData = {{{{0, 0, 0}, {4, 3, 0}, {8, 0, 4}}, 17}};
        level.PedestrianSplinesData = {{{{-3, 0, 5}, {3, 9, 5}}}};
        level.CameraPosition = {0, 28, -2};
        level.CameraRotation = {80, 0, 0};
        level.CameraFieldOfView = 50;
        return level;
    }

    Ref<LevelEditorObjectSpawner> Spawner;
    Ref<tolltown::Camera> Camera;
    Ref<LevelUploader> Uploader;
    Ref<PJ_LevelEditor> Saver;
};

TEST_F(ParkingAuthoringTest, ALevelLoadedIntoTheHoldersIsSavedAsItWas) {
    Uploader->UploadLevel();
    EXPECT_FALSE(Spawner->CarParent) << "nothing without a level";

    Uploader->Level = SampleLevel();
    Uploader->UploadLevel();
    Step();
    ASSERT_TRUE(Spawner->CarParent);
    EXPECT_EQ(Spawner->CarParent->ChildCount(), 2);
    EXPECT_EQ(Spawner->PedestrianSplineParent->Child(0).Name, "PedestrianSpline");
    const Spline& road = *Uploader->CreatedSpline()->Get<Spline>();
    // PointPosition gives the control point, which a B-spline need not pass through. Its x and z
    // are as in the sample, and only the height of 3 has changed.
    EXPECT_EQ(road.PointPosition(1), (Vec3{4, LevelUploader::RoadHeight, 0})) << "roads lie at 0.2";
    EXPECT_EQ(Spawner->PedestrianSplineParent->Child(0).Get<Spline>()->PointPosition(1),
              (Vec3{3, LevelUploader::FootpathHeight, 5}));
    EXPECT_EQ(Camera->FieldOfView, 50);

    PJ_Level saved;
    // The record is filled from the scene and not from Uploader->Level, so the checks below cover
    // the whole way through the holders and the camera.
    FillLevelFromHolders(saved, *Spawner, Camera.Get());
    const PJ_Level sample = SampleLevel();
    ASSERT_EQ(saved.CarsData.size(), 2u);
    EXPECT_EQ(saved.CarsData[0].CarType, PJ_CarTypes::WXL_Car2);
    EXPECT_EQ(saved.CarsData[0].LookDirection, PJ_LookDirections::Right);
    // Positions and angles are compared with a tolerance because they have passed through the
    // scene's transforms, where floating-point rounding may shift them a little.
    EXPECT_NEAR(glm::distance(saved.CarsData[0].Position, sample.CarsData[0].Position), 0, 1e-4f);
    ASSERT_EQ(saved.ObstaclesData.size(), 1u);
    EXPECT_EQ(saved.ObstaclesData[0].LookDirection, PJ_LookDirections::Left);
    EXPECT_NEAR(saved.ObstaclesData[0].Rotation.y, 90, 1e-3f);
    ASSERT_EQ(saved.EnvironmentsData.size(), 1u);
    EXPECT_EQ(saved.EnvironmentsData[0].Scale, Vec3(2));
    ASSERT_EQ(saved.RoadSplinesData.size(), 1u);
    EXPECT_EQ(saved.RoadSplinesData[0].Positions.size(), 3u);
    EXPECT_EQ(saved.RoadSplinesData[0].ChannelZeroMeshCount, 17) << "the road keeps its look";
    EXPECT_NEAR(glm::distance(saved.CameraPosition, sample.CameraPosition), 0, 1e-4f);
    EXPECT_NEAR(saved.CameraRotation.x, 80, 1e-3f);
    EXPECT_EQ(saved.CameraFieldOfView, 50);
    EXPECT_EQ(saved.PedestrianSplinesData.size(), 1u);
}

TEST_F(ParkingAuthoringTest, AMissingHolderIsLoggedAndTheRestIsSaved) {
    Uploader->Level = SampleLevel();
    Uploader->UploadLevel();
    // Only one holder goes. The log has to name that one and not the cars' holder, and the lists
    // from the others have to be complete, so a missing holder may not end the filling early.
    Spawner->PedestrianSplineParent->Destroy();
    Step();
    PJ_Level saved;
    FillLevelFromHolders(saved, *Spawner, Camera.Get());
    EXPECT_THAT(LogText(), HasSubstr("PedestrianSplineParent bos"));
    EXPECT_THAT(LogText(), Not(HasSubstr("CarParentt bos")));
    EXPECT_EQ(saved.CarsData.size(), 2u);
    EXPECT_EQ(saved.RoadSplinesData.size(), 1u);
    EXPECT_TRUE(saved.PedestrianSplinesData.empty());

    Spawner->DestroyParents();
    Step();
    PJ_Level empty;
    // Neither holders nor a camera are left, so the level has to keep the values it was created
    // with instead of failing on the null camera.
    FillLevelFromHolders(empty, *Spawner, nullptr);
    for (const char* message : {"SplinesParent bos", "CarParentt bos", "ObstacleParent bos", "EnvParent bos"})
        EXPECT_THAT(LogText(), HasSubstr(message));
    EXPECT_TRUE(empty.CarsData.empty());
    EXPECT_EQ(empty.CameraFieldOfView, 60) << "a new level's camera, without one in the scene";
}

TEST_F(ParkingAuthoringTest, TheSpawnerAddsOnePieceOfItsTypeToItsHolder) {
    EXPECT_EQ(Spawner->CreateObject(), nullptr) << "there are no holders yet";
    // No holders exist at this point, so DestroyParents has to cope with having nothing to
    // destroy.
    Spawner->DestroyParents();
    Spawner->CreateParents();
    Step();
    std::vector<std::string> names;
    for (const Object& holder : Spawner->Owner().Children()) names.push_back(holder.Name);
    EXPECT_THAT(names,
                ElementsAre("CarParent", "ObstacleParent", "EnvParent", "SplinesParent", "PedestrianSplineParent"));

    // The road and footpath templates build their curves from these records, so the points must be
    // there before CreateObject is called for the two spline types.
    Spawner->SplineRecord = {{{0, 0, 0}, {1, 0, 1}}, 12};
    Spawner->PedestrianSplineRecord = {{{0, 0, 0}, {2, 0, 0}}};
    using Types = LevelEditorObjectSpawner::DataTypes;
    // Pairs each type with the spawner's member that holds its pieces. Pointers to members let one
    // loop check all five holders, each resolved on the spawner when its turn comes.
    const std::pair<Types, Ref<Object> LevelEditorObjectSpawner::*> cases[] = {
        {Types::Car, &LevelEditorObjectSpawner::CarParent},
        {Types::Obstacle, &LevelEditorObjectSpawner::ObstacleParent},
        {Types::Environment, &LevelEditorObjectSpawner::EnvParent},
        {Types::RoadSpline, &LevelEditorObjectSpawner::SplinesParent},
        {Types::PedestrianSpline, &LevelEditorObjectSpawner::PedestrianSplineParent},
    };
    for (const auto& [type, holder] : cases) {
        // CreateObject takes no argument and goes by DataType, so the type has to be set before
        // each call.
        Spawner->DataType = type;
        Object* piece = Spawner->CreateObject();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->Parent(), ((*Spawner).*holder).Get()) << NameOf(type);
        EXPECT_EQ(piece->Position(), Vec3{}) << NameOf(type);
        EXPECT_EQ(piece->Rotation(), NoRotation) << NameOf(type);
    }
    PJ_Level saved;
    FillLevelFromHolders(saved, *Spawner, nullptr);
    // The 12 comes from SplineRecord, so a road made by the spawner keeps this value for saving
    // just as a loaded road does.
    EXPECT_EQ(saved.RoadSplinesData.at(0).ChannelZeroMeshCount, 12);
    EXPECT_EQ(saved.CarsData.at(0).Scale, Vec3(1));
}

TEST_F(ParkingAuthoringTest, ANewLevelIsNamedAfterTheLevelsOfItsListAndEmptiesTheHolders) {
    std::filesystem::create_directories(Folder.Path() / "PJ_LevelScriptable/EpicLevels");
    for (int i : {1, 2, 4})  // With a gap: a new level goes over none of them.
        std::ofstream(Folder.Path() / fmt::format("PJ_LevelScriptable/EpicLevels/Level-{}.json", i));
    Uploader->Level = SampleLevel();
    Uploader->UploadLevel();
    Step();

    Saver->SetEpic(true);
    // The highest number in the folder is 4, so the new level is 5 and the gap at 3 stays open.
    // The returned level still has both cars, although the holders are gone by then.
    const NewLevel made = Saver->SaveNewLevel();
    EXPECT_EQ(Saver->WillSaveToPath(), "EpicLevels/");
    EXPECT_EQ(made.Name, "PJ_LevelScriptable/EpicLevels/Level-5.json");
    EXPECT_TRUE(made.Level.IsEpic);
    EXPECT_EQ(made.Level.CarsData.size(), 2u);
    EXPECT_FALSE(Spawner->CarParent) << "saving empties the holders";
    EXPECT_THAT(LogText(), HasSubstr("yeni level kaydedildi"));

    // SetPath brings the folder up to date without a save. Numbers are counted in each folder by
    // itself: HardLevels has no files yet, so its first level is 1, whatever EpicLevels contains.
    Saver->SetEpic(false);
    Saver->SetPath();
    EXPECT_EQ(Saver->WillSaveToPath(), "HardLevels/");
    EXPECT_EQ(Saver->SaveNewLevel().Name, "PJ_LevelScriptable/HardLevels/Level-1.json");

    // The older editor shares the spawner and the asset root but saves directly into
    // PJ_LevelScriptable. Files in the folders below do not count there, so it too begins at 1.
    LevelEditor& older = Saver->Owner().Add<LevelEditor>();
    older.ObjectSpawner = Spawner;
    older.Assets = Folder.Path();
    older.CreateLevel();
    EXPECT_EQ(older.SaveNewLevel().Name, "PJ_LevelScriptable/Level-1.json") << "the older editor's single folder";
}

TEST_F(AuthoringTest, ASheetIsReadAsOneTextOfItsCells) {
    // Both statuses come with the same valid body. The refused request could therefore be parsed
    // as well, and SheetData staying as it was depends on the status being respected.
    httplib::Server service;
    service.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        response.status = request.get_param_value("key") == "key" ? 200 : 500;
        response.set_content(R"({"values": [["a", "b"], ["c"]]})", "application/json");
    });
    // The port is bound here, before the other thread starts to listen, so its number is known
    // when the reader's address is put together.
    const int port = service.bind_to_any_port("127.0.0.1");
    // The thread is joined when the test ends, and listen_after_bind returns only after
    // service.stop(). The checks below use EXPECT for that reason: the early return of an ASSERT
    // would skip the stop and leave the join waiting.
    const std::jthread thread([&] { service.listen_after_bind(); });

    auto& reader = Spawn([](Object&) {}).Add<ReadGoogleSheet>();
    reader.Service = fmt::format("http://127.0.0.1:{}", port);
    reader.API_Key = "key";
    reader.ReadSheet();
    // The reply comes from another thread, so the loop takes turns between settling requests and
    // stepping the scene. Giving up after 600 rounds turns a lost reply into a failed check
    // instead of a hang.
    for (int i = 0; i < 600 && reader.SheetData.empty(); ++i) {
        WebRequest::Settle(0.01f);
        Step();
    }
    // The end of a row leaves no mark of its own: "b" and "c" come from different rows and are
    // joined by the same separator as "a" and "b".
    EXPECT_EQ(reader.SheetData, "a/b/c");
    EXPECT_THAT(LogText(), HasSubstr("2  2"));

    reader.API_Key = "wrong";
    reader.ReadSheet();
    // SheetData is still filled from the first request and cannot tell when the second has ended,
    // so this wait watches the log for the error.
    for (int i = 0; i < 600 && LogText().find("ERROR: HTTP 500") == std::string::npos; ++i) {
        WebRequest::Settle(0.01f);
        Step();
    }
    EXPECT_THAT(LogText(), HasSubstr("ERROR: HTTP 500"));
    EXPECT_EQ(reader.SheetData, "a/b/c") << "a failure leaves it as it was";
    service.stop();
}

}  // namespace
}  // namespace tolltown
