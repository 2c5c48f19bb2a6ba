#include "scenes/world/city_plan.h"

#include <fmt/format.h>

#include "art/models/buildings.h"
#include "art/models/road_furniture.h"
#include "art/roads/road_surface.h"
#include "economy/boosters/double_gates_controller.h"
#include "engine/ui/canvas.h"
#include "scenes/game_scene.h"
#include "scenes/world/city_checks.h"
#include "scenes/world/road_course.h"

namespace tolltown {
namespace {

// Pixels from the middle of the screen to the middle of a road's end marker: clear of the columns of round buttons at
// the sides, of the wallet and the mission above, and of the prompt to draw below.
constexpr Vec2 ClearOfHud{160, 280};
constexpr float BarClearance = 4;  // Units of a screen canvas between an extra gate and the window's edge or a bar.
constexpr float ShortestDrawing = 12;
constexpr float ClosestDrawingView = 64;
constexpr float GateRoom = 1.2f;  // Before and behind an arch.
// Beside a bridge's deck, within this much of it, the deck would hide the legs of an extra gate from the camera.
constexpr float ExtraGateFromBridges = DeckHeight;
constexpr int ExtraGateCount = 4;
constexpr float MoundMargin = 4.2f;  // Beyond the road, to each side.

float FocalLength() {
    return Canvas::DesignSize.y / 2 / std::tan(glm::radians(CityView::FieldOfView) / 2);
}

void FindCrossings(CityPlan& city, int index) {
    const RoadPlan& road = city.Roads[index];
    for (int older : road.Meets) {
        const RoadLine& other = city.Roads[older].Line;
        float previousSide = 0;
        for (float station : road.Line.Stations()) {
            const Vec3 point = road.Line.At(station);
            const RoadLine::Foot foot = other.Nearest(point, LaneWidth);
            const bool near = foot.Distance < LaneWidth && station > road.ClearFrom && station < road.ClearTo;
            const Vec3 across = other.Right(foot.Station);
            const float side = near ? glm::dot(point - other.At(foot.Station), across) + 1e-4f : 0;
            if (side * previousSide < 0) {
                const float exact = station - side / glm::dot(road.Line.Forward(station), across);
                city.Crossings.push_back({{index, exact}, {older, other.Nearest(road.Line.At(exact)).Station}});
            }
            previousSide = side;
        }
    }
}

void AddMouths(CityPlan& city, const RoadPlan& road) {
    const auto add = [&](float station, float inward) {
        city.Mouths.push_back(
            {road.Line.At(station), road.Line.Forward(station) * inward, 2 * road.HalfWidth(), road.Stage});
    };
    if (road.StartsInTunnel()) add(TunnelRun, -1);
    if (road.EndsInTunnel()) add(road.Line.Length() - TunnelRun, 1);
}

/// Mouths that stand side by side become one wide one, from the stage of the earlier.
void JoinMouths(std::vector<Mouth>& mouths) {
    for (std::size_t i = 0; i < mouths.size(); ++i) {
        for (std::size_t k = mouths.size() - 1; k > i; --k) {
            const float apart = glm::distance(mouths[i].Position, mouths[k].Position);
            const float halves = (mouths[i].Width + mouths[k].Width) / 2;
            if (apart > halves + LaneWidth) continue;
            mouths[i].Position = Lerp(mouths[i].Position, mouths[k].Position, 0.5f);
            mouths[i].Width = apart + halves;
            mouths.erase(mouths.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
}

/// The stations that are not in, or just before, a tunnel.
std::vector<float> OpenStations(const RoadPlan& road) {
    std::vector<float> stations = road.Line.Stations();
    std::erase_if(stations, [&](float station) {
        return (road.StartsInTunnel() && station < road.ClearFrom + 2) ||
               (road.EndsInTunnel() && station > road.ClearTo - 2);
    });
    return stations;
}

/// A road right across the city is drawn in the city's view. For any other the camera comes over, and closer.
CityView ViewForDrawing(const RoadPlan& road, CityView view) {
    if (road.StartsInTunnel() && road.EndsInTunnel()) return view;
    const std::vector<float> stations = OpenStations(road);
    Bounds extent;
    for (float station : stations) extent.Include(road.Line.At(station));
    view.Center = Level(extent.Center());

    const float widest = std::exchange(view.Width, std::min(view.Width, ClosestDrawingView));
    const auto isShown = [&](float station) { return view.Shows(road.Line.At(station)); };
    while (view.Width < widest && !std::ranges::all_of(stations, isShown)) ++view.Width;
    return view;
}

/// The longest stretch in the open that the player can reach.
void FindStretchToDraw(RoadPlan& road, const Content& source) {
    float start = Infinity;
    for (float station : OpenStations(road)) {
        start = road.DrawingView.Shows(road.Line.At(station)) ? std::min(start, station) : Infinity;
        if (station - start > road.DrawnTo - road.DrawnFrom)
            std::tie(road.DrawnFrom, road.DrawnTo) = std::pair(start, station);
    }
    if (road.DrawnTo - road.DrawnFrom < ShortestDrawing) source.Fail("too little of the road is in view to draw it");
}

/// Whether `road` passes above `point` within `reach`, or beside it within as much more as it is higher, up to
/// `most`: seen from the camera, a deck hides as much of the ground behind it.
bool PassesAbove(const RoadPlan& road, Vec3 point, float reach, float most) {
    return std::ranges::any_of(road.Line.Stations(), [&](float station) {
        const Vec3 deck = road.Line.At(station);
        const float above = deck.y - point.y;
        return above > SameLevel && glm::distance(Level(deck), Level(point)) <= reach + std::min(above, most);
    });
}

/// Whether `road` has room at `station` for gates over `length`, off its tolls and `fromBridges` away from a deck
/// above.
bool HasRoomForGates(const CityPlan& city, const RoadPlan& road, float station, float length, float fromBridges = 0) {
    const float from = station - GateRoom;
    const float to = station + length + GateRoom;
    return from > road.ClearFrom && to < road.ClearTo &&
           std::ranges::none_of(
               road.Tolls,
               [&](float toll) { return toll - GateRoom < to && toll + SecondGateGap + GateRoom > from; }) &&
           city.IsAlone(road, from, to, fromBridges);
}

/// The station nearest to `wish` with room for gates over `length`.
std::optional<float> FindGatePlace(const CityPlan& city, const RoadPlan& road, float wish, float length) {
    std::vector<float> stations = road.Line.Stations();
    std::ranges::stable_sort(stations, {}, [&](float station) { return std::abs(station - wish); });
    const auto found =
        std::ranges::find_if(stations, [&](float station) { return HasRoomForGates(city, road, station, length); });
    return found == stations.end() ? std::nullopt : std::optional(*found);
}

void PlaceTolls(const CityPlan& city, RoadPlan& road, const Content& source) {
    if (!source.Has("tolls")) return;
    for (const Content& toll : source["tolls"].Items()) {
        const float wish = road.Line.Nearest(FromMap(toll.Point2(MapReach))).Station;
        const std::optional<float> place = FindGatePlace(city, road, wish, SecondGateGap);
        if (!place) toll.Fail("the road has no free stretch for this toll");
        road.Tolls.push_back(*place);
    }
}

/// The rectangle that `extent`, from `foot` and turned by `turn`, covers on the screen of `view`, taken as the box
/// along the axes around it, as a thing in the world is measured on the screen; none when some of it is behind the
/// camera.
std::optional<Rect> SeenArea(const CityView& view, const Bounds& extent, Vec3 foot, Quat turn) {
    const auto corner = [](const Bounds& box, int index) {
        return glm::mix(box.Min, box.Max, Vec3(index & 1, (index >> 1) & 1, (index >> 2) & 1));
    };
    Bounds around;
    for (int index = 0; index < 8; ++index) around.Include(foot + turn * corner(extent, index));
    Rect seen{Vec2(Infinity), Vec2(-Infinity)};
    for (int index = 0; index < 8; ++index) {
        const std::optional<Vec2> place = view.OnScreen(corner(around, index));
        if (!place) return std::nullopt;
        seen = {glm::min(seen.Min, *place), glm::max(seen.Max, *place)};
    }
    return seen;
}

/// An extra gate as it would stand at a station of a road.
struct ExtraGateSite {
    Bounds Extent;
    Vec3 Foot;
    Quat Turn;

    ExtraGateSite(const RoadPlan& road, float station)
        : Extent(Models::TollGate(2 * road.HalfWidth() - ShoulderWidth, Models::GateLook::Extra)->Extent),
          Foot(road.Line.At(station)),
          Turn(LookRotation(road.Line.Forward(station))) {
        Extent.Max.y *= 1 + GatePulseStretch;  // As it stretches when it is won.
    }

    /// How much of it lies off the screen or under a bar, in shares of the rectangle that it covers there, added up
    /// over the views of the city from the stage of its road on.
    float HiddenShare(const CityPlan& city, const RoadPlan& road) const {
        const Rect clear = CityView::ClearOfBars();
        float hidden = 0;
        for (const CityView& view : city.Views | std::views::drop(road.Stage)) {
            const std::optional<Rect> seen = SeenArea(view, Extent, Foot, Turn);
            if (!seen) {
                ++hidden;
                continue;
            }
            const Vec2 inside = glm::max(glm::min(seen->Max, clear.Max) - glm::max(seen->Min, clear.Min), Vec2(0));
            hidden += 1 - inside.x * inside.y / (seen->Size().x * seen->Size().y);
        }
        return hidden;
    }

    /// Whether, seen from the view in which a later road is drawn, it meets one of the markers of where to start and
    /// end, grown by `pulse`.
    bool MeetsMarkers(const CityPlan& city, const RoadPlan& road, float pulse) const {
        const Bounds resting = DrawMarker(Color{})->Extent;
        const Bounds marker{resting.Min * (1 + pulse), resting.Max * (1 + pulse)};
        return std::ranges::any_of(city.Roads, [&](const RoadPlan& later) {
            if (later.Id == 0 || later.Stage <= road.Stage) return false;  // Drawn before the gates stand.
            const std::optional<Rect> gate = SeenArea(later.DrawingView, Extent, Foot, Turn);
            std::vector<float> ends{later.DrawnFrom};
            if (!later.IsRing) ends.push_back(later.DrawnTo);
            return std::ranges::any_of(ends, [&](float end) {
                const std::optional<Rect> drawn = SeenArea(later.DrawingView, marker, later.Line.At(end), Quat{});
                return gate && drawn && gate->Overlaps(*drawn);
            });
        });
    }
};

/// What a set of extra gates costs the player. Sets compare by their first field, then by the next, and so on.
struct GateCost {
    int OnMarkers = 0;      // Gates that lie on a marker even at its smallest.
    float Hidden = 0;       // Shares of them that the views hide, added up.
    int BesideMarkers = 0;  // Gates that a marker touches at its largest.
    float FromMiddle = 0;   // Distances from the middle of the first view, added up.

    GateCost operator+(const GateCost& other) const {
        return {OnMarkers + other.OnMarkers, Hidden + other.Hidden, BesideMarkers + other.BesideMarkers,
                FromMiddle + other.FromMiddle};
    }
    auto operator<=>(const GateCost&) const = default;
};

/// The cheapest sets of gates, at most one from each candidate: for each count, its cost and the candidates it takes.
struct GateSets {
    std::vector<std::optional<GateCost>> Costs;
    std::vector<std::vector<int>> Picks;

    explicit GateSets(int most) : Costs(most + 1), Picks(most + 1) { Costs[0] = GateCost{}; }

    /// The cheaper of this set and of `other` with `candidate` added, for each count.
    void KeepCheaper(const GateSets& other, int candidate, const GateCost& cost) {
        for (std::size_t count = 1; count < Costs.size(); ++count) {
            if (!other.Costs[count - 1]) continue;
            const GateCost total = *other.Costs[count - 1] + cost;
            if (Costs[count] && *Costs[count] <= total) continue;
            Costs[count] = total;
            Picks[count] = other.Picks[count - 1];
            Picks[count].push_back(candidate);
        }
    }
};

/// On the roads that the city has from its beginning, off the ground that a bridge hides; where there is room enough,
/// off the markers of the roads to be drawn; then where the views of the city show them clear of the bars at the top
/// and bottom of the screen, or else where they hide the least of them; then as near to the middle of its first view
/// as there is room. The gates are placed as a set, so that the first does not take the room of two; the least hidden
/// is shown first.
void PlaceExtraGates(CityPlan& city, const Content& roads) {
    struct Candidate {
        LanePlace Place;
        GateCost Cost;
    };
    const Vec3 middle = city.Views.front().Center;
    std::vector<Candidate> candidates;  // By road, then by station.
    for (int i = 0; i < std::ssize(city.Roads) && city.Roads[i].Stage == city.Roads.front().Stage; ++i) {
        const RoadPlan& road = city.Roads[i];
        for (float station : road.Line.Stations()) {
            if (!HasRoomForGates(city, road, station, 0, ExtraGateFromBridges)) continue;
            const ExtraGateSite gate(road, station);
            candidates.push_back({{i, 0, station},
                                  {gate.MeetsMarkers(city, road, -DrawMarkerPulse), gate.HiddenShare(city, road),
                                   gate.MeetsMarkers(city, road, DrawMarkerPulse), glm::distance(gate.Foot, middle)}});
        }
    }

    // Two gates on one road keep the room of an arch between them.
    std::vector<GateSets> sets(candidates.size() + 1, GateSets(ExtraGateCount));  // Of the first so many candidates.
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const LanePlace& place = candidates[k].Place;
        std::size_t before = k;
        while (before > 0 && candidates[before - 1].Place.Road == place.Road &&
               place.Station - candidates[before - 1].Place.Station < 2 * GateRoom)
            --before;
        sets[k + 1] = sets[k];
        sets[k + 1].KeepCheaper(sets[before], static_cast<int>(k), candidates[k].Cost);
    }
    std::vector<int> picks = sets.back().Picks.back();
    if (!sets.back().Costs.back())
        roads.Fail(fmt::format("a city's first roads need room for {} extra gates", ExtraGateCount));
    std::ranges::stable_sort(picks, {}, [&](int pick) { return candidates[pick].Cost; });
    for (int pick : picks) city.ExtraGates.push_back(candidates[pick].Place);
}

void AddRoad(CityPlan& city, const Content& source) {
    RoadPlan road = ReadRoad(source, city.Roads);
    if (road.Id != 0) city.Views.push_back(source.Has("view") ? CityView::Read(source["view"]) : city.Views.back());
    road.Stage = city.DrawableRoadCount();
    if (road.Id != 0) {
        road.DrawingView = ViewForDrawing(road, city.Views.back());
        FindStretchToDraw(road, source);
    }
    AddMouths(city, road);
    city.Roads.push_back(std::move(road));
    FindCrossings(city, static_cast<int>(city.Roads.size()) - 1);
}

}  // namespace

CityView CityView::Read(const Content& view) {
    const std::vector<float> numbers = view.Floats(-MapReach, MapReach);
    if (numbers.size() != 4 || numbers[2] <= 0) view.Fail("expected [right, up, width, turn] with a positive width");
    return {FromMap({numbers[0], numbers[1]}), numbers[2], numbers[3]};
}

Vec3 CityView::CameraPosition() const {
    return Center - CameraRotation() * AxisZ * (Width / Canvas::DesignSize.x * FocalLength());
}

std::optional<Vec2> CityView::OnScreen(Vec3 point) const {
    const Vec3 seen = glm::inverse(CameraRotation()) * (point - CameraPosition());
    if (seen.z <= 0) return std::nullopt;
    return Vec2(seen) / seen.z * FocalLength();
}

bool CityView::Shows(Vec3 point) const {
    const Vec3 seen = glm::inverse(CameraRotation()) * (point - CameraPosition());
    const Vec2 pixels = glm::abs(Vec2(seen)) / seen.z * FocalLength();
    return pixels.x <= ClearOfHud.x && pixels.y <= ClearOfHud.y;
}

Rect CityView::ClearOfBars() {
    const Vec2 half = Canvas::DesignSize / 2.0f - BarClearance;
    return {{-half.x, GameScene::BottomBarHeight - half.y}, {half.x, half.y - GameScene::TopBarHeight}};
}

CityPlan CityPlan::Read(const Content& file) {
    file.Only({"id", "origin", "maxCarLevel", "view", "carLimits", "plots", "roads"});
    CityPlan city{.Id = file["id"].String(),
                  .Origin = FromMap(file["origin"].Point2(MapReach)),
                  .MaxCarLevel = file["maxCarLevel"].Int(1, 4),
                  .Views = {CityView::Read(file["view"])},
                  .CarLimits = file["carLimits"].Ints()};
    for (const Content& plot : file["plots"].Items()) city.Plots.push_back(FromMap(plot.Point2(MapReach)));

    const std::vector<Content> roads = file["roads"].Items();
    if (roads.empty()) file["roads"].Fail("expected at least one road");
    for (const Content& road : roads) AddRoad(city, road);
    JoinMouths(city.Mouths);

    // Gates stay where they are put, so they must know of every road that is to come.
    for (std::size_t i = 0; i < roads.size(); ++i) PlaceTolls(city, city.Roads[i], roads[i]);
    PlaceExtraGates(city, file["roads"]);
    CheckCity(city, file);
    return city;
}

bool CityPlan::IsAlone(const RoadPlan& road, float from, float to, float fromBridges) const {
    for (const RoadPlan& other : Roads) {
        if (&other == &road) continue;
        const float reach = road.HalfWidthWithKerb() + other.HalfWidthWithKerb();
        for (float station = from; station < to + 1; ++station) {
            const Vec3 point = road.Line.At(std::min(station, to));
            const RoadLine::Foot foot = other.Line.Nearest(point, reach);
            const bool beyondItsEnd = !other.IsRing && (foot.Station <= 0 || foot.Station >= other.Line.Length());
            if (foot.Distance <= reach && !beyondItsEnd) return false;
            if (fromBridges > 0 && PassesAbove(other, point, reach, fromBridges)) return false;
        }
    }
    return true;
}

bool CityPlan::IsClear(Vec3 center, float radius, int stage) const {
    const auto touchesBox = [&](Vec3 middle, Vec3 along, Vec2 size) {
        const Vec3 offset = center - middle;
        const Vec2 local{glm::dot(offset, glm::cross(AxisY, along)), glm::dot(offset, along)};
        return glm::length(glm::max(glm::abs(local) - size / 2.0f, Vec2(0))) <= radius;
    };
    const auto onPlot = [&](Vec3 plot) { return touchesBox(plot, AxisZ, Vec2(Models::PlotSize)); };
    const auto onMound = [&](const Mouth& mouth) {
        const Vec2 size{mouth.Width + 2 * MoundMargin, Models::TunnelLength + 2};
        return mouth.Stage <= stage && touchesBox(mouth.Position + mouth.Inward * size.y / 2.0f, mouth.Inward, size);
    };
    const auto onRoad = [&](const RoadPlan& road) {
        if (road.Stage > stage) return false;
        if (!road.HasFountain) return road.HeightAt(center, radius + KerbWidth).has_value();
        const float ringRadius = road.Line.Length() / (2 * Pi);
        const Vec3 middle = Level(road.Line.At(0, -ringRadius));
        return glm::distance(center, middle) <= ringRadius + road.HalfWidthWithKerb() + radius;
    };
    return std::ranges::none_of(Plots, onPlot) && std::ranges::none_of(Mouths, onMound) &&
           std::ranges::none_of(Roads, onRoad);
}

}  // namespace tolltown
