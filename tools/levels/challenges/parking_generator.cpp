// The parking-jam levels that ship with the game. Each car park's size, obstacles, bollards and footpaths are set by
// hand in the tables below; the cars are found by a seeded search, so a number always gives the same level.

#include "challenges/parking_jam/pj_level.h"
#include "levels/challenges/finishing.h"
#include "levels/challenges/generators.h"
#include "levels/challenges/parking_plan.h"
#include "levels/challenges/puzzle_search.h"

namespace tolltown {
namespace {

using namespace PJ_Board;

// One row of the design tables. GenerateParkingLevel reads it; the search must reach Cars exactly,
// while Depth and LongShare are only goals that it comes as near to as it can.
struct ParkDesign {
    int Cars;
    // The rounds it should take to empty the park when every car that is free leaves at once.
    // FlawsOf charges for each round too many or too few.
    int Depth;
    glm::ivec2 Size;  ///< Columns and rows of cells.
    int Obstacles = 0;
    int Bollards = 0;
    int Footpaths = 0;
    float LongShare = 0;  ///< Of vans, which take three cells.
};

// Row number - 1 belongs to hard level `number`. Columns times rows must not exceed the 192 bits
// of Places, since set() and test() throw beyond them; the largest park here has 7 * 11 = 77
// cells.
constexpr std::array<ParkDesign, HardLevelCount> HardParks{{
    {3, 2, {3, 4}},
    {4, 2, {3, 5}},
    {5, 3, {4, 5}},
    {6, 3, {4, 5}, 1},
    {7, 3, {4, 6}, 1},
    {8, 4, {5, 6}, 1, 0, 0, 0.5f},
    {9, 4, {5, 6}, 2, 0, 0, 0.5f},
    {10, 4, {5, 7}, 1, 0, 1, 0.5f},
    {11, 5, {5, 7}, 2, 0, 1, 0.5f},
    {12, 5, {5, 8}, 2, 0, 1, 0.6f},
    {12, 5, {6, 7}, 2, 0, 0, 0.6f},
    {13, 5, {6, 8}, 1, 1, 0, 0.6f},
    {14, 6, {6, 8}, 2, 1, 1, 0.6f},
    {14, 6, {6, 8}, 3, 0, 1, 0.6f},
    {15, 6, {6, 9}, 2, 1, 1, 0.7f},
    {16, 6, {6, 9}, 2, 1, 2, 0.7f},
    {16, 7, {6, 9}, 3, 1, 1, 0.7f},
    {17, 7, {7, 9}, 2, 2, 1, 0.7f},
    {18, 7, {7, 9}, 3, 1, 1, 0.8f},
    {18, 7, {7, 10}, 2, 1, 2, 0.8f},
    {19, 8, {7, 10}, 3, 1, 1, 0.8f},
    {20, 8, {7, 10}, 3, 2, 1, 0.8f},
    {20, 8, {7, 10}, 4, 1, 2, 0.8f},
    {21, 8, {7, 11}, 3, 2, 1, 0.9f},
    {22, 9, {7, 11}, 3, 1, 2, 0.9f},
    {22, 9, {7, 11}, 4, 2, 1, 0.9f},
    {23, 9, {7, 11}, 3, 2, 2, 0.9f},
    {24, 9, {7, 11}, 4, 2, 1, 1},
    {24, 10, {7, 11}, 4, 2, 2, 1},
    {25, 10, {7, 11}, 4, 2, 2, 1},
}};

// Read like HardParks, by number - 1. The largest park has 8 * 12 = 96 cells, still within Places.
constexpr std::array<ParkDesign, EpicLevelCount> EpicParks{{
    {18, 8, {7, 10}, 2, 1, 1, 1},
    {20, 8, {7, 10}, 3, 1, 1, 1},
    {21, 9, {7, 11}, 3, 2, 1, 1},
    {22, 9, {7, 11}, 2, 2, 2, 1},
    {23, 9, {7, 11}, 3, 2, 2, 1},
    {24, 10, {7, 11}, 4, 2, 1, 1},
    {25, 10, {7, 11}, 4, 2, 2, 1},
    {26, 10, {8, 12}, 4, 2, 1, 1},
    {27, 11, {8, 12}, 4, 2, 2, 1},
    {28, 12, {8, 12}, 5, 2, 2, 1},
}};

/// The kinds of pieces: a car up or across, a van up or across.
enum Kind { CarUp, CarAcross, VanUp, VanAcross };

// Each type here must take two cells by CellsOf: BuildParkingLevel centres a car by that length
// and knows nothing of the Kind that the search placed.
constexpr std::array ShortCars{PJ_CarTypes::DriftBlue, PJ_CarTypes::DriftYellow, PJ_CarTypes::DriftOrange,
                               PJ_CarTypes::DriftGray, PJ_CarTypes::DirftRed,    PJ_CarTypes::DriftGreen,
                               PJ_CarTypes::Gz1_Green, PJ_CarTypes::Gz1_Blue,    PJ_CarTypes::WXL_Car1,
                               PJ_CarTypes::WXL_Car2,  PJ_CarTypes::WXL_Car3,    PJ_CarTypes::WXL_Car4};
// These must take three cells by CellsOf, for the same reason.
constexpr std::array LongCars{PJ_CarTypes::Vz31_Yellow, PJ_CarTypes::WXL_Car5, PJ_CarTypes::WXL_Car6};

// MoveableBarrier is not in this list, because GenerateParkingLevel puts it down for the Bollards
// of a design.
constexpr std::array StandingObstacles{PJ_ObstacleTypes::Huni,        PJ_ObstacleTypes::Barrier,
                                       PJ_ObstacleTypes::TrashBin1,   PJ_ObstacleTypes::TrashBin2,
                                       PJ_ObstacleTypes::FireHydrant, PJ_ObstacleTypes::FlowerPot};

using Footpath = ParkPlan::Footpath;

// The grid of one car park, centred on the world's origin, with columns along x and rows along z.
// The generator uses it to list the places for cars, and BuildParkingLevel to turn cells into
// positions, so both agree on where a cell lies.
class Park {
public:
    explicit Park(glm::ivec2 size) : _size(size) {}

    // Row by row: in a park six columns wide, cell (2, 3) is 3 * 6 + 2 = 20. The cell must lie
    // inside, as (6, 0) would give 6, the index of (0, 1); test with Contains first.
    int Index(glm::ivec2 cell) const { return cell.y * _size.x + cell.x; }
    bool Contains(glm::ivec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    Vec2 Half() const { return Vec2(_size) * Cell / 2.0f; }
    // Takes fractions of a cell, so that a car over an even number of cells can be centred on the
    // line between two of them.
    Vec3 CenterOf(Vec2 cell) const { return {(cell.x + 0.5f) * Cell - Half().x, 0, (cell.y + 0.5f) * Cell - Half().y}; }

    /// Every place for a piece of that kind that is clear of `walls`; its ways stop short of `closed`.
    std::vector<PuzzlePiece> Pieces(Kind kind, const Places& walls, const std::vector<Footpath>& paths,
                                    std::vector<std::pair<glm::ivec2, Kind>>& placed) const {
        const bool up = kind == CarUp || kind == VanUp;
        const int length = kind == VanUp || kind == VanAcross ? 3 : 2;
        const glm::ivec2 step = up ? glm::ivec2{0, 1} : glm::ivec2{1, 0};
        std::vector<PuzzlePiece> pieces;
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                const glm::ivec2 first{x, y};
                // The first cell is inside and the piece is straight, so its last cell alone
                // decides whether it fits. With six rows a van up can start in rows 0 to 3.
                if (!Contains(first + step * (length - 1))) continue;
                PuzzlePiece piece{.Kind = kind};
                for (int i = 0; i < length; ++i) piece.Body.set(Index(first + step * i));
                if ((piece.Body & walls).any()) continue;
                // Each piece can leave by either end: -1 goes down or left, 1 goes up or right.
                for (int way : {-1, 1}) {
                    Places cells;
                    bool open = true;
                    // Starts at the first cell beyond the piece and runs to the edge. With six
                    // rows, a car up on rows 1 and 2 needs rows 3, 4 and 5 empty to leave at the
                    // top, and row 0 at the bottom. A piece that already touches the edge gets an
                    // empty set there, and can leave at once.
                    glm::ivec2 cell = way > 0 ? first + step * length : first - step;
                    for (; Contains(cell); cell += step * way) {
                        // A wall never goes away during the search, so it shuts the whole way for
                        // good instead of counting as one more place to be emptied.
                        if (walls.test(Index(cell))) open = false;
                        cells.set(Index(cell));
                    }
                    // The numbers are those of Footpath::Side: a car up leaves by 0 or 2, a car
                    // across by 1 or 3.
                    const int side = up ? (way > 0 ? 0 : 2) : (way > 0 ? 1 : 3);
                    for (const Footpath& path : paths) {
                        const int across = up ? x : y;
                        // A footpath shuts the lines from From to To, both included: columns for a
                        // car that goes up or down, rows for one that goes across.
                        if (path.Side == side && across >= path.From && across <= path.To) open = false;
                    }
                    if (open) piece.Ways.push_back(cells);
                }
                // Without a way the piece could never leave, and RoundsOf would refuse every
                // arrangement that holds it.
                if (piece.Ways.empty()) continue;
                pieces.push_back(piece);
                // Grows in step with `pieces`. The caller joins the lists of all kinds in the same
                // order, so an index that SearchPuzzle returns also finds the cell and kind here.
                placed.emplace_back(first, kind);
            }
        }
        return pieces;
    }

private:
    glm::ivec2 _size;
};

std::vector<Vec3> RingRoad(Vec2 half) {
    const float x = half.x + RoadInset, z = half.y + RoadInset;
    constexpr float ExitDrop = 1.9f;  // Below the car park, where the exit leaves the ring.
    constexpr float ExitReach = 40;
    const float exitZ = -half.y - ExitDrop;
    // Starts at the lower left, runs up the left side, along the top, down the right side and back
    // along the bottom, then turns off to the left by the exit. Solve finds the ring's inner edges
    // from points 1, 3, 6 and 9, so a point added or removed before those must be matched there.
    const std::vector<Vec2> corners{{-x, -half.y - 0.2f},
                                    {-x, half.y},
                                    {-x, z},
                                    {-half.x, z},
                                    {half.x, z},
                                    {x, z},
                                    {x, -half.y},
                                    {x, -z},
                                    {half.x, -z},
                                    {0, -z},
                                    {-half.x, -z},
                                    {-x, -z},
                                    {-x, exitZ},
                                    {-x - 3.5f, exitZ},
                                    {-x - ExitReach, exitZ}};
    std::vector<Vec3> points;
    for (Vec2 corner : corners) points.emplace_back(corner.x, 0, corner.y);
    return points;
}

/// Buildings, trees and the like around the ring road, from the theme's own pieces.
std::vector<PJ_EnvironmentTypes> SceneryOf(PJ_ThemeTypes theme) {
    using enum PJ_EnvironmentTypes;
    // A new theme needs a case here, because AddScenery picks from this list for every place it
    // fills.
    switch (theme) {
        case PJ_ThemeTypes::Theme0:
            return {THEME_0_Bank, THEME_0_Building_K, THEME_0_Building_S, THEME_0_PalmTree, Tree_1, Bench, MailBox};
        case PJ_ThemeTypes::Theme1:
            return {THEME_1_Bank, THEME_1_Building_K, THEME_1_Building_S, Tree_2, FlowerPot, Bench};
        case PJ_ThemeTypes::Theme2:
            return {Build_1_H, Build_2_K, Build_3_B1, Build_4_BANK, Build_5_A, THEME_2_Bank, TavrinBusStop, TrashCan};
        case PJ_ThemeTypes::Theme3:
            return {THEME_3_Bank, THEME_3_Building_K, THEME_3_Building_S, Cow, Chicken, Grass, Tree_1};
        case PJ_ThemeTypes::Theme4:
            return {THEME_4_Bank, THEME_4_Building_K, THEME_4_Building_S, Tree_2, Build_6_F, BigTrash};
        case PJ_ThemeTypes::Theme5:
            return {THEME_6_Pyramid, THEME_6_Village,    THEME_6_PalmTree, THEME_6_DesertPlant,
                    THEME_6_Rock,    THEME_5_GasStation, THEME_6_Ribs};
    }
    return {};
}

PJ_EnvironmentTypes GroundOf(PJ_ThemeTypes theme) {
    using enum PJ_EnvironmentTypes;
    // Indexed by the theme's value, so the entries must follow the order of PJ_ThemeTypes. For a
    // theme past the end, at() throws.
    constexpr std::array Grounds{Theme_0_Ground, Theme_1_Ground, Theme_2_Ground,
                                 Theme_3_Ground, Theme_4_Ground, Theme_6_ParkGround};
    return Grounds.at(static_cast<std::size_t>(theme));
}

void AddScenery(PJ_Level& level, Vec2 half, float cameraHeight, RandomStream& dice) {
    using enum PJ_EnvironmentTypes;
    const auto add = [&](PJ_EnvironmentTypes type, Vec3 at, float yaw = 0, Vec3 scale = Vec3(1)) {
        level.EnvironmentsData.push_back({type, at, {0, yaw, 0}, scale});
    };
    const float x = half.x + RoadInset, z = half.y + RoadInset;
    // Half the width and depth of ground to cover, with 3 to spare on each side. A height of 20
    // gives 6.6 + 3 = 9.6 by 11.6 + 3 = 14.6, and so a ground of 39.2 by 49.2.
    const Vec2 seen = Vec2{cameraHeight * 0.33f, cameraHeight * 0.58f} + 3.0f;
    add(GroundOf(level.ThemeType), {0, 0, 0}, 0, {seen.x * 2 + 20, 1, seen.y * 2 + 20});
    add(Theme_0_ParkGround, {0, 0, 0}, 0, {half.x * 2 + 1.4f, 1, half.y * 2 + 1.4f});
    // Lines go between columns and not along the edges: six columns get five lines. The 0.1 keeps
    // a rounding error from adding one on the far edge.
    for (int column = 1; column * Cell < half.x * 2 - 0.1f; ++column)
        add(ParkLine, {column * Cell - half.x, 0, 0}, 0, {1, 1, half.y * 2});
    for (int row = 1; row * Cell < half.y * 2 - 0.1f; ++row)
        add(ParkLine, {0, 0, row * Cell - half.y}, 90, {1, 1, half.x * 2});

    // Along the outside of the ring road, beyond its kerbs, as far as the camera sees.
    const std::vector<PJ_EnvironmentTypes> kinds = SceneryOf(level.ThemeType);
    const float outside = 4.4f;  // Beyond the outer kerb, by half a building.
    for (float along = -seen.y; along <= seen.y; along += 3.4f) {
        for (float side : {-1.0f, 1.0f}) {
            const float reach = x + outside + dice.Range(0.0f, 1.5f);
            // Wide car parks push the ring road outwards; what would then stand more than 2 past
            // the covered ground is left out.
            if (reach > seen.x + 2) continue;
            // The 1.9 is ExitDrop in RingRoad. The two must change together, or the gap in the
            // scenery no longer lies around the exit.
            if (side < 0 && std::abs(along - (-half.y - 1.9f)) < 3) continue;  // The road out.
            add(dice.Pick(kinds), {side * reach, 0, along}, side > 0 ? -90 : 90);
        }
    }
    for (float across = -x; across <= x; across += 3.6f) {
        add(dice.Pick(kinds), {across, 0, z + outside + dice.Range(0.0f, 1.5f)}, 180);
        add(dice.Pick(kinds), {across, 0, -z - outside - dice.Range(0.0f, 1.5f)}, 0);
    }
    // On the bottom road, past the last place where a car can join it.
    add(ExitSystem, {-half.x - 1.25f, 0, -z}, 90);
}

/// Whether every obstacle, bollard and footpath stands in the way of some car, so that none is there for nothing.
bool EveryHazardMatters(const std::vector<std::pair<glm::ivec2, Kind>>& cars,
                        const std::vector<std::pair<glm::ivec2, PJ_ObstacleTypes>>& obstacles,
                        const std::vector<Footpath>& footpaths) {
    // A car that drives along an obstacle's column or row can't cover the obstacle's cell, so the
    // obstacle lies on one side of it and shuts one of its two ways. Sharing the line is therefore
    // test enough.
    const auto inLine = [&](bool up, int line) {
        return std::ranges::any_of(cars, [&](const auto& car) {
            const bool carUp = car.second == CarUp || car.second == VanUp;
            return carUp == up && (up ? car.first.x : car.first.y) == line;
        });
    };
    const bool obstaclesMatter = std::ranges::all_of(obstacles, [&](const auto& obstacle) {
        // An obstacle at (2, 3) needs a car up in column 2 or a car across in row 3.
        return inLine(true, obstacle.first.x) || inLine(false, obstacle.first.y);
    });
    const bool footpathsMatter = std::ranges::all_of(footpaths, [&](const Footpath& path) {
        // One car on one of the lines is enough; the footpath may be wider than the cars that it
        // stops.
        for (int line = path.From; line <= path.To; ++line) {
            if (inLine(path.Side % 2 == 0, line)) return true;
        }
        return false;
    });
    // With no obstacles or footpaths both are true, so the plain early parks pass at the first
    // attempt.
    return obstaclesMatter && footpathsMatter;
}

}  // namespace

PJ_Level BuildParkingLevel(const ParkPlan& plan, bool epic, int number, RandomStream& dice) {
    const Park park(plan.Size);
    const Vec2 half = park.Half();
    // The themes take turns by number: hard level 1 has the first and epic level 1 the fourth.
    PJ_Level level{.ThemeType = PJ_ThemeTypes((number - 1 + (epic ? 3 : 0)) % CountOf<PJ_ThemeTypes>()),
                   .AddMoveCount = epic           ? 2
                                   : number <= 10 ? 3
                                                  : 2};
    level.IsEpic = epic;
    level.Mode = epic ? ChallengeLevelModes::EPIC : ModeOf(number);
    for (const ParkPlan::Car& car : plan.Cars) {
        const bool up = car.Look == PJ_LookDirections::Up || car.Look == PJ_LookDirections::Down;
        const int length = CellsOf(car.Type);
        // Cell is the lowest or leftmost cell whichever way the car faces, so half of the
        // remaining length leads to the middle. A van up at (2, 1) gives (2, 2), and a short car
        // across at (2, 1) gives (2.5, 1).
        const Vec2 middle = Vec2(car.Cell) + (up ? Vec2{0, length - 1} : Vec2{length - 1, 0}) / 2.0f;
        level.CarsData.push_back({car.Type, car.Look, park.CenterOf(middle)});
    }
    for (const ParkPlan::Obstacle& obstacle : plan.Obstacles) {
        // The quarter turn is stored both as a look and as a yaw. Solve turns the obstacle's box
        // by the yaw, so the two must agree.
        level.ObstaclesData.push_back({obstacle.Type,
                                       obstacle.Across ? PJ_LookDirections::Right : PJ_LookDirections::Up,
                                       park.CenterOf(Vec2(obstacle.Cell)),
                                       {0, obstacle.Across ? 90.0f : 0, 0},
                                       Vec3(1)});
    }
    for (const Footpath& path : plan.Footpaths) {
        const bool along = path.Side % 2 == 0;
        // Top and right lie on the positive side, bottom and left on the negative, FootpathInset
        // beyond the edge of the cells.
        const float edge = (path.Side == 0 || path.Side == 1 ? 1 : -1) * ((along ? half.y : half.x) + FootpathInset);
        // The walker turns with its whole body over the end columns, and never over the next.
        constexpr float EndInset = 0.45f;
        const float start = along ? half.x : half.y;
        // To is included, hence the + 1. Solve lets the walker reach 0.4 past each end, so with
        // EndInset at 0.45 its band ends 0.05 short of the next column or row, and a car there can
        // still leave.
        const float from = path.From * Cell - start + EndInset, to = (path.To + 1) * Cell - start - EndInset;
        level.PedestrianSplinesData.push_back({along ? std::vector<Vec3>{{from, 0, edge}, {to, 0, edge}}
                                                     : std::vector<Vec3>{{edge, 0, from}, {edge, 0, to}}});
    }
    level.RoadSplinesData.push_back({RingRoad(half), ToInt(2 * (half.x + half.y))});

    constexpr float SideRoom = 3.2f;  // The kerb beyond the ring road, and the corners' decorations.
    constexpr float UiShare = 0.72f;  // Of the screen's height that the bars leave.
    // The greatest of what the width needs, what the depth needs and 20. At 20 there is room for
    // 20 * 0.3248 = 6.496 to each side and 20 * 0.5774 * 0.72 = 8.31 up and down; a larger park
    // raises the camera.
    const float height = std::max(
        {(half.x + RoadInset + SideRoom) / 0.3248f, (half.y + RoadInset + SideRoom) / (0.5774f * UiShare), 20.0f});
    level.CameraPosition = {0, std::round(height * 10) / 10, 0};
    AddScenery(level, half, height, dice);
    // Comes after the cars and AddMoveCount are in place. The importer calls it again once it has
    // changed AddMoveCount.
    level.SetMoveCount();
    return level;
}

// Draws hazards, searches for cars between them and tries again with another seed while some
// hazard does nothing. Numbers start at 1, and at() throws for one beyond the tables. When
// SearchPuzzle finds too little room, its exception ends the whole run rather than the attempt.
PJ_Level GenerateParkingLevel(bool epic, int number) {
    constexpr int Tries = 40;
    const ParkDesign& design = epic ? EpicParks.at(number - 1) : HardParks.at(number - 1);
    const Park park(design.Size);
    for (int attempt = 0;; ++attempt) {
        // Hard level 1 starts from 1001 and tries 1098 next. Everything below draws from these
        // dice in turn, so one draw added, removed or moved changes the levels that ship.
        RandomStream dice(1000 + number + (epic ? HardLevelCount : 0) + attempt * 97);

        // Obstacles and bollards stand away from the edges, where they would shut most ways.
        Places walls;
        std::vector<std::pair<glm::ivec2, PJ_ObstacleTypes>> obstacles;
        for (int i = 0; i < design.Obstacles + design.Bollards; ++i) {
            glm::ivec2 cell;
            // Draws again until the cell is free, so a design may not ask for more obstacles and
            // bollards than the park has inner cells, or this would never end. A park of 4 by 5
            // has 2 * 3 = 6.
            do {
                cell = {dice.Range(1, design.Size.x - 1), dice.Range(1, design.Size.y - 1)};
            } while (walls.test(park.Index(cell)));
            walls.set(park.Index(cell));
            // The first draws become obstacles and the remaining ones bollards. To the search both
            // are walls that stay.
            obstacles.emplace_back(
                cell, i < design.Obstacles ? dice.Pick(StandingObstacles) : PJ_ObstacleTypes::MoveableBarrier);
        }
        std::vector<Footpath> footpaths;
        for (int i = 0; i < design.Footpaths; ++i) {
            // A second footpath comes out opposite the first: level 8 has side 0, and level 15
            // would put a pair on 3 and 1. A third would fall on the first one's side again.
            const int side = (i * 2 + number) % 4;
            const int length = side % 2 == 0 ? design.Size.x : design.Size.y;
            const int from = dice.Range(0, length - 2);
            // Covers three or four columns or rows. With a length of 6, `from` is 0 to 3; from 3
            // the end would be 5 or 6, and is held to 5.
            footpaths.push_back({side, from, std::min(from + 1 + dice.Range(1, 3), length - 1)});
        }

        std::vector<PuzzlePiece> pieces;
        std::vector<std::pair<glm::ivec2, Kind>> placed;
        for (Kind kind : {CarUp, CarAcross, VanUp, VanAcross})
            std::ranges::move(park.Pieces(kind, walls, footpaths, placed), std::back_inserter(pieces));
        // A LongShare of 0.8 gives 0.28 for each kind of van and 0.72 for each kind of car, so of
        // 20 pieces about 5.6 are vans. At 0 the search skips vans altogether. The shares below
        // stand in the order of Kind.
        const float vans = design.LongShare * 0.35f;
        const PuzzleWish wish{design.Cars, design.Depth, {1 - vans, 1 - vans, vans, vans}};
        const std::vector<int> chosen = SearchPuzzle(pieces, wish, dice);
        std::vector<std::pair<glm::ivec2, Kind>> cars;
        for (int index : chosen) cars.push_back(placed[index]);
        // The last attempt is taken even with an idle hazard, so that the loop ends.
        if (attempt + 1 < Tries && !EveryHazardMatters(cars, obstacles, footpaths)) continue;

        ParkPlan plan{.Size = design.Size, .Footpaths = footpaths};
        for (const auto& [first, kind] : cars) {
            const bool up = kind == CarUp || kind == VanUp;
            const PJ_CarTypes type = kind == VanUp || kind == VanAcross ? dice.Pick(LongCars) : dice.Pick(ShortCars);
            // Only the look changes. The cells stay the same, and the search has counted the ways
            // at both ends.
            const bool flip = dice.Range(0, 2) == 1;
            const auto look = up ? (flip ? PJ_LookDirections::Down : PJ_LookDirections::Up)
                                 : (flip ? PJ_LookDirections::Left : PJ_LookDirections::Right);
            plan.Cars.push_back({first, type, look});
        }
        for (const auto& [cell, type] : obstacles) plan.Obstacles.push_back({cell, type, dice.Range(0, 2) == 1});
        // The scenery goes on with the same dice, so it too depends on every draw made before.
        return BuildParkingLevel(plan, epic, number, dice);
    }
}

}  // namespace tolltown
