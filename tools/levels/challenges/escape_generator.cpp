/*
 * Builds a traffic-escape level from one row of a design table. GenerateEscapeLevel lays out the
 * row's streets, frames the camera around them and tells PlaceCars how far the roads must reach.
 * PlaceCars offers a road for each start and arrow to SearchPuzzle as a piece, and the roads
 * picked there are appended behind the streets. The car count is calculated last, when the cars
 * are in the list.
 */
#include "levels/challenges/finishing.h"
#include "levels/challenges/generators.h"
#include "levels/challenges/puzzle_search.h"
#include "levels/challenges/street_grid.h"

namespace tolltown {
namespace {

struct Design {
    int Cars;
    int Depth;
    StreetGrid::Plan Streets;
    float Turn = 0;  // Degrees.
};

constexpr std::array<Design, HardLevelCount> HardDesigns{{
    {3, 3, {"S", "S", {}, 2}},        {5, 3, {"D", "DD"}},
    {7, 4, {"SS", "SS", {1, 2}}},     {8, 4, {"D", "DSD"}, 12},
    {9, 5, {"DD", "DD", {1, 2}}},     {10, 5, {"SsS", "SSS", {1, 2}}},
    {11, 5, {"DD", "dDd"}},           {12, 6, {"sDs", "DD", {1, 2}, 2}},
    {13, 6, {"DD", "DSD"}, -10},      {14, 6, {"SDS", "SdS", {1, 2}}},
    {15, 7, {"DD", "SDDS", {2, 1}}},  {16, 7, {"SSS", "SSSSS"}},
    {17, 7, {"dDd", "dDDd"}},         {18, 8, {"DD", "DDD", {2, 1}, 2}, 8},
    {19, 8, {"DsD", "DsD", {1, 2}}},  {20, 8, {"SDS", "DSSD"}},
    {21, 9, {"SSSS", "SsDsS"}},       {22, 9, {"DSD", "dSDSd"}},
    {23, 9, {"DDD", "DDD", {1, 2}}},  {24, 10, {"sDDs", "SDDS"}, -6},
    {25, 10, {"DdD", "DdDD"}},        {26, 10, {"SDS", "DSDSD"}},
    {27, 11, {"DSD", "SDS", {1, 3}}}, {28, 11, {"DssD", "DSSD"}},
    {29, 11, {"DDD", "SDsDS"}},       {30, 12, {"SDDS", "DdD", {1, 2}}},
    {31, 12, {"DSD", "DSDSD"}},       {32, 12, {"DDD", "DDDD"}},
    {33, 13, {"DSSD", "SDSDS"}},      {35, 14, {"DDD", "DsDsD"}},
}};

constexpr std::array<Design, EpicLevelCount> EpicDesigns{{
    {20, 12, {"DD", "DDDD", {2, 1}}},
    {22, 13, {"SSSS", "SSSSSS"}},
    {24, 14, {"dDd", "DDDD"}},
    {26, 15, {"DsD", "DDD", {1, 2}}, 6},
    {28, 16, {"SDDS", "sDSDs"}},
    {30, 17, {"DDD", "DSD", {1, 3}}},
    {32, 18, {"DSSD", "DddD"}},
    {34, 19, {"DdD", "DSDSD"}},
    {37, 20, {"SDDS", "DSDSD"}},
    {40, 22, {"DDD", "DDDDD"}},
}};

/// How common each arrow is, and the hard level that brings it in.
constexpr std::array<std::pair<float, int>, 6> Arrows{{{4, 1}, {1.2f, 8}, {4, 2}, {4, 1}, {2.2f, 5}, {1.8f, 6}}};

// Each leg is widened by 1 on all sides, so one from (0, 0) to (0, 10) covers x from -1 to 1 and z
// from -1 to 11. An empty road passes over nothing.
bool PassesOver(const std::vector<Vec2>& road, Vec2 place) {
    for (std::size_t i = 1; i < road.size(); ++i) {
        const Rect leg{glm::min(road[i - 1], road[i]) - 1.0f, glm::max(road[i - 1], road[i]) + 1.0f};
        if (leg.Contains(place)) return true;
    }
    return false;
}

std::vector<SplineData> PlaceCars(const StreetGrid& grid, Vec2 reach, const PuzzleWish& wish, RandomStream& dice) {
    const std::vector<StreetGrid::Course> starts = grid.Starts();
    std::vector<PuzzlePiece> pieces;
    std::vector<SplineData> paths;
    for (const StreetGrid::Course& start : starts) {
        for (int arrow = 0; arrow < CountOf<TE_Directions>(); ++arrow) {
            const std::vector<Vec2> road = grid.RoadOf(start, TE_Directions(arrow), reach);
            PuzzlePiece piece{.Ways = {{}}, .Kind = arrow};
            // Bit i stands for starts[i]. Starts at the car's own place go into Body, and others
            // that its road runs over go into its single way.
            for (std::size_t i = 0; i < starts.size(); ++i) {
                (starts[i].At == start.At ? piece.Body : piece.Ways[0]).set(i, PassesOver(road, starts[i].At));
            }
            // Skipping before both lists grow keeps pieces and paths in step, so an index from
            // SearchPuzzle finds its road in paths.
            if (road.empty()) continue;
            pieces.push_back(piece);
            SplineData& path = paths.emplace_back(SplineData{.Direction = TE_Directions(arrow), .IsRoad = true});
            for (Vec2 corner : road) path.SplinePoint.emplace_back(corner.x, 0, corner.y);
        }
    }
    std::vector<SplineData> chosen;
    for (int index : SearchPuzzle(pieces, wish, dice)) chosen.push_back(paths[index]);
    return chosen;
}

}  // namespace

LevelData GenerateEscapeLevel(bool epic, int number) {
    // A number outside the table throws std::out_of_range, 0 included, since -1 becomes a huge
    // unsigned index.
    const Design& design = epic ? EpicDesigns.at(number - 1) : HardDesigns.at(number - 1);
    const StreetGrid grid(design.Streets);
    constexpr float LeastHalfWidth = 11;
    const Vec2 size = grid.HalfSize();
    // A turned board needs a larger frame. At a Turn of 12 the factor is about 0.15, so a half
    // size of (10, 20) grows to about (12.9, 21.5), and -12 gives the same.
    const Vec2 turned = size + Vec2{size.y, size.x} * std::abs(std::sin(glm::radians(design.Turn))) * 0.7f;
    const Framing view = Framing::Of(glm::max(turned, LeastHalfWidth), TE_Board::CameraPitch, TE_Board::FieldOfView);

    PuzzleWish wish{design.Cars, design.Depth};
    // The shares keep the order of TE_Directions, which the pieces' Kind follows too. Hard level 5
    // gets 4, 0, 4, 4, 2.2 and 0.
    for (const auto& [share, firstLevel] : Arrows) wish.KindShares.push_back(epic || number >= firstLevel ? share : 0);
    // Epic seeds follow the hard ones: hard level 30 uses 30 and epic level 1 uses 31, so no two
    // levels share a seed.
    RandomStream dice(number + (epic ? HardLevelCount : 0));

    LevelData level{.CameraPosition = view.CameraPosition,
                    .LevelRotation = {0, design.Turn, 0},
                    .LevelEndHammerJokerReward = epic || number % 5 == 0,
                    .LevelEndHintJokerReward = epic ? 2 : number > 4 && number % 2 == 0,
                    .LevelCarType = TE_CarTypes((number + (epic ? 1 : -1)) % CountOf<TE_CarTypes>()),
                    .SplinePointList = grid.Streets()};
    level.IsEpic = epic;
    level.Mode = epic ? ChallengeLevelModes::EPIC : ModeOf(number);
    const Vec2 reach = view.Reach + turned - size;
    std::ranges::copy(PlaceCars(grid, reach, wish, dice), std::back_inserter(level.SplinePointList));
    CalculateLevelDataCarCount(level, epic ? 1 : number <= 20 ? 3 : 2);
    return level;
}

}  // namespace tolltown
