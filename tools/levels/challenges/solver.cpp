#include "levels/challenges/solver.h"

#include <numeric>

#include "challenges/traffic_escape/te_car.h"

namespace tolltown {
namespace {

/// Whether a box that moves along a direction meets one of the cars still there, within a distance.
using Sweeper = TE_RoadChecker::Sweeper;

/// `wayOut` gives the direction in which a car can leave now, or none.
Solution Clear(const std::vector<Solid>& cars, int moveCount,
               const std::function<std::optional<Vec3>(int car, const Sweeper&)>& wayOut) {
    if (cars.empty()) throw std::runtime_error("it has no cars");
    if (std::ssize(cars) > moveCount)
        throw std::runtime_error(fmt::format("it has {} cars but only {} moves", cars.size(), moveCount));

    std::vector<int> standing(cars.size());
    std::iota(standing.begin(), standing.end(), 1);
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
                solution.Moves.push_back({car, *direction});
            } else {
                blocked.push_back(car);
            }
        }
        if (blocked == standing)
            throw std::runtime_error(fmt::format("cars {} can never leave", fmt::join(blocked, ", ")));
        standing = std::move(blocked);
    }
    return solution;
}

}  // namespace

Solution Solve(const LevelData& level) {
    std::vector<std::vector<Vec3>> roads;
    std::vector<Solid> cars;
    for (const SplineData& path : level.SplinePointList) {
        if (!path.IsRoad) continue;
        std::vector<Vec3>& road = roads.emplace_back();
        for (Vec3 point : path.SplinePoint) road.push_back(Euler(level.LevelRotation) * point);
        const Vec3 half = TE_Board::CarSize / 2.0f;
        cars.push_back({{road[0] + AxisY * half.y, half, LookRotation(road[1] - road[0])}});
    }
    return Clear(cars, level.MoveCount, [&](int car, const Sweeper& meetsCar) {
        return TE_RoadChecker::IsRoadFree(roads[car], meetsCar) ? std::optional(Vec3{}) : std::nullopt;
    });
}

}  // namespace tolltown
