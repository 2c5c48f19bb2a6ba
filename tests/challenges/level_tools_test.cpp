/*
 * Runs the tools that make and check challenge levels without starting the game. Sheet text goes
 * through an importer to a level, usually on to level text and back through the reader, and then
 * to the solver, so one test can cover the whole path. Shipped level files take the shorter path
 * of reader, solver and writer. Faults are matched by the cell, member or car number their message
 * names, because an author has only that to find the mistake.
 */
#include <set>
#include <thread>

#include <httplib.h>

#include "challenges/authoring/read_google_sheet.h"
#include "challenges/parking_jam/pj_level.h"
#include "levels/challenges/any_level.h"
#include "levels/challenges/generators.h"
#include "levels/challenges/importers.h"
#include "levels/challenges/level_writer.h"
#include "levels/challenges/solver.h"

namespace tolltown {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TileSheet SheetOf(std::string_view text) {
    return TileSheet::Parse(TileSheet::RowsOf(text));
}

// Four columns, A to D, and three rows. The closing line break matters: road lines appended to
// this grid start in row 4, so the third word of the first one is cell C4.
constexpr std::string_view Crossing =
    "1,0,0 4,0,0 1,0,0 1,0,0\n"
    "4,0,0 0,0,0 2,1,1 4,0,0\n"
    "1,0,0 2,0,0 1,0,0 1,0,0\n";

// The set drops equal texts, so the final count holds only if there are 82 levels with no two
// written alike. A level copied under a second number would leave 81.
TEST(LevelToolsTest, EveryShippedLevelIsSolvableAndDiffersFromTheOthers) {
    std::set<std::string> texts;
    for (const std::filesystem::path& file : ShippedLevelFiles()) {
        std::visit(
            [&](const auto& level) {
                EXPECT_NO_THROW(Solve(level)) << file;
                texts.insert(LevelToText(level));
            },
            ReadLevelFile(file));
    }
    EXPECT_EQ(texts.size(), 82u);
}

// Zero stands for "not met yet", which works because level numbers start at 1. Each first number
// is set once and then kept.
TEST(LevelToolsTest, ParkingLevelsGrowAndBringInEachHazard) {
    const auto load = [](const LevelFolder& folder, int number) {
        return ReadLevel<PJ_Level>(Content::Load(folder.FileOf(number)));
    };
    std::size_t cars = 0, most = 0;
    int firstObstacle = 0, firstPedestrian = 0, firstBollard = 0;
    for (int number = 1; number <= PJ_HardLevels.Count(); ++number) {
        const PJ_Level level = load(PJ_HardLevels, number);
        // Those beyond the generated ones are made in the authoring window.
        if (number <= HardLevelCount) {
            // Here `cars` still holds the count of the level before, so a generated level may
            // match its predecessor but not have fewer cars. It must be updated after this check.
            EXPECT_GE(level.CarsData.size(), cars) << number;
        }
        cars = level.CarsData.size();
        EXPECT_GE(level.RingRoad().Positions.size(), 13u);
        // The stored move count is the whole budget, one move for each car plus the spare ones: 3
        // cars with 2 spare moves give 5.
        EXPECT_EQ(level.MoveCount, std::ssize(level.CarsData) + level.AddMoveCount);
        const auto bollards =
            std::ranges::count(level.ObstaclesData, PJ_ObstacleTypes::MoveableBarrier, &PJ_LevelObstaclesData::Type);
        // Bollards are kept in the same list as the other obstacles, so a plain obstacle is
        // present only when the list is longer than the bollard count: 2 entries with 1 bollard
        // pass, 1 with 1 does not.
        if (!firstObstacle && std::ssize(level.ObstaclesData) > bollards) firstObstacle = number;
        if (!firstBollard && bollards > 0) firstBollard = number;
        if (!firstPedestrian && !level.PedestrianSplinesData.empty()) firstPedestrian = number;
    }
    for (int number = 1; number <= PJ_EpicLevels.Count(); ++number)
        most = std::max(most, load(PJ_EpicLevels, number).CarsData.size());
    EXPECT_EQ(load(PJ_HardLevels, 1).CarsData.size(), 3u);
    EXPECT_GT(std::max(most, cars), 25u);
    EXPECT_THAT((std::array{firstObstacle, firstPedestrian, firstBollard}), testing::ElementsAre(4, 8, 12));
}

TEST(LevelToolsTest, ImportsRoadsAndRefusesWhatCannotBeWon) {
    // The level goes out as text and is read back, so a member lost by the writer or the reader
    // shows up in the checks below. The 3 is the number of spare moves, hence 5 for two cars.
    const auto import = [](std::string_view paths) {
        const LevelData level = ImportEscapeLevel(SheetOf(fmt::format("{}{}", Crossing, paths)), 3);
        return ReadLevel<LevelData>(Content::FromText(LevelToText(level), "level"));
    };
    LevelData level = import("street A2 D2\ncar B3 B2 D2\ncar C2 D2");
    EXPECT_EQ(level.MoveCount, 5);
    EXPECT_EQ(level.SplinePointList[1].Direction, TE_Directions::right);
    // Car 2 stands on C2, which lies on car 1's way from B2 to D2, so car 1 cannot go first. Cars
    // are numbered from 1 in the order of their lines.
    EXPECT_EQ(Solve(level).Moves.front().Car, 2);

    level.MoveCount = 1;
    EXPECT_THAT([&] { Solve(level); }, ThrowsMessage<std::runtime_error>(HasSubstr("only 1 moves")));
    // Each car stands on the other's road: car 1 has to pass C2 and car 2 has to pass B3. No order
    // of moves frees either, so both are named.
    level = import("car B3 B2 D2\ncar C2 B2 B3 B1");
    EXPECT_THAT([&] { Solve(level); }, ThrowsMessage<std::runtime_error>(HasSubstr("cars 1, 2 can never leave")));
}

TEST(LevelToolsTest, ACarOffTheScreenOrTwoOnOnePlaceAreRefusedByName) {
    // Loads a fresh level at every call, so the damage done for one check does not reach the next.
    const auto shipped = [] { return std::get<LevelData>(ReadLevelFile(Content::Folder() / TE_HardLevels.FileOf(3))); };
    // Counts only the roads, from 1, as the solver's messages do. The result refers into the level
    // passed in, so writing to it moves that car; the car must exist, as nothing checks the
    // number.
    const auto roadOf = [](LevelData& level, int car) -> std::vector<Vec3>& {
        auto roads = level.SplinePointList | std::views::filter(&SplineData::IsRoad);
        return std::next(roads.begin(), car - 1)->SplinePoint;
    };
    LevelData offScreen = shipped();
    // As a road drawn from an exit tile was saved: its start run on by 90 to the horizon.
    roadOf(offScreen, 1)[0] += Vec3{0, 0, -90};
    EXPECT_THAT([&] { Solve(offScreen); }, ThrowsMessage<std::runtime_error>(HasSubstr("car 1 waits off the screen")));

    LevelData stacked = shipped();
    roadOf(stacked, 3)[0] = roadOf(stacked, 2)[0];
    EXPECT_THAT([&] { Solve(stacked); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cars 2 and 3 wait on one place, and look like one")));
}

// Neither file says what kind of level it is, so the type has to come from the folder. An empty
// object is enough for the one kind, while the other insists on its road.
TEST(LevelToolsTest, ALevelFileIsReadInTheTermsOfItsFolder) {
    // The process number in the name keeps test processes that run at the same time out of each
    // other's files.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("levels-{}", getpid());
    const std::filesystem::path parking = folder / PJ_HardLevels.FileOf(1), escape = folder / TE_HardLevels.FileOf(1);
    WriteTextFile(parking, R"({"MoveCount": 3})");
    WriteTextFile(escape, "{}");
    EXPECT_THAT([&] { ReadLevelFile(parking); },
                ThrowsMessage<ContentError>(HasSubstr("Level-1.json: a parking-jam level needs its RoadSplinesData")));
    EXPECT_TRUE(std::holds_alternative<LevelData>(ReadLevelFile(escape)));
    std::filesystem::remove_all(folder);
}

TEST(LevelToolsTest, MistakesAreReportedWithTheirPlace) {
    const std::string grid(Crossing);
    // Each pair is a sheet and the start of its message. The cell named is where the mistake
    // shows: with two tiles in row 1 and one in row 2, it is the missing B2.
    const std::pair<std::string, std::string> sheets[] = {{"\n", "A1: the sheet is empty"},
                                                          {"0,0,0 2,1", "B1: \"2,1\""},
                                                          {"0,0,0\n7,0,0", "A2: \"7,0,0\""},
                                                          {"0,0,0 0,0,0\n0,0,0", "B2: expected 2 tiles"},
                                                          {grid + "car B3", "B3: a road needs a second tile"},
                                                          {grid + "car B3 B9", "C4: \"B9\""},
                                                          {grid + "car B3 B2", "B2: a car's road must end"},
                                                          {grid + "boat B3 B1", "A4: expected car"}};
    for (const auto& sheet : sheets) {
        EXPECT_THAT([&] { ImportEscapeLevel(SheetOf(sheet.first), 0); },
                    ThrowsMessage<SheetError>(StartsWith(sheet.second)));
    }

    // The first word is the source name given to the reader, followed by the path to the member,
    // with list entries counted from 0.
    const std::pair<std::string, std::string> levels[] = {
        {R"({"Moves": 3})", "file: Moves: there is no such member"},
        {R"({"Mode": "EAZY"})", "file: Mode: expected one of EASY"},
        {R"({"SplinePointList": [{"SplinePoint": [[1, 2]]}]})", "file: SplinePointList[0]: expected two or more"}};
    for (const auto& level : levels) {
        EXPECT_THAT([&] { ReadLevel<LevelData>(Content::FromText(level.first, "file")); },
                    ThrowsMessage<ContentError>(StartsWith(level.second)));
    }
}

// A local server stands in for the sheet service, so the request can be checked exactly as it was
// sent. The target is compared with its escapes, while the key is compared after decoding: an
// ampersand left bare would cut the key short and bring a 403.
TEST(LevelToolsTest, ReadsASheetFromTheService) {
    httplib::Server service;
    std::string target;
    service.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        target = request.target;
        response.status = request.get_param_value("key") == "s&cret" ? 200 : 403;
        response.set_content(R"({"values": [["a", "b"], ["c"]]})", "application/json");
    });
    const int port = service.bind_to_any_port("127.0.0.1");
    // Declared after the server, so it is joined before the server is destroyed. The join returns
    // only once listening has ended, which is why the test stops the service at its end.
    const std::jthread thread([&] { service.listen_after_bind(); });

    ReadGoogleSheet reader;
    reader.Service = fmt::format("http://127.0.0.1:{}", port);
    reader.API_Key = "s&cret";
    reader.SheetID = "../id";
    reader.SheetName = "Level 1?";
    EXPECT_NO_THROW(reader.ReadSheetNow());
    EXPECT_EQ(target, "/v4/spreadsheets/..%2Fid/values/Level%201%3F?alt=json&key=s%26cret");
    EXPECT_EQ(reader.SheetData, "a/b/c");

    reader.API_Key = "wrong";
    EXPECT_THAT([&] { reader.ReadSheetNow(); }, ThrowsMessage<std::runtime_error>(testing::StrEq("ERROR: HTTP 403")));
    // A failed read leaves the data of the last good one in place.
    EXPECT_EQ(reader.SheetData, "a/b/c");
    service.stop();
}

}  // namespace
}  // namespace tolltown

namespace tolltown {
namespace {

// A dash carries on the car beside or above it, so U0 covers B1 and B2, R9 covers C1 and D1, and
// U8 covers three cells. Three cars and 2 spare moves make 5.
TEST(LevelToolsTest, ImportsACarParkAndNamesTheCellOfEachMistake) {
    const auto import = [](std::string_view text) { return ImportParkingLevel(TileSheet::RowsOf(text), 2); };
    const PJ_Level level = import(". U0 R9 -\n. - . .\n#2 . U8 .\n. . - .\n. . - .\nwalk bottom A B\n");
    ASSERT_EQ(level.CarsData.size(), 3u);
    EXPECT_EQ(level.MoveCount, 5);
    EXPECT_EQ(level.ObstaclesData.size(), 1u);
    EXPECT_EQ(level.PedestrianSplinesData.size(), 1u);
    EXPECT_EQ(level.CarsData[2].CarType, PJ_CarTypes::Vz31_Yellow);
    // Cells are 1.8 wide and the park is centred on zero. Column B of four lies at -0.9, and rows
    // 1 and 2 of five at 3.6 and 1.8, with their middle at 2.7.
    EXPECT_NEAR(glm::distance(level.CarsData[0].Position, Vec3{-0.9f, 0, 2.7f}), 0, 1e-4f) << "the middle of its cells";
    EXPECT_EQ(Solve(ReadLevel<PJ_Level>(Content::FromText(LevelToText(level), "level"))).Moves.size(), 3u);

    // A footpath line is split into cells like the rest, so in "walk left 1 7" the 7 is D2. Paths
    // along the left side are given by rows, those along the top or bottom by columns.
    const std::pair<std::string, std::string> sheets[] = {
        {"U0 .\n. .\n", "A2: \"U0\" takes 2 cells"},
        {". X3\n", "B1: \"X3\": expected"},
        {"#9 U1\n. -\n", "A1: \"#9\""},
        {". -\n", "B1: \"-\" belongs to no car"},
        {"R0 -\nwalk up A B\n", "B2: \"up\""},
        {"R0 -\nwalk left 1 7\n", "D2: \"7\" is not a row"},
        {". .\n", "A1: the car park has no car"},
    };
    for (const auto& [sheet, mistake] : sheets)
        EXPECT_THAT([&] { import(sheet); }, ThrowsMessage<SheetError>(StartsWith(mistake))) << sheet;
    EXPECT_THAT([&] { Solve(import("U0 U0\n- -\n=0 =0\nwalk top A B\n")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("can never leave")))
        << "an obstacle below and a footpath above";

    PJ_Level astray = import("U0\n-\n");
    // The importer places cars inside the grid, so the car is moved by hand to reach the solver's
    // own check.
    astray.CarsData[0].Position.x = 4;
    EXPECT_THAT([&] { Solve(astray); }, ThrowsMessage<std::runtime_error>(HasSubstr("car 1 stands on the ring road")));
}

}  // namespace
}  // namespace tolltown
