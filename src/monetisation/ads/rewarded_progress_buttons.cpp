/*
 * Handles the offers whose work goes beyond a single call: names for the garage's placements, what
 * follows a refusal, and the money truck. A garage panel names its placement from its row each
 * time it is enabled. Two offers answer a refusal with the base class's bookkeeping and then an
 * interstitial. The truck's offer turns a tap in the world into a press of its button, so both
 * ways in lead through the same video to Grant().
 */
#include "monetisation/ads/rewarded_progress_buttons.h"

#include "economy/boosters/money_truck_canvas.h"
#include "economy/boosters/money_truck_controller.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "monetisation/pacing/interstitial_interval_manager.h"
#include "shell/layers.h"
#include "shell/sdk_manager.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

constexpr auto TruckTakenKey = "MoneyTruckShowedFirstTime";

const char* KindTitle(CarTypes kind) {
    switch (kind) {
        case CarTypes::BUS: return "巴士";
        case CarTypes::TRUCK: return "卡车";
        case CarTypes::SPECIAL: return "特殊";
        default: return "汽车";
    }
}

}  // namespace

void RewardedCarPanel::OnEnable() {
    const CarDatas& row = *Owner().GetInParents<CarDatas>();
    // A BUS row with CarLevel 0 is named 车库巴士1.
    RewardedPlacementName = fmt::format("车库{}{}", KindTitle(row.CarType), row.CarLevel + 1);
}

void RewardedGetCar::OnRewardedDenied() {
    RewardedVideoButton::OnRewardedDenied();
    // Comes after the base call, so the refusal is already in the pacing list when the
    // interstitial is requested.
    InterstitialIntervalManager::Instance->ShowInterstitial();
}

void RewardedLevelProgressionReward::OnRewardedDenied() {
    RewardedVideoButton::OnRewardedDenied();
    InterstitialIntervalManager::Instance->ShowInterstitial();
}

void RewardedMoneyTruck::Update() {
    // A press over the UI is left to the UI, or one tap on the bubble could also count as a tap on
    // the truck behind it.
    if (!Input::PointerDown() || Ui::IsPointerOverUi() || TrafficManager::Instance->ChallengeActive) return;
    if (!MoneyTruckController::Instance->GetMoneyTruckClickable()) return;
    const Ray ray = Camera::Main()->ScreenToRay(Input::PointerPosition());
    // The ray meets the Vehicle layer alone. An ordinary car in front of the truck takes the hit,
    // and nothing happens.
    const std::optional<Hit> hit = Physics::Raycast(ray, Infinity, MaskOf(Layers::Vehicle));
    if (hit && hit->Shape->Owner().Get<MoneyTruckCanvas>()) _button->Clicked.Fire();
}

void RewardedMoneyTruck::Grant() {
    MoneyTruckController& visit = *MoneyTruckController::Instance;
    const Ref<CarController> truck = MoneyTruckCanvasUI::Instance->Truck;
    // The lambda holds its own Ref to this truck, because it runs after Grant() has returned.
    visit.MoneyFlowAnimation(truck->Owner(), [truck] { truck->CarReachedToNode(); });
    Prefs::SetFlag(TruckTakenKey, true);
    MissionManager::Instance->OnClickMoneyTruck();
    if (visit.MoneyTruckSettingsIndex > 0)
        SDKManager::Instance->SendCustomEventLevelAsValue("MoneyTruckWithExtrasWatched", 0);
}

}  // namespace tolltown
