// A car park laid out on its grid of cells, as the generator finds it or a designer draws it, and the level it makes.
#pragma once

#include "challenges/parking_jam/pj_level.h"
#include "engine/platform/random.h"

namespace tolltown {

/// Cells are counted (column, row) from the bottom left.
struct ParkPlan {
    struct Car {
        glm::ivec2 Cell;  ///< Its lowest, or leftmost, cell.
        PJ_CarTypes Type{};
        PJ_LookDirections Look{};
    };
    struct Obstacle {
        glm::ivec2 Cell;
        PJ_ObstacleTypes Type{};
        bool Across = false;  ///< Turned a quarter.
    };
    /// A footpath along one side of the car park, over some columns or rows.
    struct Footpath {
        int Side = 0;  ///< 0 top, 1 right, 2 bottom, 3 left.
        int From = 0;
        int To = 0;
    };

    glm::ivec2 Size{0};
    std::vector<Car> Cars;
    std::vector<Obstacle> Obstacles;
    std::vector<Footpath> Footpaths;
};

/// Adds the ring road, the ground, the scenery of the level's theme and the camera. `dice` places the scenery.
PJ_Level BuildParkingLevel(const ParkPlan& plan, bool epic, int number, RandomStream& dice);

}  // namespace tolltown
