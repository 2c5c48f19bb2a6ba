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
constexpr float GateClearance = 4;  // Units of a screen canvas between two gates.
constexpr float LongestSecondGateGap = 12;
constexpr float SecondGateStep = 0.4f;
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

/// The first stage from which `road` has no room at `station` for gates over `length`, off its tolls and `fromBridges`
/// away from a deck above: the stage of the first road to come near. None for a place that has room at every stage.
int RoomForGatesUntil(const CityPlan& city, const RoadPlan& road, float station, float length, float fromBridges = 0) {
    const float from = station - GateRoom;
    const float to = station + length + GateRoom;
    for (std::size_t i = 0; i < road.Tolls.size(); ++i) {
        if (road.Tolls[i] - GateRoom < to && road.SecondGates[i] + GateRoom > from) return road.Stage;
    }
    if (from <= road.ClearFrom || to >= road.ClearTo) return road.Stage;
    return city.FirstStageNear(road, from, to, fromBridges);
}

bool HasRoomForGates(const CityPlan& city, const RoadPlan& road, float station, float length) {
    return RoomForGatesUntil(city, road, station, length) == std::numeric_limits<int>::max();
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

/// What a gate covers on the screen: a rectangle around each leg and one around the crown, the open arch between them
/// left out.
using GateShape = std::array<Rect, 3>;

/// Whether two gates keep a gap between them; so also when one is not seen.
bool AreApart(const std::optional<GateShape>& one, const std::optional<GateShape>& other) {
    return !one || !other || std::ranges::none_of(*one, [&](const Rect& part) {
        const Rect grown{part.Min - GateClearance, part.Max + GateClearance};
        return std::ranges::any_of(*other, [&](const Rect& others) { return grown.Overlaps(others); });
    });
}

/// The rectangle that a box in the space of a thing, from `foot` and turned by `turn`, covers on the screen of `view`;
/// none when some of it is behind the camera.
std::optional<Rect> SeenBox(const CityView& view, const Bounds& box, Vec3 foot, Quat turn) {
    Rect seen{Vec2(Infinity), Vec2(-Infinity)};
    for (int index = 0; index < 8; ++index) {
        const Vec3 corner = glm::mix(box.Min, box.Max, Vec3(index & 1, (index >> 1) & 1, (index >> 2) & 1));
        const std::optional<Vec2> place = view.OnScreen(foot + turn * corner);
        if (!place) return std::nullopt;
        seen = {glm::min(seen.Min, *place), glm::max(seen.Max, *place)};
    }
    return seen;
}

/// A gate as it would stand at a station of a road.
struct GateSite {
    Bounds Extent;
    Vec3 Foot;
    Quat Turn;

    /// A gate that pulses when it comes, as a won extra gate and a second gate do, is taken at its tallest.
    GateSite(const RoadPlan& road, float station, bool pulses)
        : Extent(Models::TollGate(2 * road.HalfWidth() - ShoulderWidth, Models::GateLook::Extra)->Extent),
          Foot(road.Line.At(station)),
          Turn(LookRotation(road.Line.Forward(station))) {
        if (pulses) Extent.Max.y *= 1 + GatePulseStretch;
    }

    std::optional<Rect> Seen(const CityView& view) const { return SeenArea(view, Extent, Foot, Turn); }

    /// What `view` shows of its legs and its crown.
    std::optional<GateShape> Shape(const CityView& view) const {
        const float legs = Extent.Max.x - Models::TollGateLegThickness;
        const Bounds left{Extent.Min, {-legs, Models::TollGateSpring, Extent.Max.z}};
        const Bounds right{{legs, Extent.Min.y, Extent.Min.z}, {Extent.Max.x, Models::TollGateSpring, Extent.Max.z}};
        const Bounds crown{{Extent.Min.x, Models::TollGateSpring, Extent.Min.z}, Extent.Max};
        GateShape shape;
        for (int part = 0; const Bounds& box : {left, right, crown}) {
            const std::optional<Rect> seen = SeenBox(view, box, Foot, Turn);
            if (!seen) return std::nullopt;
            shape[part++] = *seen;
        }
        return shape;
    }

    /// How much of it lies off the screen or under a bar, in shares of the rectangle that it covers there.
    float HiddenShare(const CityView& view) const {
        const Rect clear = CityView::ClearOfBars();
        const std::optional<Rect> seen = Seen(view);
        if (!seen) return 1;
        const Vec2 inside = glm::max(glm::min(seen->Max, clear.Max) - glm::max(seen->Min, clear.Min), Vec2(0));
        return 1 - inside.x * inside.y / (seen->Size().x * seen->Size().y);
    }

    /// Whether, seen from the view in which `later` is drawn, it meets one of the markers of where to start and end,
    /// grown by `pulse`.
    bool MeetsMarkers(const RoadPlan& later, float pulse) const {
        const Bounds resting = DrawMarker(Color{})->Extent;
        const Bounds marker{resting.Min * (1 + pulse), resting.Max * (1 + pulse)};
        const std::optional<Rect> gate = Seen(later.DrawingView);
        std::vector<float> ends{later.DrawnFrom};
        if (!later.IsRing) ends.push_back(later.DrawnTo);
        return std::ranges::any_of(ends, [&](float end) {
            const std::optional<Rect> drawn = SeenArea(later.DrawingView, marker, later.Line.At(end), Quat{});
            return gate && drawn && gate->Overlaps(*drawn);
        });
    }
};

/// Where the gates that stand so far are seen in each view of the city.
class SeenGates {
public:
    explicit SeenGates(const CityPlan& city) : _city(&city) {}

    /// Where `gate` is seen in each view.
    std::vector<std::optional<GateShape>> Seen(const GateSite& gate) const {
        std::vector<std::optional<GateShape>> seen;
        for (const CityView& view : _city->Views) seen.push_back(gate.Shape(view));
        return seen;
    }

    void Add(const GateSite& gate, int stage) { _gates.push_back({Seen(gate), stage}); }

    /// The views from `stage` on that show a gate, seen as `seen`, on one that stands there, or nearer to it than a
    /// gap.
    int Meets(const std::vector<std::optional<GateShape>>& seen, int stage) const {
        int met = 0;
        for (int view = stage; view < std::ssize(seen); ++view) {
            met += std::ranges::any_of(_gates, [&](const Placed& gate) {
                return gate.Stage <= view && !AreApart(seen[view], gate.Seen[view]);
            });
        }
        return met;
    }

private:
    struct Placed {
        std::vector<std::optional<GateShape>> Seen;
        int Stage;
    };
    const CityPlan* _city;
    std::vector<Placed> _gates;
};

/// A toll at the station nearest to `wish` that has room for it and for its second gate, which stands as near behind it
/// as the views show the two apart from each other and from the gates that stand; where the road has too little room
/// for that, where the fewest views show gates on one another, but where some view would still show the second gate on
/// or beside its own toll, in the toll's place instead: the toll's arch gives way to it while it is shown, so that the
/// toll itself turns into the second gate. None where the road has no room.
std::optional<std::pair<float, float>> FindTollPlace(const CityPlan& city, const RoadPlan& road, float wish,
                                                     const SeenGates& standing) {
    std::vector<float> stations = road.Line.Stations();
    std::ranges::stable_sort(stations, {}, [&](float station) { return std::abs(station - wish); });
    const auto found = std::ranges::find_if(
        stations, [&](float station) { return HasRoomForGates(city, road, station, SecondGateGap); });
    if (found == stations.end()) return std::nullopt;
    const float toll = *found;
    const std::vector<std::optional<GateShape>> tollSeen = standing.Seen(GateSite(road, toll, false));
    const int tollMeets = standing.Meets(tollSeen, road.Stage);
    std::pair<float, float> best{toll, toll + SecondGateGap};
    int fewest = std::numeric_limits<int>::max();
    int onToll = 0;  // Of the views, those that show the chosen second gate on its toll.
    for (float gap = SecondGateGap; gap <= LongestSecondGateGap && HasRoomForGates(city, road, toll, gap);
         gap += SecondGateStep) {
        const std::vector<std::optional<GateShape>> second = standing.Seen(GateSite(road, toll + gap, true));
        int own = 0;
        for (int view = road.Stage; view < std::ssize(second); ++view) own += !AreApart(tollSeen[view], second[view]);
        const int met = tollMeets + standing.Meets(second, road.Stage) + own;
        if (met < fewest) std::tie(best, fewest, onToll) = std::tuple(std::pair(toll, toll + gap), met, own);
        if (met == 0) break;
    }
    if (onToll > 0) best.second = toll;
    return best;
}

void PlaceTolls(const CityPlan& city, RoadPlan& road, const Content& source, SeenGates& standing) {
    if (!source.Has("tolls")) return;
    for (const Content& toll : source["tolls"].Items()) {
        const float wish = road.Line.Nearest(FromMap(toll.Point2(MapReach))).Station;
        const std::optional<std::pair<float, float>> place = FindTollPlace(city, road, wish, standing);
        if (!place) toll.Fail("the road has no free stretch for this toll");
        road.Tolls.push_back(place->first);
        road.SecondGates.push_back(place->second);
        standing.Add(GateSite(road, place->first, false), road.Stage);
        standing.Add(GateSite(road, place->second, true), road.Stage);
    }
}

/// What an extra gate costs the player. Gates compare by their first field, then by the next, and so on.
struct GateCost {
    bool OnMarkers = false;      // It lies on a marker of the road to be drawn next, even at its smallest.
    int OnGates = 0;             // The toll and second gates that it is seen on, or too near to.
    float Hidden = 0;            // The share of it that the view hides.
    bool BesideMarkers = false;  // A marker touches it at its largest.
    float FromMiddle = 0;        // From the middle of the view.

    bool IsFree() const { return !OnMarkers && OnGates == 0 && Hidden == 0 && !BesideMarkers; }
    auto operator<=>(const GateCost&) const = default;
};

/// An extra gate that may stand at a stage.
struct GateCandidate {
    LanePlace Place;
    std::vector<std::optional<GateShape>> Shapes;  ///< In the views of the stage.
    GateCost Cost;
};

/// A place on a road with room for an extra gate, off the ground that a bridge hides, from the stage of its road up to
/// that of the first road to come near.
struct ExtraGateRoom {
    LanePlace Place;
    GateSite Site;
    int Until;
};

std::vector<ExtraGateRoom> RoomForExtraGates(const CityPlan& city) {
    std::vector<ExtraGateRoom> places;
    for (int i = 0; i < std::ssize(city.Roads); ++i) {
        const RoadPlan& road = city.Roads[i];
        for (float station : road.Line.Stations()) {
            const int until = RoomForGatesUntil(city, road, station, 0, ExtraGateFromBridges);
            if (until > road.Stage) places.push_back({{i, 0, station}, GateSite(road, station, true), until});
        }
    }
    return places;
}

/// The views in which the gates of `stage` are seen: its own, and that in which the next road is drawn.
std::vector<const CityView*> ViewsOfStage(const CityPlan& city, const RoadPlan* next, int stage) {
    std::vector<const CityView*> views{&city.Views[stage]};
    if (next) views.push_back(&next->DrawingView);
    return views;
}

/// Each stage's view has its own set of extra gates, on the roads that are there, so that each is seen whole from
/// where the city is watched: off the markers of the road to be drawn next, off the toll gates and their second gates
/// and off each other, clear of the bars at the top and bottom of the screen, and as near to the middle of the view as
/// there is room. A gate of the stage before keeps its place and its turn where it still does.
void PlaceExtraGates(CityPlan& city, const Content& roads) {
    const std::vector<ExtraGateRoom> room = RoomForExtraGates(city);
    struct TollGate {
        GateSite Site;
        int Stage;
    };
    std::vector<TollGate> tollGates;
    for (const RoadPlan& road : city.Roads) {
        for (std::size_t i = 0; i < road.Tolls.size(); ++i) {
            tollGates.push_back({GateSite(road, road.Tolls[i], false), road.Stage});
            tollGates.push_back({GateSite(road, road.SecondGates[i], true), road.Stage});
        }
    }

    city.ExtraGates.resize(city.Views.size());
    for (int stage = city.Roads.front().Stage; stage < std::ssize(city.Views); ++stage) {
        const auto next = std::ranges::find_if(
            city.Roads, [&](const RoadPlan& road) { return road.Id != 0 && road.Stage == stage + 1; });
        const RoadPlan* later = next == city.Roads.end() ? nullptr : &*next;
        const std::vector<const CityView*> views = ViewsOfStage(city, later, stage);
        const auto shapes = [&](const GateSite& gate) {
            std::vector<std::optional<GateShape>> seen;
            for (const CityView* view : views) seen.push_back(gate.Shape(*view));
            return seen;
        };
        const auto meet = [](const std::vector<std::optional<GateShape>>& one,
                             const std::vector<std::optional<GateShape>>& other) {
            for (std::size_t view = 0; view < one.size(); ++view) {
                if (!AreApart(one[view], other[view])) return true;
            }
            return false;
        };
        std::vector<std::vector<std::optional<GateShape>>> standing;
        for (const TollGate& gate : tollGates) {
            if (gate.Stage <= stage) standing.push_back(shapes(gate.Site));
        }

        std::vector<GateCandidate> candidates;
        // Off the road to be drawn next, too, as its course is shown while it waits.
        for (const auto& [place, site, until] : room) {
            if (city.Roads[place.Road].Stage > stage || until <= stage + 1) continue;
            GateCandidate& candidate = candidates.emplace_back(
                GateCandidate{place,
                              shapes(site),
                              {.Hidden = site.HiddenShare(city.Views[stage]),
                               .FromMiddle = glm::distance(site.Foot, city.Views[stage].Center)}});
            GateCost& cost = candidate.Cost;
            for (const auto& gate : standing) cost.OnGates += meet(candidate.Shapes, gate);
            if (later) {
                cost.OnMarkers = site.MeetsMarkers(*later, -DrawMarkerPulse);
                cost.BesideMarkers = site.MeetsMarkers(*later, DrawMarkerPulse);
            }
        }
        std::ranges::stable_sort(candidates, {}, &GateCandidate::Cost);

        // The same place as at the stage before, if it is still free, else the cheapest that keeps off the others.
        std::vector<std::optional<std::size_t>> slots(ExtraGateCount);
        const auto fits = [&](std::size_t pick) {
            return std::ranges::none_of(slots, [&](const std::optional<std::size_t>& taken) {
                return taken && (*taken == pick || meet(candidates[pick].Shapes, candidates[*taken].Shapes));
            });
        };
        if (stage > city.Roads.front().Stage) {
            const std::vector<LanePlace>& before = city.ExtraGates[stage - 1];
            for (int slot = 0; slot < ExtraGateCount; ++slot) {
                const auto same = std::ranges::find_if(candidates, [&](const GateCandidate& candidate) {
                    return candidate.Place.Road == before[slot].Road && candidate.Place.Station == before[slot].Station;
                });
                const auto index = static_cast<std::size_t>(same - candidates.begin());
                if (same != candidates.end() && same->Cost.IsFree() && fits(index)) slots[slot] = index;
            }
        }
        for (std::optional<std::size_t>& slot : slots) {
            for (std::size_t pick = 0; pick < candidates.size() && !slot; ++pick) {
                if (fits(pick)) slot = pick;
            }
            if (!slot) {
                roads.Fail(
                    fmt::format("the roads at road level {} need room for {} extra gates that the view shows "
                                "apart from each other",
                                stage + 1, ExtraGateCount));
            }
        }
        for (const std::optional<std::size_t>& slot : slots) city.ExtraGates[stage].push_back(candidates[*slot].Place);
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
    SeenGates standing(city);
    for (std::size_t i = 0; i < roads.size(); ++i) PlaceTolls(city, city.Roads[i], roads[i], standing);
    PlaceExtraGates(city, file["roads"]);
    CheckCity(city, file);
    return city;
}

bool CityPlan::IsAlone(const RoadPlan& road, float from, float to, float fromBridges) const {
    return FirstStageNear(road, from, to, fromBridges) == std::numeric_limits<int>::max();
}

int CityPlan::FirstStageNear(const RoadPlan& road, float from, float to, float fromBridges) const {
    int first = std::numeric_limits<int>::max();
    for (const RoadPlan& other : Roads) {
        if (&other == &road || other.Stage >= first) continue;
        const float reach = road.HalfWidthWithKerb() + other.HalfWidthWithKerb();
        for (float station = from; station < to + 1; ++station) {
            const Vec3 point = road.Line.At(std::min(station, to));
            const RoadLine::Foot foot = other.Line.Nearest(point, reach);
            const bool beyondItsEnd = !other.IsRing && (foot.Station <= 0 || foot.Station >= other.Line.Length());
            if ((foot.Distance <= reach && !beyondItsEnd) ||
                (fromBridges > 0 && PassesAbove(other, point, reach, fromBridges))) {
                first = other.Stage;
                break;
            }
        }
    }
    return first;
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
