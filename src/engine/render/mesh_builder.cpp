/*
 * Appends solids as coloured triangles to one growing mesh, then hands it over as a shared,
 * constant one. Solids are mostly made from rings of points: Loft joins two rings with walls and
 * Face closes the ends. Walls are faces as well, and a face has its own vertices, which keeps the
 * shading flat. Level outlines that may be concave go through Fill, which triangulates them. Add
 * and Within note how long the vertex and index lists are, append to them, and let Move transform
 * whatever came after those marks.
 */
#include "engine/render/mesh_builder.h"

#include <numeric>
#include <utility>

namespace tolltown {
namespace {

// A unit normal below this height points within about 53 degrees of straight down, as the cosine
// of 53 degrees is 0.6.
constexpr float UndersideNormalY = -0.6f;

/// Positive when a, b, c run clockwise seen from above.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

// Sums the signed areas of a fan around the first point. Parts of the fan outside a concave
// outline cancel out, so the sign of the sum tells the direction. Fewer than three points come
// back as they are.
std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// Cuts a clockwise outline into triangles by clipping one ear after another.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    // Clipping a corner leaves i on the one that follows, and the modulo wraps it at the end. A
    // square goes (3, 0, 1), then (3, 1, 2), and two corners remain. Misses count refusals in a
    // row: once all remaining corners have been refused, as can happen when an outline crosses
    // itself, the loop ends with the triangles found so far.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i %= left.size()) {
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        // Compares places rather than indices, so that a point repeated at one of the ear's
        // corners does not block it. A point on the ear's edge counts as inside.
        auto intrudes = [&](std::uint32_t other) {
            const Vec2 p = outline[other];
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        const float turn = Turn(a, b, c);
        if (turn < 0 || (turn > 0 && std::ranges::any_of(left, intrudes))) {
            ++i;
            ++misses;
            continue;
        }
        // With no turn the corner lies in line with its neighbours or on top of one. It covers no
        // area, so it goes without leaving a triangle.
        if (turn > 0) triangles.insert(triangles.end(), ear.begin(), ear.end());
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}

std::vector<Vec3> AtHeight(const std::vector<Vec2>& outline, float y) {
    std::vector<Vec3> ring;
    ring.reserve(outline.size());
    for (Vec2 point : outline) ring.emplace_back(point.x, y, point.y);
    return ring;
}

/// A level rectangle with its corners cut off.
std::array<Vec3, 8> Octagon(Vec3 center, Vec2 half, float cut) {
    // Without a cut, the points fall together in pairs. The rectangle still has eight of them, so
    // it can be lofted to a ring with cut corners, and Face skips the repeats.
    const Vec2 in = half - cut;
    std::array<Vec3, 8> ring{{{in.x, 0, half.y},
                              {half.x, 0, in.y},
                              {half.x, 0, -in.y},
                              {in.x, 0, -half.y},
                              {-in.x, 0, -half.y},
                              {-half.x, 0, -in.y},
                              {-half.x, 0, in.y},
                              {-in.x, 0, half.y}}};
    for (Vec3& point : ring) point += center;
    return ring;
}

}  // namespace

// Adds up the cross products of a fan around the first corner. The sum points out of the front,
// and its length is twice the area of the face.
MeshBuilder& MeshBuilder::Face(std::span<const Vec3> corners, Color color) {
    Vec3 normal;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    const float length = glm::length(normal);
    // A face without area has no direction and adds nothing. This is how the closed tip of a cone,
    // a ring of radius 0, disappears.
    if (length == 0) return *this;

    const auto rgba = ToRgba(color);
    const auto first = static_cast<std::uint32_t>(_mesh.Vertices.size());
    // Starting from the last corner also catches a last one that repeats the first. A wall that
    // ends in the tip of a cone thus keeps three corners and becomes one triangle.
    Vec3 previous = corners.back();
    for (Vec3 corner : corners) {
        if (corner != previous) _mesh.Vertices.push_back({corner, normal / length, rgba});
        previous = corner;
    }
    for (std::uint32_t i = first + 2; i < _mesh.Vertices.size(); ++i) {
        _mesh.Indices.insert(_mesh.Indices.end(), {first, i - 1, i});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    return Face(std::array{a, b, c}, color);
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    return Face(std::array{a, b, c, d}, color);
}

// The last wall wraps around to the first point. `upper` is read at the indices of `lower`, so it
// needs at least as many points.
MeshBuilder& MeshBuilder::Loft(std::span<const Vec3> lower, std::span<const Vec3> upper, Color color) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        Quad(lower[i], lower[next], upper[next], upper[i], color);
    }
    return *this;
}

// The half step turns flat sides, not corners, towards the axes when there are four: the first
// corner is then at 45 degrees. Points run clockwise seen from above, as Face and Loft need for
// fronts that look up and out.
std::vector<Vec3> MeshBuilder::Ring(Vec3 center, float radius, int sides) {
    std::vector<Vec3> ring(sides);
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Pi * (float(i) + 0.5f) / float(sides);
        ring[i] = center + Vec3{std::sin(angle), 0, std::cos(angle)} * radius;
    }
    return ring;
}

// The lower ring is clockwise from above, so it has to be reversed to face down.
MeshBuilder& MeshBuilder::Capped(std::span<const Vec3> lower, std::span<const Vec3> upper, Color color) {
    const std::vector<Vec3> underside(lower.rbegin(), lower.rend());
    return Face(upper, color).Loft(lower, upper, color).Face(underside, color);
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Color color) {
    return Taper(center - AxisY * (size.y / 2), {size.x, size.z}, {size.x, size.z}, size.y, color);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel, Color color) {
    // A larger bevel would turn the inset rectangles inside out. For a size of (2, 1, 2) it stops
    // at 0.5, where both shoulders meet halfway up and the walls between them vanish.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const Vec2 half{size.x / 2, size.z / 2};
    const Vec3 lid = AxisY * (size.y / 2);
    const Vec3 shoulder = lid - AxisY * bevel;
    auto bottom = Octagon(center - lid, half - bevel, 0);
    const auto lower = Octagon(center - shoulder, half, bevel);
    const auto upper = Octagon(center + shoulder, half, bevel);
    const auto top = Octagon(center + lid, half - bevel, 0);
    Face(top, color).Loft(upper, top, color).Loft(lower, upper, color).Loft(bottom, lower, color);
    // The loft above needs the bottom ring in the same order as the others, so it is turned over
    // only now, for its own face.
    std::ranges::reverse(bottom);
    return Face(bottom, color);
}

// Stacks bands from the bottom pole to the top one, each starting from the ring where the last
// ended. Eight sides give four bands, with rings 45 degrees apart.
MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, Color color, int sides) {
    const int bands = std::max(2, (sides + 1) / 2);
    auto lower = Ring(center - AxisY * radius, 0, sides);
    for (int band = 1; band <= bands; ++band) {
        const float angle = Pi * float(band) / float(bands);
        // The sine of Pi is not quite 0 in floating point. An exact 0 makes the points of the last
        // ring equal, so that Face can skip the repeats.
        const float width = band == bands ? 0 : radius * std::sin(angle);
        auto upper = Ring(center - AxisY * (radius * std::cos(angle)), width, sides);
        Loft(lower, upper, color);
        lower = std::move(upper);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, Color color, int sides) {
    return Cone(base, radius, height, color, sides, radius);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float radius, float height, Color color, int sides, float topRadius) {
    return Capped(Ring(base, radius, sides), Ring(base + AxisY * height, topRadius, sides), color);
}

MeshBuilder& MeshBuilder::Taper(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, Color color, Vec2 topShift) {
    return Capped(Octagon(base, bottomSize / 2.0f, 0),
                  Octagon(base + Vec3{topShift.x, height, topShift.y}, topSize / 2.0f, 0), color);
}

// Both rings are made around the origin, turned from the up axis to the rod's direction, and then
// carried to its two ends.
MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    const Quat along = FromToRotation(AxisY, Normalized(to - from));
    auto lower = Ring({}, radius, sides);
    auto upper = lower;
    for (Vec3& point : lower) point = from + along * point;
    for (Vec3& point : upper) point = to + along * point;
    return Capped(lower, upper, color);
}

void MeshBuilder::Fill(const std::vector<Vec2>& clockwise, float y, Color color, float facing) {
    const auto first = static_cast<std::uint32_t>(_mesh.Vertices.size());
    for (Vec3 point : AtHeight(clockwise, y)) _mesh.Vertices.push_back({point, AxisY * facing, ToRgba(color)});
    auto triangles = Triangulate(clockwise);
    // Reversing the whole list also reverses the corners within each triangle, which turns them
    // all to face down.
    if (facing < 0) std::ranges::reverse(triangles);
    for (std::uint32_t index : triangles) _mesh.Indices.push_back(first + index);
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec2>& outline, float y, Color color) {
    Fill(Clockwise(outline), y, color, 1);
    return *this;
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& outline, float bottom, float top, Color topColor,
                                Color sideColor) {
    // Fill and Loft both rely on this order; the other one would turn the walls inwards.
    const auto clockwise = Clockwise(outline);
    Fill(clockwise, top, topColor, 1);
    Fill(clockwise, bottom, sideColor, -1);
    return Loft(AtHeight(clockwise, bottom), AtHeight(clockwise, top), sideColor);
}

// With a hole, the loft runs from the rim to a smaller ring at the same height. Either way the
// disc faces up and has no underside.
MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, Color color, int sides, float innerRadius) {
    const auto rim = Ring(center, radius, sides);
    return innerRadius > 0 ? Loft(rim, Ring(center, innerRadius, sides), color) : Face(rim, color);
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& profile, float width, Color color) {
    std::vector<Vec2> lying;
    lying.reserve(profile.size());
    // The profile's height becomes x of a level outline, and its z stays. After the prism is
    // built, the quarter turn about z brings x upright and lays the prism's height along x.
    for (Vec2 point : profile) lying.emplace_back(point.y, point.x);
    return Within({.Turn = {0, 0, 90}}, [&] { Prism(lying, -width / 2, width / 2, color, color); });
}

// Copies vertices, indices and colours, but not Parts or Simplified. Indices are shifted by the
// number of vertices already here.
MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const Placement& placement, Color tint) {
    const auto firstVertex = static_cast<std::uint32_t>(_mesh.Vertices.size());
    const std::size_t firstIndex = _mesh.Indices.size();
    _mesh.Vertices.insert(_mesh.Vertices.end(), mesh.Vertices.begin(), mesh.Vertices.end());
    for (std::uint32_t index : mesh.Indices) _mesh.Indices.push_back(firstVertex + index);
    if (tint != Colors::White) {
        for (Vertex& vertex : std::span(_mesh.Vertices).subspan(firstVertex)) {
            auto channel = [&](int i) { return float(vertex.Rgba[i]) / 255; };
            vertex.Rgba = ToRgba(Color{channel(0), channel(1), channel(2), channel(3)} * tint);
        }
    }
    Move(firstVertex, firstIndex, placement);
    return *this;
}

// The callback adds to this same builder. It may nest further calls, whose placements apply first,
// but it must not shorten the lists, or the two marks lose their meaning.
MeshBuilder& MeshBuilder::Within(const Placement& placement, const std::function<void()>& parts) {
    const std::size_t firstVertex = _mesh.Vertices.size();
    const std::size_t firstIndex = _mesh.Indices.size();
    parts();
    Move(firstVertex, firstIndex, placement);
    return *this;
}

// Scales first, then turns, then shifts. Everything from the two marks to the end of the lists is
// changed.
void MeshBuilder::Move(std::size_t firstVertex, std::size_t firstIndex, const Placement& placement) {
    const glm::mat3 turn = glm::mat3_cast(Euler(placement.Turn));
    const Vec3 scale = placement.Scale;
    // An even, positive scale leaves normals alone. An uneven one needs them divided by it to stay
    // upright on their faces: with a scale of (2, 1, 1), a normal of (0.71, 0.71, 0) becomes
    // (0.45, 0.89, 0). Negative scales count as well, since they flip normals.
    const bool stretched = scale != Vec3(std::abs(scale.x));
    for (Vertex& vertex : std::span(_mesh.Vertices).subspan(firstVertex)) {
        vertex.Position = placement.At + turn * (vertex.Position * scale);
        vertex.Normal = turn * (stretched ? Normalized(vertex.Normal / scale) : vertex.Normal);
    }
    // One or three negative factors mirror the mesh and would leave its triangles facing inwards;
    // two amount to a half turn.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    if (mirrored) std::ranges::reverse(std::span(_mesh.Indices).subspan(firstIndex));
}

// Copies the triangles to keep into a new mesh and numbers their vertices on first use, so
// vertices that no remaining triangle needs are dropped too.
MeshBuilder& MeshBuilder::DropUndersides() {
    constexpr auto Unused = ~std::uint32_t{0};
    Mesh kept;
    std::vector<std::uint32_t> renumbered(_mesh.Vertices.size(), Unused);
    auto looksDown = [&](std::uint32_t index) { return _mesh.Vertices[index].Normal.y < UndersideNormalY; };
    for (std::size_t i = 0; i < _mesh.Indices.size(); i += 3) {
        const auto triangle = std::span(_mesh.Indices).subspan(i, 3);
        if (std::ranges::all_of(triangle, looksDown)) continue;
        for (std::uint32_t index : triangle) {
            if (renumbered[index] == Unused) {
                renumbered[index] = static_cast<std::uint32_t>(kept.Vertices.size());
                kept.Vertices.push_back(_mesh.Vertices[index]);
            }
            kept.Indices.push_back(renumbered[index]);
        }
    }
    _mesh = std::move(kept);
    return *this;
}

MeshRef MeshBuilder::Merge(std::span<const MeshRef> parts) {
    Mesh merged;
    std::vector<MeshRef> simplified;
    for (const MeshRef& part : parts) {
        // Missing and empty meshes get no entry in Parts, so positions there can differ from those
        // in the input.
        if (!part || part->Indices.empty()) continue;
        const auto first = static_cast<std::uint32_t>(merged.Indices.size());
        const auto offset = static_cast<std::uint32_t>(merged.Vertices.size());
        merged.Vertices.insert(merged.Vertices.end(), part->Vertices.begin(), part->Vertices.end());
        for (std::uint32_t index : part->Indices) merged.Indices.push_back(offset + index);
        merged.Parts.push_back({part->Extent, first, static_cast<std::uint32_t>(part->Indices.size())});
        merged.Extent.Include(part->Extent.Min);
        merged.Extent.Include(part->Extent.Max);
        // A part without a simpler form stands in for itself, or it would be absent from the
        // simplified mesh.
        simplified.push_back(part->Simplified ? part->Simplified : part);
    }
    if (merged.Parts.empty()) return nullptr;
    const bool simplifies = std::ranges::any_of(parts, [](const MeshRef& part) { return part && part->Simplified; });
    // The recursion merges one level of detail at a time and ends at the level where no part has a
    // simpler form.
    merged.Simplified = simplifies ? Merge(simplified) : nullptr;
    return std::make_shared<const Mesh>(std::move(merged));
}

// The extent is measured only here, after all moves. An empty builder gives a mesh without
// triangles, not a null reference.
MeshRef MeshBuilder::Build(MeshRef simplified) {
    for (const Vertex& vertex : _mesh.Vertices) _mesh.Extent.Include(vertex.Position);
    _mesh.Simplified = std::move(simplified);
    return std::make_shared<const Mesh>(std::exchange(_mesh, {}));
}

}  // namespace tolltown
