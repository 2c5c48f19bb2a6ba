/*
 * Adds the boosters of the city: double gates, kept gates and the money truck with its bubble in
 * the HUD. BuildBoosters walks over the cities once, fits each toll gate with a money collector
 * and gathers the cities in reverse, then creates the controllers that use the results. The world
 * must be built before this runs.
 */
#include "art/kit.h"
#include "economy/boosters/double_gates_controller.h"
#include "economy/boosters/keep_gates_controller.h"
#include "economy/boosters/money_truck_canvas.h"
#include "economy/boosters/money_truck_controller.h"
#include "monetisation/ads/rewarded_progress_buttons.h"
#include "scenes/progress/progress.h"
#include "scenes/world/world.h"

namespace tolltown {
namespace {

/// The panel's own position is the truck's; the bubble floats above that.
void BuildTruckBubble(GameScene& scene) {
    // With no size of its own, the panel is a point on the truck, and the offsets of its children
    // are measured from there. As the first child it lies behind the rest of the HUD.
    Object& panel = AddElement(scene.Hud, "MoneyTruckPanel", Sized(0, 0));
    panel.SetSiblingIndex(0);
    panel.Hide();
    // A square of 20 turned by 45 degrees is about 28 high, so the tail reaches from about 16 to
    // 44 above the truck and its lower corner points down at it.
    Kit::Box(panel, "Tail", At(Anchor::Center, {0, 30}, {20, 20}), Theme::Orange.Darker(0.22f), 3)
        .Owner()
        .SetLocalRotation(Euler(0, 0, 45));
    auto video = Kit::VideoButton(panel, "MoneyTruckButton", At(Anchor::Center, {0, 60}, {140, Kit::FingerHeight}), "");
    video.Root.Add<Kit::Pulse>();
    video.Root.Add<KeepsClear>();  // It follows the truck past buildings, whose signs step aside, as for a rental's.
    AddRewarded<RewardedMoneyTruck>(video, "运钞车");
    Kit::BarView time = Kit::ProgressBar(video, "Time", TopBand(14, -16, 14), Theme::Gold);

    auto& bubble = scene.AddManager<MoneyTruckCanvasUI>("MoneyTruckBubble");
    bubble.Panel = panel;
    bubble.MoneyText = video.Caption;
    bubble.TimerText = time.Caption;
    bubble.Filler = time.Filler;
}

}  // namespace

void BuildBoosters(GameScene& scene) {
    std::vector<Ref<CityData>> lastCityFirst;
    for (const CitySite& site : WorldMap::Instance->Cities) {
        for (const TollSite& toll : site.Tolls) toll.Gate->Add<MoneyCollectors>().DoubleGates = toll.SecondGate;
        // Inserting at the front reverses the order: cities 1, 2, 3 end up as 3, 2, 1.
        lastCityFirst.insert(lastCityFirst.begin(), site.City);
    }
    // This searches the world for the collectors, so it must follow the loop that adds them.
    scene.AddManager<DoubleGatesController>("DoubleGatesController").FindMoneyCollectors(scene.World);
    scene.AddManager<KeepGatesController>("KeepGatesController").AddCities(lastCityFirst);
    scene.AddManager<MoneyTruckController>("MoneyTruckController");
    BuildTruckBubble(scene);
}

}  // namespace tolltown
