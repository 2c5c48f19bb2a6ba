/*
 * Builds what is seen of a city's roads, the growth on strips kept for later ones, and the land
 * and sea around the cities. CityScenery::AddTo makes three renderers without a shape, and Show
 * fills them for a stage and theme, doing nothing while both stay as they were. Growth and the
 * landscapes ask the plans the same question from opposite sides: a landscape grows where no road
 * will ever run, Growth where one will but not yet. Landscapes are built once per theme and kept
 * for the life of the program.
 */
#include "scenes/world/scenery.h"

#include <map>

#include "art/landscape/sea.h"
#include "art/landscape/site.h"
#include "art/models/road_furniture.h"
#include "art/roads/road_surface.h"
#include "economy/city/upgrade_manager.h"
#include "scenes/world/world_plan.h"

namespace tolltown {
namespace {

using Models::Prop;

constexpr int NotBought = -2;  // Before even the first road is staked out.
constexpr Material Flat{.CastsShadow = false};
constexpr Vec2 CityReach{90, 64};  // In (x, z), from its origin.
constexpr float GrowthSpacing = 5.6f;
constexpr float GrowthRadius = 1.8f;
constexpr float GrowthPartSize = 30;  // About a fifth of the city camera's view across.

// An index below 0 counts as the first city, and further cities go round the three themes again:
// index 4 gives 4 % 3 = 1, the desert.
LandTheme PlayedTheme() {
    constexpr std::array Themes{LandTheme::Suburb, LandTheme::Desert, LandTheme::City};
    return Themes[std::max(UpgradeManager::Instance->SelectedBigMapCityIndex, 0) % Themes.size()];
}

Color MoundColor(LandTheme theme) {
    return theme == LandTheme::Desert ? Color::Hex(0xD99E5F) : Color::Hex(0x7CC05A);
}

std::vector<Prop> GrowthOf(LandTheme theme) {
    using enum Prop;
    // A prop listed twice takes two of the places that Growth picks from, so repeats set the mix.
    if (theme == LandTheme::Desert) return {Cactus, Cactus, Palm, DesertRock, DryBush, DryBush};
    if (theme == LandTheme::City) return {Tree, Tree, Poplar, BlossomTree, Bush};
    return {Tree, Tree, Pine, Poplar, BlossomTree, Bush, Bush, Flowers, Sheep};
}

/// The landscape keeps off every road to come. This fills those strips, and retreats one stage ahead of the roads.
MeshRef Growth(const CityPlan& plan, int stage, LandTheme theme) {
    const std::vector<Prop> props = GrowthOf(theme);
    RandomStream dice;
    ChunkGrid growth(GrowthPartSize);
    // Walks a grid 5.6 apart, where cell.y stands for z. With a reach of 90 by 64 that makes 33
    // columns of 23 cells.
    for (Vec2 cell = -CityReach; cell.x < CityReach.x; cell.x += GrowthSpacing) {
        for (cell.y = -CityReach.y; cell.y < CityReach.y; cell.y += GrowthSpacing) {
            // A unit offset moves a plant by at most 0.45 * 5.6 = 2.52, less than half a cell, so
            // plants of neighbouring cells keep their order.
            const Vec3 place = Level(Vec3{cell.x, 0, cell.y} + dice.InsideSphere() * GrowthSpacing * 0.45f);
            // The dice are rolled before the cell is tested, so that the sequence of rolls is the
            // same whichever cells a stage rejects.
            const Prop prop = dice.Pick(props);
            const int variant = dice.Range(0, Models::PropVariants);
            // Two reasons to leave a cell bare: no road will ever come near, so the landscape
            // covers it, or a road up to the next stage passes within GrowthRadius.
            if (plan.IsClear(place, 0, plan.DrawableRoadCount()) || !plan.IsClear(place, GrowthRadius, stage + 1))
                continue;
            // Sunk a little into the ground. The turn follows from the place's x and costs no roll
            // of the dice.
            growth.Add(*Models::PropMesh(prop, variant), {place - AxisY * 0.06f, AxisY * place.x * 50.0f});
        }
    }
    for (const Mouth& mouth : plan.Mouths) {
        // Mouths come one stage ahead, in step with the retreat of the growth: stage 2 already
        // shows those of stage 3.
        if (mouth.Stage > stage + 1) continue;
        growth.Add(*Models::TunnelMouth(mouth.Width, MoundColor(theme)),
                   {mouth.Position, ToEuler(LookRotation(mouth.Inward))});
    }
    return growth.Build();
}

/// Downtown, anything as wide as a tower also stays out of the camera's line of sight to the roads behind it.
bool HasRoom(LandTheme theme, Vec2 center, float radius) {
    constexpr Vec2 HiddenBehind{9, 0};
    const bool mayBeTall = theme == LandTheme::City && radius > Models::LotSize / 2;
    const WorldPlan& world = WorldPlan::Get();
    // The second circle lies 9 further along x and is half as wide: for a wide piece of radius 6
    // at x = 20, a circle of radius 3 at x = 29 must be free too.
    return world.IsFree(center, radius) && (!mayBeTall || world.IsFree(center + HiddenBehind, radius / 2));
}

// Shows the landscape of one theme. The first instance to be created for a theme pays for building
// it, and later ones take the meshes from the map.
class LandScenery : public Component {
public:
    explicit LandScenery(LandTheme theme) : _theme(theme) {}

    void OnCreate() override {
        static std::map<LandTheme, Landscape> built;  // Outlives a reload of the scene.
        if (!built.contains(_theme)) {
            const auto isFree = [this](Vec2 center, float radius) { return HasRoom(_theme, center, radius); };
            built[_theme] = BuildLandscape({.Ground = WorldPlan::Get().Land, .Theme = _theme, .IsFree = isFree});
        }
        Owner().AddChild("Ground").Add<MeshRenderer>(built[_theme].Ground, Flat);
        Owner().AddChild("Props").Add<MeshRenderer>(built[_theme].Props);
    }

private:
    LandTheme _theme;
};

}  // namespace

CityScenery& CityScenery::AddTo(Object& city, const CityPlan& plan) {
    Object& object = city.AddChild("Scenery");
    auto& scenery = object.Add<CityScenery>();
    // Only the address is kept, so the plan must outlive the scenery. Those in WorldPlan::Get()
    // do.
    scenery._plan = &plan;
    scenery._paving = object.AddChild("Paving").Add<MeshRenderer>(nullptr, Flat);
    scenery._structures = object.AddChild("Structures").Add<MeshRenderer>();
    scenery._growth = object.AddChild("Growth").Add<MeshRenderer>();
    return scenery;
}

void CityScenery::Show(int stage) {
    const std::pair wanted(stage, PlayedTheme());
    // Stores the new pair and compares the old one in one step. Before the first call _shown is
    // empty, which equals no pair, so that call builds. The theme belongs to the key because
    // growth and mounds depend on it.
    if (std::exchange(_shown, wanted) == wanted) return;

    std::vector<const RoadShape*> roads;
    for (const RoadPlan& road : _plan->Roads) roads.push_back(&road);
    const RoadSurface surface = BuildRoadSurface(roads, _plan->Crossings, stage);
    _paving->Shape = surface.Paving;
    _structures->Shape = surface.Structures;
    _growth->Shape = Growth(*_plan, stage, wanted.second);
}

void AddWildLand(Object& place, const CityPlan& plan) {
    place.Add<StageScenery>(CityScenery::AddTo(place, plan), NotBought);
}

void AddLandscapes(Object& world, BigMapReset& reset) {
    const auto add = [&](std::string name, LandTheme theme) -> Object& {
        Object& land = world.AddChild(std::move(name));
        // Hidden before LandScenery is added, so that its mesh is not built until the land is
        // first shown.
        land.Hide();
        land.Add<LandScenery>(theme);
        return land;
    };
    reset.SuburbEnv = add("SuburbEnv", LandTheme::Suburb);
    reset.DessertEnv = add("DessertEnv", LandTheme::Desert);
    reset.CityEnv = add("CityEnv", LandTheme::City);
    reset.BigMapEnv = world.AddChild("BigMapEnv");
    reset.BigMapEnv->Add<MeshRenderer>(SeaAround(WorldPlan::Get().Land), Flat);
}

}  // namespace tolltown
