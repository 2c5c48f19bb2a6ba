/*
 * Plays the pop-up for a vehicle made for the first time. The old vehicles are first placed at
 * rest, then slide together once the panel is on the screen, and the new one appears when the
 * slide is over. Each step is started by the delayed callback of the one before, and the first
 * element is kept for the new vehicle.
 */
#include "economy/garage/first_merge_panel.h"

#include "economy/city/upgrade_manager.h"
#include "economy/garage/car_datas.h"
#include "economy/wallet/money_text.h"
#include "engine/ui/modal.h"
#include "shell/tuning/secret_settings.h"

namespace tolltown {
namespace {

constexpr float SlideSeconds = 0.5f;

Decimal BasicToll(CarTypes kind) {
    const Decimal& perCar = UpgradeManager::Instance->IncomeAmountPerCar;
    switch (kind) {
        case CarTypes::CAR: return perCar;
        case CarTypes::BUS: return perCar + Decimal(Tuning::Value("BusExtraGainAmount"));
        case CarTypes::TRUCK: return perCar + Decimal(Tuning::Value("TruckExtraGainAmount"));
        default: return 0;
    }
}

}  // namespace

// Stops a running slide and goes back to the start position first, so the same element can be used
// again at any moment. A level without a model throws.
void FirstMergeElements::ActivateCar(int carLevel, CarTypes carType, bool hideAfterCompleted) {
    Tweens::Kill(Owner());
    Owner().SetLocalPosition(_startPos);
    DisableVehicles();
    if (carType == CarTypes::CAR) Cars.at(carLevel)->Show();
    if (carType == CarTypes::BUS) Buses.at(carLevel)->Show();
    if (carType == CarTypes::TRUCK) Trucks.at(carLevel)->Show();
    if (hideAfterCompleted) Tweens::LocalMove(Owner(), {}, SlideSeconds).Then([this] { DisableVehicles(); });
}

void FirstMergeElements::DisableVehicles() {
    for (const auto* models : {&Cars, &Buses, &Trucks}) SetActive(*models, false);
}

void FirstMergePanel::CarMergedForFirstTime(int carLevel, CarTypes carType) {
    // The text is about the new vehicle, one level up: merging level 1 shows the basic toll times
    // the multiplier of level 2.
    RevenueText->Set("每次经过获得" + Dollars(BasicToll(carType) * TollMultiplier(carLevel + 1)));
    // The showcase may still hold the vehicle of an earlier celebration.
    MergeCarElements.front()->DisableVehicles();
    Particles->Hide();
    const Modal::Unasked followsTheMerge;  // It comes once the player rests, not over the next press of the bar.
    Panel->Show();
    for (FirstMergeElements* old : MergeCarElements | std::views::drop(1)) old->ActivateCar(carLevel, carType, false);
    // The two old ones slide together once the player sees them, and make the new one.
    After(Modal::OnTheScreen(Panel, 0), [this, carLevel, carType] {
        for (FirstMergeElements* old : MergeCarElements | std::views::drop(1))
            old->ActivateCar(carLevel, carType, true);
        // Waits as long as the slide takes, so the new vehicle does not appear while the old ones
        // are still moving.
        After(Modal::OnTheScreen(Panel, SlideSeconds),
              [this, carLevel, carType] { ShowNewVehicle(carLevel + 1, carType); });
    });
}

void FirstMergePanel::ShowNewVehicle(int carLevel, CarTypes carType) {
    FirstMergeElements& showcase = *MergeCarElements.front();
    Particles->Show();
    showcase.ActivateCar(carLevel, carType, false);
    // The scale is set back to 1 first, since an earlier pulse may have left it anywhere up to
    // 1.25.
    Tweens::Scale(showcase.Owner().SetLocalScale(1), 1.25f, 0.5f).Looped(1000, Loop::Yoyo);
}

}  // namespace tolltown
