#pragma once

#include <vector>

#include "engine/storage/content.h"
#include "traffic/vehicles/car_types.h"

namespace tolltown {

/// What a shop pack or a calendar day gives, money aside.
struct Reward {
    struct Vehicles {
        CarTypes Kind = CarTypes::CAR;
        int Level = 0;  ///< From 0.
        int Count = 1;
        float After = 0;  ///< Seconds until the first drops onto the road,
        float Every = 0;  ///< and between one and the next.
    };

    int AutoClickSeconds = 0;
    int DoubleGatesSeconds = 0;
    int IncomeSeconds = 0;
    int RoadTickets = 0;
    int AddCarTickets = 0;
    int MergeTickets = 0;
    int IncomeTickets = 0;
    int BuildingTickets = 0;
    int Coupons = 0;
    std::vector<Vehicles> Fleet;

    static Reward Read(const Content& content);

    /// Gives nothing at all.
    bool IsEmpty() const;

    /// All of it is the player's, and saved, at once; only the vehicles' entrance waits, `delay` seconds longer than
    /// authored. Coupons fly in from the pixel `from`.
    void Grant(Vec3 from, float delay = 0) const;
};

/// Adds a vehicle to the played state's and saves that. It drops onto the road after `delay` seconds.
void GiveVehicle(CarTypes kind, int level, float delay = 0);

}  // namespace tolltown
