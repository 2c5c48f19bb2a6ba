/*
 * Drives two signs over a city in the map view: a label that rises with recent income, and a
 * marker that map events show and hide.
 */
#include "economy/big_map/city_signs.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/big_map/big_map_map_button.h"
#include "economy/wallet/money_text.h"
#include "engine/scene/time.h"

namespace tolltown {

void BigMapCityGain::Update() {
    constexpr float WindowSeconds = 2;

    // On the frame in which the map opens, wasActive is still false, so the code below drops what
    // was earned while it was closed and starts a new window.
    bool wasActive = std::exchange(_mapActive, BigMapCamController::Instance->MapViewActive);
    if (!_mapActive) return MoneyText->Owner().Hide();

    _timer += Time::Delta();
    if (wasActive && _timer <= WindowSeconds) return;
    if (wasActive && City->TotalGain != 0) ShowGain();
    _timer = 0;
    City->TotalGain = 0;
}

void BigMapCityGain::ShowGain() {
    constexpr float RiseSeconds = 1;
    Ref<Object> label = MoneyText->Owner();
    MoneyText->Set("+" + ShortMoney(City->TotalGain, true));
    // The last rise left the label enlarged and moved, so both are reset before it shows again.
    label->SetLocalScale(1).SetLocalPosition({}).Show();
    Tweens::Scale(label, TargetScale, RiseSeconds);
    Tweens::LocalMoveAxis(label, 1, TargetY, RiseSeconds).Then([=] { label->Hide(); });
}

void BigMapCityPlayHere::OnCreate() {
    BigMapMapButton& map = *BigMapMapButton::Instance;
    map.MapButotnClickedEvent.Subscribe(this, [this] { Owner().Child(0).Show(); });
    map.CitySelectedEvent.Subscribe(this, [this] { Owner().Child(0).Hide(); });
}

}  // namespace tolltown
