#include "economy/buildings/shop_click_controller.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/buildings/shops.h"
#include "economy/garage/car_panel_tabs.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "engine/ui/modal.h"
#include "engine/ui/ui.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"

namespace tolltown {
namespace {

void TapBuildingOf(const Object& part) {
    // An offer that waits its turn off the screen is not in the way: the tap was aimed at the building.
    const bool offerInTheWay = RewardedAdsIntervalManager::Instance->IsAnyPopUpActive() && Modal::AnyOnTheScreen();
    if (offerInTheWay || CarPanelTabs::Instance->IsOpen()) return;
    auto* shop = part.GetInParents<Shops>();
    if (shop && ShopClickController::Instance->IsOwnPressOn(*shop)) shop->ShopOnClick();
}

/// Whether the sign that says what a tap on the building buys, and for how much, is on the screen: a plot whose sign is
/// not drawn, such as one of a neighbouring city at the window's edge, takes no tap.
bool ShowsItsOffer(const Shops& shop) {
    return std::ranges::any_of(Ui::Shown(), [&](const Ui::ShownGraphic& shown) {
        const Object& part = shown.Source->Owner();
        return (shop.FirstBuyCanvas && part.IsInside(*shop.FirstBuyCanvas)) ||
               (shop.UpgradeCanvas && part.IsInside(*shop.UpgradeCanvas));
    });
}

}  // namespace

void ShopClickController::Update() {
    if (!Input::PointerDown()) return;
    const Graphic* onUi = Ui::HitTest(Input::PointerPosition());
    _before = _latest;
    _latest = {.At = Time::UnscaledNow(), .On = onUi ? onUi->Owner().GetInParents<Shops>() : nullptr};
    if (onUi) return;  // A building's own buttons send their taps when they are let go.

    const BigMapCamController& view = *BigMapCamController::Instance;
    const auto* camera = view.Owner().Get<Camera>();
    if (camera != Camera::Main() || view.MapViewActive) return;  // In the map view a tap picks a city.
    const Ray ray = camera->ScreenToRay(Input::PointerPosition());
    const auto hit = Physics::Raycast(ray, Infinity, MaskOf(Layers::Building));
    Shops* shop = hit ? hit->Shape->Owner().GetInParents<Shops>() : nullptr;
    _latest.On = shop;
    if (shop && ShowsItsOffer(*shop)) TapBuildingOf(shop->Owner());
}

bool ShopClickController::IsOwnPressOn(const Shops& shop) const {
    if (_latest.On != &shop || !_before) return true;
    return _before->On == &shop || _latest.At - _before->At >= OwnPressSeconds;
}

void BuildingsUpgradeButton::OnCreate() {
    Owner().Get<Button>()->OnClick(this, [this] { TapBuildingOf(Owner()); });
}

}  // namespace tolltown
