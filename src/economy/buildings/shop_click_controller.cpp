#include "economy/buildings/shop_click_controller.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/buildings/shops.h"
#include "economy/garage/car_panel_tabs.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"

namespace tolltown {
namespace {

void TapBuildingOf(const Object& part) {
    if (RewardedAdsIntervalManager::Instance->IsAnyPopUpActive() || CarPanelTabs::Instance->IsOpen()) return;
    if (auto* shop = part.GetInParents<Shops>()) shop->ShopOnClick();
}

}  // namespace

void ShopClickController::Update() {
    if (!Input::PointerDown() || Ui::IsPointerOverUi()) return;
    const BigMapCamController& view = *BigMapCamController::Instance;
    const auto* camera = view.Owner().Get<Camera>();
    if (camera != Camera::Main() || view.MapViewActive) return;  // In the map view a tap picks a city.
    const Ray ray = camera->ScreenToRay(Input::PointerPosition());
    if (const auto hit = Physics::Raycast(ray, Infinity, MaskOf(Layers::Building))) TapBuildingOf(hit->Shape->Owner());
}

void BuildingsUpgradeButton::OnCreate() {
    Owner().Get<Button>()->OnClick(this, [this] { TapBuildingOf(Owner()); });
}

}  // namespace tolltown
