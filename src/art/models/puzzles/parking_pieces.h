// The pieces of the parking-jam puzzle. Each faces +z and stands on y = 0; a car park cell is 1.8 across.
#pragma once

#include "engine/render/mesh.h"
#include "engine/spline/spline_mesh.h"

namespace tolltown::Models {

inline constexpr int ParkingCarCount = 15;
inline constexpr int ParkingObstacleCount = 7;
inline constexpr int ParkingSceneryCount = 70;
inline constexpr int ParkingThemeCount = 6;

/// In the order of the level format's car types; `length` is that of the collider that it fills.
MeshRef ParkingCar(int model, float length);
Color ParkingCarColor(int model);

/// In the order of the level format's obstacle types. The bollard's post is apart, since it sinks.
MeshRef ParkingObstacle(int model);
MeshRef BollardPost();
MeshRef BollardLamp(bool open);

/// In the order of the level format's scenery types; `theme` tints the grounds and the buildings.
MeshRef ParkingScenery(int type, int theme);

/// The booth and posts of the exit, and one of its arms, which turns about its end, reaching along +x.
MeshRef ExitBooth();
MeshRef ExitArm(float length);

/// Where a car park aisle meets the ring road.
MeshRef RoadJoint();

/// A walker, about 1.5 tall, in one of a few outfits.
MeshRef Pedestrian(int outfit);

/// The decoration of the car park's upper-left corner (`corner` 0) or lower-right one (1).
MeshRef ThemeCorner(int theme, int corner);
Color ThemeGround(int theme);

/// The strips of the ring road, with `dashes` dashes along it, and of a footpath.
std::vector<SplineChannel> RingRoadChannels(float length, int dashes);
std::vector<SplineChannel> FootpathChannels();

/// A small car park with its ring road, for the mode's offer.
MeshRef ParkingDiorama();

}  // namespace tolltown::Models
