#pragma once

namespace tolltown::Layers {

/// The game's object layers. Which of them meet is set where the scene is built.
enum : int {
    Default,
    Vehicle,        ///< A vehicle's body.
    VehicleSensor,  ///< The trigger ahead of a vehicle.
    RoadSignal,     ///< What a sensor reacts to: tolls, lights and road events.
    RoadArea,       ///< What reacts to vehicle bodies: spawn areas and junctions.
    DrawableRoad,
    CityArea,
    Building,
    FixItGame,
    Printer,
    Challenge,
    ChallengeCar,
    ChallengeObstacle,
    ChallengeTrigger,
};

}  // namespace tolltown::Layers
