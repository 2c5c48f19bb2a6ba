// A city as its file in assets/cities/ describes it, with everything worked out that the file leaves unsaid: curves,
// joins, heights, crossings and the places of gates. docs/content.md describes the format.
//
// Files speak of the map as the player sees it, [right, up]. Here all is in the city's own space, where the camera
// looks along +x.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/roads/road_shape.h"
#include "engine/storage/content.h"

namespace tolltown {

/// How far a road that begins or ends in a tunnel runs on behind the mouth.
inline constexpr float TunnelRun = 7;
/// No place, size, height or radius in a city or map file is larger than this. The whole map is a few hundred across.
inline constexpr float MapReach = 2000;

/// From a toll gate to its second gate, at the least: further where the views would show the one on the other.
inline constexpr float SecondGateGap = 3.2f;

/// A point of the map, [right, up], in space.
inline Vec3 FromMap(Vec2 point) {
    return {point.y, 0, -point.x};
}

/// What the camera shows of the ground.
struct CityView {
    static constexpr float FieldOfView = 42;
    static constexpr float Pitch = 59;

    Vec3 Center;
    float Width = 0;  ///< Across the middle of a portrait screen.
    float Turn = 0;   ///< Degrees to the right from looking up the map.

    static CityView Read(const Content& view);  ///< [right, up, width, turn]
    Vec3 CameraPosition() const;
    Quat CameraRotation() const { return Euler(Pitch, 90 + Turn, 0); }

    /// Whether `point` is on the screen and clear of the HUD.
    bool Shows(Vec3 point) const;
    /// Where `point` falls on the screen, in units of a screen canvas from the middle, [right, up]; none behind the
    /// camera.
    std::optional<Vec2> OnScreen(Vec3 point) const;
    /// What a window of any shape shows clear of the bars along its top and bottom, in the same units: the camera shows
    /// at least the world behind a screen canvas's design size, and the bars keep to the window's edges.
    static Rect ClearOfBars();
};

/// A place on a lane.
struct LanePlace {
    int Road = 0;  ///< Its index among the city's roads.
    int Lane = 0;
    float Station = 0;
};

struct RoadPlan : RoadShape {
    std::string Name;
    int Id = 0;                     ///< Of a road that the player draws; 0 for one that comes along with another.
    std::optional<LanePlace> From;  ///< The lane from which it forks. Without one it starts in a tunnel.
    std::optional<LanePlace> To;    ///< The lane into which it merges. Without one it ends in a tunnel.
    int ForkRate = 0;               ///< Tenths of the traffic that take the fork.
    float ClearFrom = 0;            ///< Between these stations it is out in the open, and on its own.
    float ClearTo = 0;
    float DrawnFrom = 0;  ///< Between these the player draws it.
    float DrawnTo = 0;
    CityView DrawingView;
    bool HasLights = false;
    int JunctionCapacity = 0;  ///< Vehicles that may drive in each of its crossings at once; 0 for any number.
    std::vector<int> Meets;    ///< The older roads that it crosses on the level.
    std::vector<float> Tolls;
    std::vector<float> SecondGates;  ///< Of each toll, further along.

    bool StartsInTunnel() const { return !From && !IsRing; }
    bool EndsInTunnel() const { return !To && !IsRing; }
};

/// The frame of a tunnel's mouth.
struct Mouth {
    Vec3 Position;
    Vec3 Inward;
    float Width;
    int Stage;
};

struct CityPlan {
    std::string Id;
    Vec3 Origin;  ///< On the big map.
    int MaxCarLevel = 0;
    std::vector<RoadPlan> Roads;  ///< By stage; each stage but 0 begins with the road that is drawn.
    std::vector<RoadCrossing> Crossings;
    std::vector<Mouth> Mouths;
    std::vector<CityView> Views;  ///< By stage.
    std::vector<int> CarLimits;
    std::vector<Vec3> Plots;
    /// By stage, from that of the city's first road on: the gates that videos may win, in the order in which they are
    /// shown. Each stage's view has a set of its own, which keeps the places of the stage before where they still do.
    std::vector<std::vector<LanePlace>> ExtraGates;

    /// Throws a ContentError for a city that cannot be built, or in which traffic could not flow.
    static CityPlan Read(const Content& file);

    int DrawableRoadCount() const { return static_cast<int>(Views.size()) - 1; }

    /// Whether no other road, of any stage or height, comes near `road` between two stations, and none that passes
    /// above comes within `fromBridges` more.
    bool IsAlone(const RoadPlan& road, float from, float to, float fromBridges = 0) const;
    /// The stage of the first road that comes so near, or the largest int when none does.
    int FirstStageNear(const RoadPlan& road, float from, float to, float fromBridges = 0) const;

    /// Whether a circle keeps off the plots, and off the roads and tunnels that are there at `stage`.
    bool IsClear(Vec3 center, float radius, int stage) const;
};

}  // namespace tolltown
