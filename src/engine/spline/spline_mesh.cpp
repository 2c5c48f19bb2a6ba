/*
 * Builds a triangle mesh by carrying profiles along a curve, and keeps it on the owner's renderer.
 * SweepAlong cuts the stretch that a channel covers into cross-sections at the curve's steps, and
 * joins neighbouring sections with two triangles per profile edge. The setters raise a flag, and
 * LateUpdate rebuilds when that flag is up or the spline's version has moved on.
 */
#include "engine/spline/spline_mesh.h"

#include "engine/render/mesh_renderer.h"

namespace tolltown {
namespace {

struct Section {
    Vec3 Center;
    Vec3 Right;  // Both already scaled by the curve's size.
    Vec3 Up;
};

/// Where the cross-section stands between two percents. A flat strip keeps its top up; a ring is carried along without
/// twisting, since it may go straight up.
std::vector<Section> Sections(const Curve& curve, const std::vector<double>& steps, double from, double to, bool ring) {
    constexpr double Apart = 1e-6;
    std::vector<Section> sections;
    Vec3 up = AxisY;
    const auto add = [&](double percent) {
        const SplineSample sample = curve.Evaluate(percent);
        // The forward direction is the sum of those just before and just after, so that at a
        // corner the section halves the angle and both sides meet in it.
        const Quat frame =
            LookRotation(curve.Evaluate(percent - Apart).Forward + curve.Evaluate(percent + Apart).Forward, up);
        if (ring) up = frame * AxisY;
        sections.push_back({sample.Position, frame * AxisX * sample.Size, frame * AxisY * sample.Size});
    };
    add(from);
    // Steps at or next to either end are left out, since add() places a section there already and
    // a second one would make triangles of almost no length.
    for (auto step = std::ranges::upper_bound(steps, from + Apart); step != steps.end() && *step < to - Apart; ++step) {
        add(*step);
    }
    add(to);
    return sections;
}

// Each edge of the profile gets vertices of its own, so that the edges between them stay sharp.
void AddStrip(Mesh& mesh, const std::vector<Section>& sections, const SplineChannel& channel) {
    const std::vector<Vec2>& profile = channel.Profile;
    const auto rgba = ToRgba(channel.Paint);
    // An open profile of 2 points has 1 edge, while a ring of 6 has 6, the last leading back to
    // point 0. Adding on the left keeps an empty profile from wrapping below zero.
    for (std::size_t edge = 0; edge + (channel.Closed ? 0 : 1) < profile.size(); ++edge) {
        const Vec2 left = profile[edge];
        const Vec2 right = profile[(edge + 1) % profile.size()];
        for (const Section& section : sections) {
            const auto at = static_cast<std::uint32_t>(mesh.Vertices.size());
            // This is the edge turned a quarter to the left: from (-1, 0) to (1, 0) it gives 2 *
            // Up, so a profile that runs left to right faces up.
            const Vec3 normal = Normalized(section.Right * (left.y - right.y) + section.Up * (right.x - left.x));
            for (Vec2 corner : {left, right}) {
                mesh.Vertices.push_back(
                    {section.Center + section.Right * corner.x + section.Up * corner.y, normal, rgba});
                mesh.Extent.Include(mesh.Vertices.back().Position);
            }
            // Vertices come in pairs, so at - 2 and at - 1 are the corners of the section before;
            // the first section has none.
            if (&section != &sections.front())
                mesh.Indices.insert(mesh.Indices.end(), {at - 2, at, at + 1, at - 2, at + 1, at - 1});
        }
    }
}

}  // namespace

SplineChannel SplineChannel::Ribbon(float left, float right, float height, Color paint) {
    return {.Profile = {{left, height}, {right, height}}, .Paint = paint};
}

SplineChannel SplineChannel::Tube(float diameter, int sides, Color paint) {
    SplineChannel tube{.Paint = paint, .Closed = true};
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
        tube.Profile.push_back(Vec2(std::sin(angle), std::cos(angle)) * (diameter / 2));
    }
    return tube;
}

Mesh SweepAlong(const Curve& curve, const std::vector<SplineChannel>& channels) {
    Mesh mesh;
    if (curve.Length() <= 0) return mesh;
    const std::vector<double> steps = curve.Steps();
    for (const SplineChannel& channel : channels) {
        const auto addStretch = [&](double from, double to) {
            from = std::max(from, channel.ClipFrom);
            to = std::min(to, channel.ClipTo);
            if (from < to) AddStrip(mesh, Sections(curve, steps, from, to, channel.Closed), channel);
        };
        if (channel.GapLength <= 0) {
            addStretch(0, 1);
            continue;
        }
        // With a gap of 2, dashes of 3 and a length of 10, dashes cover 1 to 4 and 6 to 9, leaving
        // half a gap at both ends. Clipping shortens them without moving them.
        for (float at = channel.GapLength / 2; at < curve.Length(); at += channel.DashLength + channel.GapLength) {
            addStretch(curve.PercentAt(at), curve.PercentAt(at + channel.DashLength));
        }
    }
    return mesh;
}

const std::vector<SplineChannel>& SplineMesh::Channels() const {
    return _channels;
}

void SplineMesh::SetChannels(std::vector<SplineChannel> channels) {
    _channels = std::move(channels);
    _changed = true;
}

void SplineMesh::SetClip(double from, double to) {
    for (int channel = 0; channel < std::ssize(_channels); ++channel) SetChannelClip(channel, from, to);
}

// An index outside the list throws from at(). Setting the same stretch again does not raise
// _changed, so it costs no rebuild.
void SplineMesh::SetChannelClip(int channel, double from, double to) {
    SplineChannel& clipped = _channels.at(channel);
    _changed |= std::exchange(clipped.ClipFrom, from) != from;
    _changed |= std::exchange(clipped.ClipTo, to) != to;
}

void SplineMesh::RebuildNow() {
    if (!Path) Path = Owner().Get<Spline>();
    // _changed stays set here, so LateUpdate tries again until there is a spline.
    if (!Path) return;
    _changed = false;
    _builtVersion = Path->Version();

    std::vector<SplinePoint> points = Path->LocalCurve().Points();
    // The mesh is built in the owner's space, so points of a spline on another object go through
    // the world into it.
    if (&Path->Owner() != &Owner()) {
        for (SplinePoint& point : points) point.Position = Owner().ToLocal(Path->Owner().ToWorld(point.Position));
    }
    auto* renderer = Owner().Get<MeshRenderer>();
    if (!renderer) renderer = &Owner().Add<MeshRenderer>();
    renderer->Shape =
        std::make_shared<const Mesh>(SweepAlong(Path->LocalCurve().WithPoints(std::move(points)), _channels));
}

void SplineMesh::OnEnable() {
    LateUpdate();
}

void SplineMesh::LateUpdate() {
    if (_changed || (Path && Path->Version() != _builtVersion)) RebuildNow();
}

}  // namespace tolltown
