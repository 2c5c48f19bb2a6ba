/*
 * Builds the meshes of a city's roads as they stand at a given stage, and the lighter meshes that
 * preview or lay a single road. Flat layers go into one mesh, and decks, pillars, lamps and
 * fountains into another. Each road is drawn on its own first; then crossings are worked over with
 * rounded corners and zebras that cover or join what is already there. Roads are told apart by
 * address and their order counts as their age, so callers must pass the same objects throughout,
 * oldest first.
 */
#include "art/roads/road_surface.h"

#include "art/models/palette.h"
#include "art/models/road_furniture.h"
#include "art/models/toy_builder.h"

namespace tolltown {
namespace {

namespace Paint = Models::Paint;

constexpr Color Asphalt = Color::Hex(0x4A5160);
constexpr Color Kerb = Color::Hex(0xE6E4DC);
constexpr Color Marking = Color::Hex(0xF7F7F2);
constexpr Color Concrete = Color::Hex(0xC9CBD1);
constexpr Color PreviewGreen = Color::Hex(0x22D46B);

// Layers are told apart by height alone: kerb at 0.04, asphalt at 0.08, markings at 0.12. Each
// hides the one beneath, so a kerb strip may run under the whole road and show only at its edges.
// Keep them in this order.
constexpr float KerbHeight = 0.04f;
constexpr float MarkingHeight = 0.12f;
constexpr float PreviewLift = 0.14f;  // Over the markings of the roads that it touches.
constexpr float FreshLift = 0.28f;    // Over the preview.
// How far a road may stray from the flat pieces laid along it. Larger values give fewer quads and
// coarser curves.
constexpr float Smoothness = 0.03f;

constexpr float DashLength = 1.5f;
constexpr float DashPeriod = 3.6f;
constexpr float DashHalfWidth = 0.13f;
constexpr float CornerRadius = 2.2f;
constexpr float PocketReach = 2 * CornerRadius;  // A third road nearer than this to a corner closes it.
constexpr float ZebraLength = 1.9f;
constexpr float ZebraSetback = 1.5f;

constexpr float DeckThickness = 0.5f;
constexpr float EmbankmentHeight = 1.7f;  // Lower ramps are solid down to the ground.
constexpr float ParapetHeight = 0.5f;
constexpr float PillarSpacing = 7;
constexpr float LampSpacing = 19;

/// A strip along a road, between two offsets to the right of its line.
struct Strip {
    float Left;
    float Right;
    float Height;
    Color Paint;
};

// One flat quad, which suits a short or straight stretch; LayAlong follows curves. `from` must
// come before `to` and Left be less than Right, or it faces down.
void Lay(MeshBuilder& mesh, const RoadLine& line, float from, float to, const Strip& strip) {
    const Vec3 lift = AxisY * strip.Height;
    mesh.Quad(line.At(from, strip.Left) + lift, line.At(to, strip.Left) + lift, line.At(to, strip.Right) + lift,
              line.At(from, strip.Right) + lift, strip.Paint);
}

void LayAlong(MeshBuilder& mesh, const RoadLine& line, float from, float to, const Strip& strip) {
    // The stations cover the whole line and are cut to the range asked for. With stations 0, 4, 9
    // and 20, a range from 5 to 12 gives 5 to 9 and 9 to 12. An empty range lays nothing.
    for (float station : line.Outline(Smoothness)) {
        station = std::min(station, to);
        if (station > from) Lay(mesh, line, std::exchange(from, station), station, strip);
    }
}

/// A triangle that faces up, whichever way round its corners come.
void Patch(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, Color color) {
    if (glm::cross(b - a, c - a).y < 0) std::swap(b, c);
    mesh.Triangle(a, b, c, color);
}

/// `length` is negative for one that points against the line.
void Chevron(MeshBuilder& mesh, const RoadLine& line, float station, float offset, float length, float height) {
    // The sign of `length` turns the arrow round, while the width uses its absolute value and so
    // stays positive.
    const auto at = [&](float along, float across) {
        return line.At(station + along * length, offset + across * std::abs(length)) + AxisY * height;
    };
    // Each arm is a slanted band of two triangles that meets the other at the middle of the lane.
    for (float side : {-0.6f, 0.6f}) {
        Patch(mesh, at(0.5f, 0), at(0.1f, 0), at(-0.1f, side), Marking);
        Patch(mesh, at(0.1f, 0), at(-0.5f, side), at(-0.1f, side), Marking);
    }
}

class SurfaceBuilder {
public:
    // Only the newer road's stage is tested, so the older road of a crossing must not have a later
    // one.
    SurfaceBuilder(std::span<const RoadShape* const> roads, std::span<const RoadCrossing> crossings, int stage)
        : _roads(roads), _stage(stage) {
        for (const RoadCrossing& crossing : crossings) {
            if (_roads[crossing.Newer.Road]->Stage <= stage) _crossings.push_back(crossing);
        }
    }

    RoadSurface Build() {
        for (const RoadShape* road : _roads) {
            if (road->Stage <= _stage) AddRoad(*road);
        }
        for (const RoadCrossing& crossing : _crossings) {
            RoundCorners(crossing);
            // Each road gets its own zebras on both sides of the other, hence the two calls with
            // the arms exchanged.
            AddZebras(crossing.Newer, crossing.Older);
            AddZebras(crossing.Older, crossing.Newer);
        }
        return {_paving.Build(), _structures.Build()};
    }

private:
    void AddRoad(const RoadShape& road) {
        const float kerb = road.HalfWidthWithKerb();
        LayAlong(_paving, road.Line, 0, road.Line.Length(), {-kerb, kerb, KerbHeight, Kerb});
        LayAlong(_paving, road.Line, 0, road.Line.Length(),
                 {-road.HalfWidth(), road.HalfWidth(), AsphaltHeight, Asphalt});
        AddDashes(road);
        AddDeck(road);
        AddPillars(road);
        AddLamps(road);
        if (road.HasFountain) AddFountain(road);
    }

    // Asks about roads already drawn and on the same level as `point`; a bridge overhead does not
    // count.
    bool IsOnAnother(const RoadShape& road, Vec3 point, float margin) const {
        return std::ranges::any_of(_roads, [&](const RoadShape* other) {
            return other != &road && other->Stage <= _stage && other->Carries(point, margin);
        });
    }

    /// Whether any road but `road`, now or later, passes `point` between two heights.
    bool IsInTheWay(const RoadShape& road, Vec3 point, float margin, float below) const {
        return std::ranges::any_of(_roads, [&](const RoadShape* other) {
            // A road that does not reach `point` has no height, and Infinity then fails the test
            // even when `below` is Infinity too. Stages are ignored, so that nothing is put where
            // a later road will run.
            return other != &road && other->HeightAt(point, margin).value_or(Infinity) < below;
        });
    }

    bool IsAtCrossing(const RoadShape& road, float station) const {
        const auto near = [&](const RoadCrossing::Arm& own, const RoadCrossing::Arm& other) {
            // Measured from the crossing to a dash's middle: half the other road, then the
            // setback, the zebra and a dash's length. For a one-lane road that is 1.9 + 1.5 + 1.9
            // + 1.5 = 6.8.
            const float clearance = _roads[other.Road]->HalfWidth() + ZebraSetback + ZebraLength + DashLength;
            return _roads[own.Road] == &road && std::abs(own.Station - station) < clearance;
        };
        return std::ranges::any_of(_crossings, [&](const RoadCrossing& crossing) {
            return near(crossing.Newer, crossing.Older) || near(crossing.Older, crossing.Newer);
        });
    }

    void AddDashes(const RoadShape& road) {
        const int count = ToInt(road.Line.Length() / DashPeriod);
        for (int dash = 0; dash < count; ++dash) {
            // The pitch is stretched to fill the road evenly: a length of 18.5 gives 5 dashes 3.7
            // apart, the first centred at 1.85. A road too short for one gets none, and the loop
            // keeps the division from zero.
            const float middle = road.Line.Length() * (static_cast<float>(dash) + 0.5f) / static_cast<float>(count);
            if (IsAtCrossing(road, middle) || IsMergedAway(road, middle)) continue;
            Lay(_paving, road.Line, middle - DashLength / 2, middle + DashLength / 2,
                {-DashHalfWidth, DashHalfWidth, MarkingHeight, Marking});
        }
    }

    /// Where a ramp runs into an older road, the older one's markings hold.
    bool IsMergedAway(const RoadShape& road, float station) const {
        // Roads listed before this one count as older. Testing in one direction only keeps one set
        // of markings where two roads overlap.
        const auto older = std::ranges::subrange(_roads.begin(), std::ranges::find(_roads, &road));
        return std::ranges::any_of(older,
                                   [&](const RoadShape* other) { return other->Carries(road.Line.At(station), 0.3f); });
    }

    void AddDeck(const RoadShape& road) {
        // Walls are decided piece by piece, so even a straight ramp is cut short enough for its
        // parapet to grow smoothly and to open close to where another road joins.
        const std::vector<float> stations = road.Line.Outline(Smoothness, 1.6f);
        const float edge = road.HalfWidthWithKerb();
        for (std::size_t i = 1; i < stations.size(); ++i) {
            const float from = stations[i - 1];
            const float to = stations[i];
            // A stretch with both ends on the ground needs no structure.
            if (std::max(road.Line.At(from).y, road.Line.At(to).y) < KerbHeight) continue;
            Lay(_structures, road.Line, from, to, {-edge, edge, -DeckThickness / 2, Concrete});
            AddDeckEdge(road, from, to, 1);
            // Running the stretch backward puts the left edge on the right, so that the same
            // corner order faces outward there too.
            AddDeckEdge(road, to, from, -1);
        }
    }

    /// The outer wall and the parapet on one side; `from` and `to` run with that side on the right.
    void AddDeckEdge(const RoadShape& road, float from, float to, float side) {
        const auto edge = [&](float station, float inset) {
            return road.Line.At(station, side * (road.HalfWidthWithKerb() - inset));
        };
        // Low ramps have walls down to the ground; higher stretches show just the deck's
        // thickness.
        const auto foot = [](Vec3 top) { return top.y < EmbankmentHeight ? Level(top) : top - AxisY * DeckThickness; };
        // Tested over the kerb, halfway along the piece. Where another road lies there at the same
        // level, a parapet would stand across its lanes, so only a wall up to kerb height remains.
        const bool open = IsOnAnother(road, edge((from + to) / 2, KerbWidth / 2), 0.1f);
        const auto top = [&](Vec3 base) {
            // The parapet rises with the ramp: 0.2 high where the road is at 0.2, and its full 0.5
            // from there on up once the road reaches 0.5.
            return base + AxisY * (open ? KerbHeight : std::min(base.y, ParapetHeight));
        };

        const Vec3 outerA = edge(from, 0), outerB = edge(to, 0);
        _structures.Quad(foot(outerA), top(outerA), top(outerB), foot(outerB), Concrete);
        if (open) return;
        const Vec3 innerA = edge(from, KerbWidth), innerB = edge(to, KerbWidth);
        const Vec3 proud = AxisY * MarkingHeight;
        // The inner edge is raised by the markings' height, so the white top slopes slightly
        // outward.
        _structures.Quad(top(innerA) + proud, top(innerB) + proud, top(outerB), top(outerA), Paint::White);
        _structures.Quad(innerA, innerB, top(innerB) + proud, top(innerA) + proud, Kerb);
    }

    void AddPillars(const RoadShape& road) {
        float last = -Infinity;
        for (float station : road.Line.Stations()) {
            const Vec3 top = road.Line.At(station);
            // Starting from minus infinity lets the first station that is high enough have a
            // pillar.
            if (top.y < EmbankmentHeight + 0.5f || station < last + PillarSpacing) continue;
            // Only roads well below the deck matter, the future ones included. `last` is left
            // alone when a place is refused, so the next station is tried and the pillar moves to
            // the first free spot.
            if (IsInTheWay(road, top, 1.1f, top.y - SameLevel)) continue;
            last = station;
            // The shaft stops here and the flared head adds 0.7, ending 0.1 inside the deck. A
            // deck at 4 has its underside at 3.5 and the head's top at 3.6.
            const float cap = top.y - DeckThickness - 0.6f;
            const float width = 2 * road.HalfWidth();
            _structures.Within({Level(top), ToEuler(LookRotation(road.Line.Forward(station)))}, [&] {
                _structures.Taper({}, {width * 0.55f, 1.2f}, {width * 0.45f, 1}, cap, Concrete);
                _structures.Taper(AxisY * cap, {width * 0.45f, 1}, {width, 1.1f}, 0.7f, Concrete);
            });
        }
    }

    void AddLamps(const RoadShape& road) {
        if (road.IsRing) return;
        // The last lamp keeps more than half a spacing from the end: a road 50 long has lamps at
        // 19 and 38.
        for (float station = LampSpacing; station < road.Line.Length() - LampSpacing / 2; station += LampSpacing) {
            const Vec3 foot = road.Line.At(station, road.HalfWidthWithKerb() + 0.3f);
            // Lamps stand only beside stretches on the ground. The limit of Infinity rejects a
            // place near any other road, even one that bridges it, since a lamp would reach up
            // into the deck.
            if (foot.y > 0 || IsInTheWay(road, foot, 1.5f, Infinity)) continue;
            _structures.Add(*Models::StreetLamp(), {foot, ToEuler(LookRotation(-road.Line.Forward(station)))});
        }
    }

    void AddFountain(const RoadShape& ring) {
        // Opposite points of the ring, half its length apart, have the centre midway between them.
        // This holds for a round ring only.
        const Vec3 center = Lerp(ring.Line.At(0), ring.Line.At(ring.Line.Length() / 2), 0.5f);
        // The circumference gives the radius of the ring's line; taking off half the road and its
        // kerb leaves the lawn. A one-lane ring 62.8 long has a radius of 10 and an island of
        // about 7.65.
        const float island = ring.Line.Length() / (2 * Pi) - ring.HalfWidthWithKerb();
        const float basin = island * 0.62f;
        // Lies lower than the kerb and reaches one kerb's width beneath it, so no seam shows at
        // the edge.
        _paving.Disc(center + AxisY * (KerbHeight / 2), island + KerbWidth, Paint::Lawn, 32);
        _structures.Cylinder(center, basin, 0.5f, Paint::Paving, 20)
            .Disc(center + AxisY * 0.55f, basin - 0.5f, Paint::Water, 20);
        _structures.Cone(center, 0.7f, 1.5f, Paint::White, 8, 0.35f)
            .Cone(center + AxisY * 1.5f, 0.4f, 0.4f, Paint::White, 10, 1.4f);
        _structures.Disc(center + AxisY * 1.95f, 1.15f, Paint::Sky, 10)
            .Cone(center + AxisY * 1.9f, 0.4f, 1.3f, Paint::White, 6);
        const int shrubs = ToInt(island * 2.4f);
        for (int i = 0; i < shrubs; ++i) {
            const Vec3 outward = Euler(0, 360 * static_cast<float>(i) / static_cast<float>(shrubs), 0) * AxisZ;
            // Halfway between the basin's rim and the edge of the lawn.
            _structures.Sphere(center + outward * (basin + island) / 2.0f + AxisY * 0.2f, 0.6f,
                               i % 2 ? Paint::Pink : Paint::Yellow, 5);
        }
    }

    void RoundCorners(const RoadCrossing& crossing) {
        const RoadShape& a = *_roads[crossing.Newer.Road];
        const RoadShape& b = *_roads[crossing.Older.Road];
        const Vec3 center = a.Line.At(crossing.Newer.Station);
        // The signs choose a direction along each road, and so one of the four corners between
        // them.
        for (Vec2 quarter : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
            const Vec3 alongA = a.Line.Forward(crossing.Newer.Station) * quarter.x;
            const Vec3 alongB = b.Line.Forward(crossing.Older.Station) * quarter.y;
            // Going some way along one road leaves the other's line by that distance times the
            // sine, hence the division below. At 90 degrees the corner is a half width away along
            // each road, at 30 degrees twice that. The roads must not be parallel.
            const float sine = glm::length(glm::cross(alongA, alongB));
            const auto fill = [&](float extra, float radius, float height, Color color) {
                const Vec3 corner = center + AxisY * height +
                                    (alongA * (b.HalfWidth() + extra) + alongB * (a.HalfWidth() + extra)) / sine;
                AddFillet(corner, alongA * radius, alongB * radius, color);
            };
            const Vec3 corner = center + (alongA * b.HalfWidth() + alongB * a.HalfWidth()) / sine;
            // Must come first, since a filled pocket takes the place of both rounded layers.
            if (FillPocket(a, b, corner, alongA, alongB)) continue;
            // The kerb starts one kerb's width further out and has that much less radius, so at a
            // square crossing both curves end at the same distance along the roads.
            fill(KerbWidth, CornerRadius - KerbWidth, KerbHeight, Kerb);
            fill(0, CornerRadius, AsphaltHeight, Asphalt);
        }
    }

    /// Where a third road cuts across a crossing's corner close by, as a curve that leaves one road for the other
    /// does, a rounded kerb would leave a pale wedge and a gap of lawn between the three: the corner is paved up to
    /// the third road instead. Returns whether it was.
    bool FillPocket(const RoadShape& a, const RoadShape& b, Vec3 corner, Vec3 alongA, Vec3 alongB) {
        constexpr float Probe = 0.1f;
        constexpr float Overlap = 0.2f;  // Into the third road's asphalt.
        const auto onThird = [&](Vec3 point) {
            return std::ranges::any_of(_roads, [&](const RoadShape* other) {
                return other != &a && other != &b && other->Stage <= _stage && other->Carries(point);
            });
        };
        // Walks along a road's edge from the corner in small steps. The end is pushed a little
        // further, into the third road, so that the patch overlaps it.
        const auto reach = [&](Vec3 along) -> std::optional<Vec3> {
            for (float distance = Probe; distance <= PocketReach; distance += Probe) {
                if (onThird(corner + along * distance)) return corner + along * (distance + Overlap);
            }
            return std::nullopt;
        };
        const std::optional<Vec3> endA = reach(alongA);
        const std::optional<Vec3> endB = reach(alongB);
        // Both edges must meet other asphalt; with only one closed, the corner is still open and
        // gets its usual curve.
        if (!endA || !endB) return false;
        const auto paved = [&](Vec3 point) { return onThird(point) || a.Carries(point) || b.Carries(point); };
        // Samples the patch's far side. If it crosses open ground anywhere here, the patch would
        // pave over lawn, so the corner is rounded instead.
        for (float t : {0.25f, 0.5f, 0.75f}) {
            if (!paved(glm::mix(*endA, *endB, t))) return false;
        }
        const Vec3 lift = AxisY * AsphaltHeight;
        // Drawn back under the two crossing roads, so that the patch leaves no crack along their
        // edges.
        const Vec3 inside = corner - (alongA + alongB) * Overlap;
        Patch(_paving, inside + lift, *endA + lift, *endB + lift, Asphalt);
        return true;
    }

    void AddFillet(Vec3 corner, Vec3 first, Vec3 second, Color color) {
        constexpr int Steps = 5;
        const auto rim = [&](int step) {
            const float t = static_cast<float>(step) / Steps;
            // A quadratic curve with `corner` as its control point: it leaves each road along its
            // edge and passes a quarter of the way out along both at its middle. A radius of 2.2
            // puts that point at 0.55 and 0.55.
            return corner + first * (1 - t) * (1 - t) + second * t * t;
        };
        const Vec3 inside = corner - (first + second) * 0.05f;  // Leaves no hairline along the roads' edges.
        for (int step = 0; step < Steps; ++step) Patch(_paving, inside, rim(step), rim(step + 1), color);
    }

    void AddZebras(const RoadCrossing::Arm& own, const RoadCrossing::Arm& crossed) {
        constexpr float BarPitch = 0.85f;
        const RoadShape& road = *_roads[own.Road];
        // A one-lane road, 3.8 wide, takes 4 bars and a two-lane one, 7 wide, takes 8.
        const int bars = ToInt(2 * road.HalfWidth() / BarPitch);
        for (float side : {-1.0f, 1.0f}) {
            const float middle =
                own.Station + side * (_roads[crossed.Road]->HalfWidth() + ZebraSetback + ZebraLength / 2);
            // The margin covers half the zebra's length, so one that would run into another road
            // is left out whole.
            if (IsOnAnother(road, road.Line.At(middle), ZebraLength / 2)) continue;
            for (int bar = 0; bar < bars; ++bar) {
                // Centres the bars on the road: four of them lie at -1.275, -0.425, 0.425 and
                // 1.275. Each is half a pitch wide, so bars and gaps are equal.
                const float offset = (static_cast<float>(bar) - static_cast<float>(bars - 1) / 2) * BarPitch;
                Lay(_paving, road.Line, middle - ZebraLength / 2, middle + ZebraLength / 2,
                    {offset - BarPitch / 4, offset + BarPitch / 4, MarkingHeight, Marking});
            }
        }
    }

    // Not owned: the caller's roads must outlive the builder, which lives only for the call in
    // BuildRoadSurface.
    std::span<const RoadShape* const> _roads;
    std::vector<RoadCrossing> _crossings;
    int _stage;
    MeshBuilder _paving;
    MeshBuilder _structures;
};

}  // namespace

RoadSurface BuildRoadSurface(std::span<const RoadShape* const> roads, std::span<const RoadCrossing> crossings,
                             int stage) {
    return SurfaceBuilder(roads, crossings, stage).Build();
}

std::vector<SplineChannel> FreshRoadChannels(const RoadShape& road) {
    const auto ribbon = [](float halfWidth, float height, Color color) {
        return SplineChannel::Ribbon(-halfWidth, halfWidth, FreshLift + height, color);
    };
    SplineChannel dashes = ribbon(DashHalfWidth, MarkingHeight, Marking);
    dashes.DashLength = DashLength;
    // Dash and gap add up to the same period as in AddDashes, 1.5 + 2.1 = 3.6, though there it is
    // stretched to fit the road.
    dashes.GapLength = DashPeriod - DashLength;
    return {ribbon(road.HalfWidth(), AsphaltHeight, Asphalt), ribbon(road.HalfWidthWithKerb(), KerbHeight, Kerb),
            dashes};
}

MeshRef RoadGrip(const RoadLine& line, float from, float to, float halfWidth) {
    MeshBuilder band;
    LayAlong(band, line, from, to, {-halfWidth, halfWidth, FreshLift, Asphalt});
    for (float end : {from, to}) band.Disc(line.At(end), halfWidth, Asphalt);
    return band.Build();
}

MeshRef RoadPreview(const RoadShape& road, float from, float to) {
    MeshBuilder preview;
    // Used for three stretches: plain road before and after, and a highlighted part between `from`
    // and `to`. An empty stretch adds nothing, so either end may coincide with the road's.
    const auto lay = [&](float start, float end, Color edge, Color middle) {
        const float kerb = road.HalfWidthWithKerb();
        LayAlong(preview, road.Line, start, end, {-kerb, kerb, PreviewLift + KerbHeight, edge});
        LayAlong(preview, road.Line, start, end,
                 {-road.HalfWidth(), road.HalfWidth(), PreviewLift + AsphaltHeight, middle});
    };
    lay(0, from, Kerb, Asphalt);
    lay(from, to, Paint::White, PreviewGreen);
    lay(to, road.Line.Length(), Kerb, Asphalt);
    // An arrow 1.7 long reaches 0.85 from its middle, so stopping 1 short keeps it inside the
    // green part. From 0 to 12 the arrows stand at 3.6, 7.2 and 10.8.
    for (float station = from + DashPeriod; station < to - 1; station += DashPeriod) {
        for (int lane = 0; lane < road.Lanes; ++lane) {
            Chevron(preview, road.Line, station, road.LaneOffset(lane), road.RunsBackward(lane) ? -1.7f : 1.7f,
                    PreviewLift + MarkingHeight);
        }
    }
    return preview.Build();
}

MeshRef DrawMarker(Color color) {
    // The colour is the key because it is the only thing here on which the mesh depends. Anything
    // else that varied the shape would have to join it.
    return Models::Cached(ToRgba(color), [&](Models::ToyBuilder& toy) {
        toy.Disc(AxisY * 0.5f, 3.1f, Paint::White, 24, 2.7f).Disc(AxisY * 0.5f, 2.7f, color, 24, 2.1f);
        // The cone widens upward, from 0.05 at height 0.5 to 1.05 at 3.4, so it points down at the
        // place it marks.
        toy.Cone(AxisY * 0.5f, 0.05f, 2.9f, color, 10, 1.05f).Sphere(AxisY * 3.9f, 1.25f, color, 10);
    });
}

}  // namespace tolltown
