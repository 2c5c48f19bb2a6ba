#pragma once

#include <map>

#include "art/landscape.h"
#include "art/models/props.h"
#include "engine/platform/random.h"
#include "engine/render/mesh_builder.h"

namespace tolltown {

/// Gathers props into one mesh and its simplified form.
class Chunk {
public:
    void Add(const Mesh& mesh, const Placement& placement);
    MeshRef Build();  ///< None when nothing was added. Starts a new chunk.

private:
    MeshBuilder _full;
    MeshBuilder _simplified;
};

/// Gathers props into one mesh, in square parts by where they stand, so that the parts off the screen need not be
/// drawn.
class ChunkGrid {
public:
    explicit ChunkGrid(float cellSize) : _cellSize(cellSize) {}

    void Add(const Mesh& mesh, const Placement& placement);
    MeshRef Build();  ///< None when nothing was added. Starts anew.

private:
    float _cellSize;
    std::map<std::pair<int, int>, Chunk> _cells;
};

/// One square of land that is laid out as a whole. Places on it count from its middle, and it is turned by some
/// quarter turns, so that one layout reads differently from site to site. It refuses what would touch a road.
class Site {
public:
    static constexpr float Size = 30;
    static constexpr int AnyVariant = -1;

    struct Pose {
        float Yaw = 0;
        float Scale = 1;
        int Variant = AnyVariant;
    };

    Site(const LandscapePlan& plan, Vec2 center, RandomStream& dice, ChunkGrid& props);

    RandomStream& Dice;

    bool IsFree(Vec2 at, float radius) const;

    /// False when there is no room. It may touch other props: a layout knows where it puts them.
    bool Place(Models::Prop prop, Vec2 at, Pose pose);
    bool Place(Models::Prop prop, Vec2 at) { return Place(prop, at, Pose{}); }

    /// Places the prop near the middle, as large as there is room for, but at `leastScale` or more.
    bool PlaceLandmark(Models::Prop prop, float leastScale);

    /// Tries `attempts` evenly spread spots, each with one of `props`, clear of everything placed so far.
    void Scatter(std::initializer_list<Models::Prop> props, int attempts);

    /// A footpath along x, wherever there is room for it.
    void Path(float z, float width, Color color);

    /// Sprinkles a prop so flat that it may lie under a road. It keeps land alive where a road is yet to be drawn.
    void Sprinkle(const MeshRef& flat, int count);

    const std::vector<Footprint>& Footprints() const { return _footprints; }

private:
    Vec2 ToWorld(Vec2 at) const;
    Vec2 Anywhere(float margin);
    bool IsUntaken(Vec2 at, float radius) const;
    bool Put(const Mesh& mesh, float radius, Vec2 at, const Pose& pose);

    const LandscapePlan& _plan;
    ChunkGrid& _props;
    Vec2 _center;
    float _yaw;
    std::vector<Footprint> _footprints;
};

}  // namespace tolltown
