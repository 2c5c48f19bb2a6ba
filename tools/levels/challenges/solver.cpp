/*
 * Proves that a level of either mode can be cleared, and gives the moves that do it. Each Solve
 * first builds boxes for the cars and checks how they stand, then passes Clear a function that
 * tells whether one car can leave now. Clear asks it about all remaining cars, round after round,
 * until none is left. A level that fails is reported by a std::runtime_error that says why.
 */
#include "levels/challenges/solver.h"

#include <numeric>

#include "challenges/parking_jam/pj_car.h"
#include "challenges/traffic_escape/te_car.h"

namespace tolltown {
namespace {

/// Whether a box that moves along a direction meets one of the cars still there, within a distance.
using Sweeper = TE_RoadChecker::Sweeper;

/// `wayOut` gives the direction in which a car can leave now, or none.
Solution Clear(const std::vector<Solid>& cars, int moveCount,
               const std::function<std::optional<Vec3>(int car, const Sweeper&)>& wayOut) {
    if (cars.empty()) throw std::runtime_error("it has no cars");
    // Every car takes one move, so fewer moves than cars can never be enough.
    if (std::ssize(cars) > moveCount)
        throw std::runtime_error(fmt::format("it has {} cars but only {} moves", cars.size(), moveCount));

    // Holds car numbers from 1, as messages show them; hence the car - 1 wherever a list is
    // indexed.
    std::vector<int> standing(cars.size());
    std::iota(standing.begin(), standing.end(), 1);
    // Looks at `standing` by reference, so cars that left in earlier rounds no longer block.
    const Sweeper meetsCar = [&](const OrientedBox& box, Vec3 direction, float distance) {
        return std::ranges::any_of(standing, [&](int car) {
            const std::optional<Impact> impact = Sweep(box, direction, cars[car - 1]);
            return impact && impact->Distance <= distance;
        });
    };

    Solution solution;
    for (; !standing.empty(); ++solution.Rounds) {
        std::vector<int> blocked;
        for (int car : standing) {
            if (const std::optional<Vec3> direction = wayOut(car - 1, meetsCar)) {
                // The car stays in `standing` until the round is over, so it frees others only
                // from the next round on, as in RoundsOf.
                solution.Moves.push_back({car, *direction, solution.Rounds});
            } else {
                blocked.push_back(car);
            }
        }
        // The same list again means that nobody left in this round, and nothing would change in
        // another.
        if (blocked == standing)
            throw std::runtime_error(fmt::format("cars {} can never leave", fmt::join(blocked, ", ")));
        standing = std::move(blocked);
    }
    return solution;
}

/// Whether the level's camera shows a point, on the narrowest window that the game is laid out for.
bool InView(const LevelData& level, Vec3 point) {
    constexpr float Aspect = 9.0f / 16;
    // Turns the point into the camera's own axes, where z is the distance ahead. What is seen then
    // grows with z, and is 9/16 as wide as it is high.
    const Vec3 seen = glm::inverse(Euler(TE_Board::CameraPitch, 0, 0)) * (point - level.CameraPosition);
    const float slope = std::tan(glm::radians(TE_Board::FieldOfView / 2));
    return seen.z > 0 && std::abs(seen.y) <= seen.z * slope && std::abs(seen.x) <= seen.z * slope * Aspect;
}

}  // namespace

void CheckCarPlaces(const LevelData& level) {
    // Closer than this, two cars stand on one tile and look like one.
    constexpr float Apart = TE_Board::LaneWidth / 2;
    std::vector<Vec3> starts;
    for (const SplineData& path : level.SplinePointList) {
        // A road's first point is where its car waits. It is turned with the level, as Solve does,
        // so that the camera test sees the real place.
        if (path.IsRoad && !path.SplinePoint.empty())
            starts.push_back(Euler(level.LevelRotation) * path.SplinePoint[0]);
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (!InView(level, starts[i]))
            throw std::runtime_error(fmt::format("car {} waits off the screen, at ({}, {})", i + 1,
                                                 FormatTrimmed(starts[i].x, 2), FormatTrimmed(starts[i].z, 2)));
        for (std::size_t j = 0; j < i; ++j) {
            if (glm::distance(starts[i], starts[j]) < Apart)
                throw std::runtime_error(
                    fmt::format("cars {} and {} wait on one place, and look like one", j + 1, i + 1));
        }
    }
}

void CheckPathNumbers(const LevelData& level) {
    std::map<int, int> seen;  // Of each Number, the first path that has it.
    const std::vector<SplineData>& paths = level.SplinePointList;
    // Paths that all carry the same Number pass, and so does a single path. Only a mix of shared
    // and distinct numbers is refused.
    const bool allAlike =
        std::ranges::all_of(paths, [&](const SplineData& path) { return path.Number == paths[0].Number; });
    for (int i = 0; i < std::ssize(paths) && !allAlike; ++i) {
        const auto [first, isNew] = seen.emplace(paths[i].Number, i);
        if (!isNew)
            throw std::runtime_error(
                fmt::format("SplinePointList[{}] and [{}] have one Number, {}, though it names a "
                            "path in the authoring window: give each its own",
                            first->second, i, paths[i].Number));
    }
}

Solution Solve(const LevelData& level) {
    CheckCarPlaces(level);
    CheckPathNumbers(level);
    std::vector<std::vector<Vec3>> roads;
    std::vector<Solid> cars;
    for (const SplineData& path : level.SplinePointList) {
        if (!path.IsRoad) continue;
        std::vector<Vec3>& road = roads.emplace_back();
        for (Vec3 point : path.SplinePoint) road.push_back(Euler(level.LevelRotation) * point);
        const Vec3 half = TE_Board::CarSize / 2.0f;
        // Needs two points on each road: the box stands on the first and faces the second. Roads
        // and cars are filled together, so one index serves both.
        cars.push_back({{road[0] + AxisY * half.y, half, LookRotation(road[1] - road[0])}});
    }
    return Clear(cars, level.MoveCount, [&](int car, const Sweeper& meetsCar) {
        // A car here can only follow its road, so the direction is a zero vector that merely says
        // yes.
        return TE_RoadChecker::IsRoadFree(roads[car], meetsCar) ? std::optional(Vec3{}) : std::nullopt;
    });
}

namespace {

// Positions lie on the ground, so the box is raised by half its height.
Solid BoxOf(Vec3 position, Vec3 size, float yaw) {
    return {{position + AxisY * size.y / 2.0f, size / 2.0f, Euler(0, yaw, 0)}};
}

/// The walls that a parking-jam car must not drive through: obstacles, and a band around each footpath.
std::vector<Solid> FixedBlockers(const PJ_Level& level) {
    // Beyond the path: the walker's half width, and a little more across it for its stride.
    constexpr Vec3 FootpathReach{0.4f, 0.8f, 0.4f};
    constexpr float Stride = 0.2f;
    std::vector<Solid> walls;
    for (const PJ_LevelObstaclesData& obstacle : level.ObstaclesData)
        walls.push_back(BoxOf(obstacle.Position, PJ_Board::ObstacleSize(obstacle.Type), obstacle.Rotation.y));
    for (const PJ_PedestrianSplineData& footpath : level.PedestrianSplinesData) {
        for (std::size_t i = 1; i < footpath.Positions.size(); ++i) {
            const Vec3 from{footpath.Positions[i - 1].x, 0, footpath.Positions[i - 1].z};
            const Vec3 to{footpath.Positions[i].x, 0, footpath.Positions[i].z};
            const Vec3 along = glm::abs(to - from) / 2.0f;
            // A footpath along x that is 4 long gets a half size of 2 + 0.4 = 2.4 along it and 0.4
            // + 0.2 = 0.6 across. The stride counts only across the path.
            const Vec3 half = along + FootpathReach + Vec3{along.x > 0 ? 0 : Stride, 0, along.z > 0 ? 0 : Stride};
            walls.push_back({{(from + to) / 2.0f + AxisY * 0.8f, half}});
        }
    }
    return walls;
}

}  // namespace

Solution Solve(const PJ_Level& level) {
    std::vector<Solid> cars;
    for (const PJ_LevelCarData& car : level.CarsData)
        cars.push_back(BoxOf(car.Position, PJ_Board::CarSize(car.CarType) * car.Scale, YawOf(car.LookDirection)));
    const std::vector<Solid> walls = FixedBlockers(level);
    // Within the ring road's inner edges, where its triggers stand; their corners are the road's points 1, 3, 6 and 9.
    const std::vector<Vec3>& ring = level.RingRoad().Positions;
    const float inner = PJ_Board::RoadWidth / 2;
    // Depends on the order of points in RingRoad: 1 lies on the left side, 3 on the top, 6 on the
    // right and 9 on the bottom. Half a road's width inwards from each is the inner edge.
    const Rect inside{{ring[1].x + inner, ring[9].z + inner}, {ring[6].x - inner, ring[3].z - inner}};
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const Bounds extent = cars[i].Extent();
        if (!inside.Contains({extent.Min.x, extent.Min.z}) || !inside.Contains({extent.Max.x, extent.Max.z}))
            throw std::runtime_error(fmt::format("car {} stands on the ring road or beyond it", i + 1));
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // One index runs over the cars and then the walls: with 5 cars, 5 is the first wall.
        for (std::size_t j = 0; j < cars.size() + walls.size(); ++j) {
            if (j != i && Overlap(cars[i], j < cars.size() ? cars[j] : walls[j - cars.size()]))
                throw std::runtime_error(
                    fmt::format("car {} overlaps {}", i + 1,
                                j < cars.size() ? fmt::format("car {}", j + 1) : "an obstacle or a footpath"));
        }
    }
    return Clear(cars, level.MoveCount, [&](int car, const Sweeper& meetsCar) -> std::optional<Vec3> {
        const PJ_WayFinder::Result found =
            PJ_WayFinder::Find(cars[car].Core, FacingOf(level.CarsData[car].LookDirection),
                               [&](const OrientedBox& box, Vec3 direction) -> std::optional<float> {
                                   constexpr float Reach = 200;
                                   float nearest = Infinity;
                                   for (const Solid& wall : walls) {
                                       if (const auto impact = Sweep(box, direction, wall))
                                           nearest = std::min(nearest, impact->Distance);
                                   }
                                   // meetsCar tells only whether a car is hit, not how far off, so
                                   // a hit counts as Reach unless a wall is nearer. With neither,
                                   // the result is none.
                                   if (meetsCar(box, direction, Reach)) nearest = std::min(nearest, Reach);
                                   return nearest < Infinity ? std::optional(nearest) : std::nullopt;
                               });
        // A zero Way means that the finder found no way out.
        return found.Way == Vec3{} ? std::nullopt : std::optional(found.Way);
    });
}

}  // namespace tolltown
