/*
 * Places props on one square of land at a time and gathers them into meshes. Place, PlaceLandmark,
 * Scatter and Path all end in Put, which asks the plan for room, hands the mesh to the shared
 * ChunkGrid and records a footprint. PlaceLandmark and Scatter also read the footprints to keep
 * clear of earlier props, so the order of calls in a layout matters. Sprinkle goes around Put: it
 * neither checks for roads nor leaves a footprint.
 */
#include "art/landscape/site.h"

#include <unordered_map>

namespace tolltown {
namespace {

constexpr float PropLevel = -0.06f;      // Props stand between the ground and the roads,
constexpr float SprinkleLevel = -0.09f;  // and sprinkles lie under both.
constexpr float CrownOverlap = 0.8f;     // Scattered props may reach a little into each other.

/// Of the circle around a prop, seen from above. Props are never freed, so their addresses stay theirs.
float RadiusOf(const Mesh& prop) {
    static std::unordered_map<const Mesh*, float> radii;
    const auto [entry, isNew] = radii.try_emplace(&prop, 0.0f);
    if (isNew) {
        for (const Vertex& vertex : prop.Vertices) {
            entry->second = std::max(entry->second, std::hypot(vertex.Position.x, vertex.Position.z));
        }
    }
    return entry->second;
}

}  // namespace

void Chunk::Add(const Mesh& mesh, const Placement& placement) {
    _full.Add(mesh, placement);
    // A mesh without a simplified form goes in whole, so that it does not vanish from the
    // simplified chunk.
    _simplified.Add(mesh.Simplified ? *mesh.Simplified : mesh, placement);
}

MeshRef Chunk::Build() {
    return _full.Empty() ? nullptr : _full.Build(_simplified.Build());
}

void ChunkGrid::Add(const Mesh& mesh, const Placement& placement) {
    // Floor rather than a plain cast, which rounds towards zero: with cells of 30, -5 belongs to
    // cell -1, and a cast would merge it into cell 0.
    const auto cell = [&](float at) { return static_cast<int>(std::floor(at / _cellSize)); };
    _cells[{cell(placement.At.x), cell(placement.At.z)}].Add(mesh, placement);
}

MeshRef ChunkGrid::Build() {
    std::vector<MeshRef> parts;
    for (auto& [cell, chunk] : _cells) parts.push_back(chunk.Build());
    _cells.clear();
    return MeshBuilder::Merge(parts);
}

Site::Site(const LandscapePlan& plan, Vec2 center, RandomStream& dice, ChunkGrid& props)
    : Dice(dice), _plan(plan), _props(props), _center(center), _yaw(90 * float(dice.Range(0, 4))) {}

// Must turn the same way as the yaw that Put gives the mesh, or props would face wrongly on turned
// sites. At 90 degrees, (1, 0) becomes (0, -1) from the centre.
Vec2 Site::ToWorld(Vec2 at) const {
    const float sine = std::sin(glm::radians(_yaw)), cosine = std::cos(glm::radians(_yaw));
    return _center + Vec2{at.x * cosine + at.y * sine, at.y * cosine - at.x * sine};
}

Vec2 Site::Anywhere(float margin) {
    // A margin over half the site leaves a reach of 0, and so the very middle.
    const float reach = std::max(0.0f, Size / 2 - margin);
    return {Dice.Range(-reach, reach), Dice.Range(-reach, reach)};
}

bool Site::IsFree(Vec2 at, float radius) const {
    const Vec2 world = ToWorld(at);
    // Shrunk by the radius, so that the whole circle has to lie on the ground and not just its
    // centre.
    const Rect inland{_plan.Ground.Min + radius, _plan.Ground.Max - radius};
    return inland.Contains(world) && (!_plan.IsFree || _plan.IsFree(world, radius));
}

bool Site::IsUntaken(Vec2 at, float radius) const {
    const Vec2 world = ToWorld(at);
    return std::ranges::none_of(_footprints, [&](const Footprint& taken) {
        return glm::distance(taken.Center, world) < taken.Radius + radius;
    });
}

// Changes nothing when it refuses. It does not look at other props; callers that mind them ask
// IsUntaken first.
bool Site::Put(const Mesh& mesh, float radius, Vec2 at, const Pose& pose) {
    if (!IsFree(at, radius * pose.Scale)) return false;
    const Vec2 world = ToWorld(at);
    _props.Add(mesh, {{world.x, PropLevel, world.y}, {0, _yaw + pose.Yaw, 0}, Vec3(pose.Scale)});
    _footprints.push_back({world, radius * pose.Scale});
    return true;
}

bool Site::Place(Models::Prop prop, Vec2 at, Pose pose) {
    // Drawn before the room is known, so a refusal uses up as many draws as a success.
    const int variant = pose.Variant == AnyVariant ? Dice.Range(0, Models::PropVariants) : pose.Variant;
    const MeshRef mesh = Models::PropMesh(prop, variant);
    return Put(*mesh, RadiusOf(*mesh), at, pose);
}

bool Site::PlaceLandmark(Models::Prop prop, float leastScale) {
    constexpr int Attempts = 12;
    const MeshRef mesh = Models::PropMesh(prop, Dice.Range(0, Models::PropVariants));
    const float radius = RadiusOf(*mesh);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // Goes from large to small, so the first fit is the largest one tried. With a least scale
        // of 0.45, the twelve attempts shrink from 1.15 by about 0.064 each.
        const float scale = Lerp(1.15f, leastScale, float(attempt) / (Attempts - 1));
        const Vec2 at = Anywhere(radius * scale);
        const Pose pose{.Yaw = Dice.Range(0.0f, 360.0f), .Scale = scale};
        if (IsUntaken(at, radius * scale) && Put(*mesh, radius, at, pose)) return true;
    }
    return false;
}

void Site::Scatter(std::initializer_list<Models::Prop> props, int attempts) {
    // Steps by these two shares of the side fill a square evenly, however few are taken.
    constexpr Vec2 Stride{0.7548777f, 0.5698403f};
    constexpr float Margin = 1.5f;
    const Vec2 start{Dice.Value(), Dice.Value()};
    for (int i = 0; i < attempts; ++i) {
        // From a start of (0.5, 0.5), the second spot has fractions of about (0.255, 0.070) and
        // lands near (-6.6, -11.6). Even after the shift below, centres stay within 14.5 of the
        // middle, inside the site.
        const Vec2 even = (glm::fract(start + Stride * float(i)) - 0.5f) * (Size - 2 * Margin);
        const Vec2 at = even + Vec2{Dice.Range(-1.0f, 1.0f), Dice.Range(-1.0f, 1.0f)};
        const Models::Prop prop = props.begin()[Dice.Range(0, int(props.size()))];
        const MeshRef mesh = Models::PropMesh(prop, Dice.Range(0, Models::PropVariants));
        const Pose pose{.Yaw = Dice.Range(0.0f, 360.0f), .Scale = Dice.Range(0.8f, 1.25f)};
        const float radius = RadiusOf(*mesh);
        // Only the newcomer's radius is reduced: one of 2 may stand 4.6 from a prop of 3 instead
        // of 5. Put still checks for roads and records the footprint with the full radius.
        if (IsUntaken(at, radius * pose.Scale * CrownOverlap)) Put(*mesh, radius, at, pose);
    }
}

void Site::Path(float z, float width, Color color) {
    constexpr int Slabs = 6;
    const Vec2 half{(Size - 2) / Slabs / 2, width / 2};
    const MeshRef slab = MeshBuilder().Polygon({-half, {-half.x, half.y}, half, {half.x, -half.y}}, 0, color).Build();
    // Each slab is tested alone, so a road removes just those it touches. Their centres run from
    // about -11.7 to 11.7. The radius is computed here because RadiusOf remembers meshes by
    // address, and this one is not kept.
    for (int i = 0; i < Slabs; ++i) Put(*slab, glm::length(half), {half.x * float(2 * i + 1 - Slabs), z}, {});
}

void Site::Sprinkle(const MeshRef& flat, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 world = ToWorld(Anywhere(1));
        const float yaw = Dice.Range(0.0f, 360.0f);
        if (_plan.Ground.Contains(world)) _props.Add(*flat, {{world.x, SprinkleLevel, world.y}, {0, yaw, 0}});
    }
}

}  // namespace tolltown
