#include "scenes/world/city_plan.h"

#include <fmt/format.h>

#include "art/models/buildings.h"
#include "art/models/road_furniture.h"
#include "engine/ui/canvas.h"
#include "scenes/world/city_checks.h"
#include "scenes/world/road_course.h"

namespace tolltown {
namespace {

// Pixels from the middle of the screen to the middle of a road's end marker: clear of the columns of round buttons at
// the sides, of the wallet and the mission above, and of the prompt to draw below.
constexpr Vec2 ClearOfHud{160, 280};
constexpr float ShortestDrawing = 12;
constexpr float ClosestDrawingView = 64;
constexpr float GateRoom = 1.2f;  // Before and behind an arch.
// Beside a bridge's deck, within this much of it, the deck would hide the legs of an extra gate from the camera.
constexpr float ExtraGateFromBridges = DeckHeight;
constexpr float ExtraGateFromMarkers = 8;  // A marker's ring, as it pulses, and a gate's arch beside it.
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

/// Where the player starts and ends drawing the roads that are drawn.
std::vector<Vec3> MarkerPlaces(const CityPlan& city) {
    std::vector<Vec3> places;
    for (const RoadPlan& road : city.Roads) {
        if (road.Id == 0) continue;
        places.push_back(road.Line.At(road.DrawnFrom));
        if (!road.IsRing) places.push_back(road.Line.At(road.DrawnTo));
    }
    return places;
}

/// The station nearest to `wish` with room for gates over `length`, `fromBridges` away from a deck above and
/// `fromMarkers` from where a road is to be drawn.
std::optional<float> FindGatePlace(const CityPlan& city, const RoadPlan& road, float wish, float length,
                                   float fromBridges = 0, float fromMarkers = 0) {
    const std::vector<Vec3> markers = fromMarkers > 0 ? MarkerPlaces(city) : std::vector<Vec3>{};
    std::vector<float> stations = road.Line.Stations();
    std::ranges::stable_sort(stations, {}, [&](float station) { return std::abs(station - wish); });
    const auto fits = [&](float station) {
        const float from = station - GateRoom;
        const float to = station + length + GateRoom;
        const auto blocks = [&](float gate, float gateLength) {
            return gate - GateRoom < to && gate + gateLength + GateRoom > from;
        };
        return from > road.ClearFrom && to < road.ClearTo &&
               std::ranges::none_of(road.Tolls, [&](float toll) { return blocks(toll, SecondGateGap); }) &&
               std::ranges::none_of(
                   city.ExtraGates,
                   [&](const LanePlace& gate) { return &city.Roads[gate.Road] == &road && blocks(gate.Station, 0); }) &&
               city.IsAlone(road, from, to, fromBridges) && std::ranges::none_of(markers, [&](Vec3 marker) {
                   return glm::distance(Level(marker), Level(road.Line.At(station))) < fromMarkers;
               });
    };
    const auto found = std::ranges::find_if(stations, fits);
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

/// On the roads that the city has from its beginning, as near to the middle of its first view as there is room:
/// off the ground that a bridge hides and, where there is room enough, off the markers of the roads to be drawn.
void PlaceExtraGates(CityPlan& city, const Content& roads) {
    const Vec3 middle = city.Views.front().Center;
    while (std::ssize(city.ExtraGates) < ExtraGateCount) {
        std::vector<LanePlace> places;
        for (const float fromMarkers : {ExtraGateFromMarkers, ExtraGateFromMarkers / 2, 0.0f}) {
            for (int i = 0; i < std::ssize(city.Roads) && city.Roads[i].Stage == city.Roads.front().Stage; ++i) {
                const RoadPlan& road = city.Roads[i];
                const float wish = road.Line.Nearest(middle).Station;
                if (const auto station = FindGatePlace(city, road, wish, 0, ExtraGateFromBridges, fromMarkers))
                    places.push_back({i, 0, *station});
            }
            if (!places.empty()) break;
        }
        if (places.empty())
            roads.Fail(fmt::format("a city's first roads need room for {} extra gates", ExtraGateCount));
        city.ExtraGates.push_back(std::ranges::min(places, {}, [&](const LanePlace& place) {
            return glm::distance(city.Roads[place.Road].Line.At(place.Station), middle);
        }));
    }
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

bool CityView::Shows(Vec3 point) const {
    const Vec3 seen = glm::inverse(CameraRotation()) * (point - CameraPosition());
    const Vec2 pixels = glm::abs(Vec2(seen)) / seen.z * FocalLength();
    return pixels.x <= ClearOfHud.x && pixels.y <= ClearOfHud.y;
}

CityPlan CityPlan::Read(const Content& file) {
    file.Only({"id", "origin", "maxCarLevel", "view", "carLimits", "plots", "roads"});
    CityPlan city{.Id = file["id"].String(),
                  .Origin = FromMap(file["origin"].Point2(MapReach)),
                  .MaxCarLevel = file["maxCarLevel"].Int(0, 4),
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
