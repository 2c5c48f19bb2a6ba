// A vehicle's income: the formula, the floating text that pays it, and the vehicle's side of a toll.
#include "traffic/vehicles/car_gave_money.h"

#include "economy/city/city_data.h"
#include "economy/city/upgrade_manager.h"
#include "economy/wallet/money_manager.h"
#include "monetisation/pacing/special_cars_interval_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "shell/pool_manager.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "traffic/traffic_flow_by_time.h"
#include "traffic/vehicles/car_controller.h"

namespace tolltown {
namespace {

constexpr int BestCarLevel = 4;
constexpr int RareTextLevel = 5;  // Special and printed cars get the largest text.
constexpr Color BonusColor{0.75f, 0, 0.75f, 1};
constexpr Vec3 AboveVehicle{0, 2, 0};
constexpr Vec3 Rise{4, 2, 2};
constexpr float RiseSeconds = 1;
constexpr float BoostTextDelay = 0.5f;

// In big-map mode the value is looked up by name; in a single city the caller's number is used.
float Tuned(std::string_view name, float inSingleCity) {
    return IsBigMapMode() ? Tuning::Value(name) : inSingleCity;
}

// Raises the base to the level: with the single city's 5, levels 0, 1 and 2 give 1, 5 and 25. A
// power that is infinite or undefined earns 0, and so does a negative one.
Decimal LevelFactor(int level) {
    const float factor = std::pow(Tuned("GainMultiplierByCarLevel", 5), static_cast<float>(level));
    return std::isfinite(factor) ? std::max(ToInt(factor), 0) : 0;
}

/// A bus or truck earns an extra, but where that would beat the best car it gets only a share of that car's income.
Decimal HeavyIncome(int level, const Decimal& perCar, float extra, float cappedShare) {
    // In a single city with 1 per car, a bus of level 3 would earn 125 * (1 + 20) = 2625. The best
    // car earns 625, so the bus gets 0.75 of that, 468.75. With 10 per car a level 0 bus earns 30,
    // below the cap of 6250, and keeps it.
    const Decimal income = LevelFactor(level) * (perCar + Decimal(extra));
    const Decimal cap = LevelFactor(BestCarLevel) * perCar;
    return cap < income ? cap * Decimal(cappedShare) : income;
}

void Pay(const CarController& car, Vec3 position, Color color, const Decimal& amount, float delay) {
    const Ref<Object> text = PoolManager::Instance->GetObjectFromPool(CarGaveMoney::PoolKey);
    text->Get<CarGaveMoney>()->Animate(position, car.CarLevel, car.CarType, color, amount, delay);
}

// True while a rewarded car is selected and the keep button is absent or not active.
bool IsOnTestDrive(const CarController& car) {
    if (!car.RewardedCar) return false;
    const SpecialCarsIntervalManager& rentals = *SpecialCarsIntervalManager::Instance;
    return rentals.CarSelected && !(rentals.KeepButton && rentals.KeepButton->IsActive());
}

}  // namespace

Decimal VehicleIncome(CarTypes kind, int level, Decimal amount) {
    const Decimal& perCar = UpgradeManager::Instance->IncomeAmountPerCar;
    // Printed cars go first because their amount is a factor, not a sum; the next line would pay
    // it out as it stands.
    if (kind == CarTypes::PRINTER) return amount * perCar;
    if (amount > 0) return amount;
    switch (kind) {
        case CarTypes::BUS: return HeavyIncome(level, perCar, Tuned("BusExtraGainAmount", 20), 0.75f);
        case CarTypes::TRUCK:
        case CarTypes::MONEYTRUCK: return HeavyIncome(level, perCar, Tuned("TruckExtraGainAmount", 10), 0.9f);
        // Levels 0 to 3 earn 250, 200, 150 and 100 times the income per car, any other level just
        // once.
        case CarTypes::SPECIAL: return perCar * (level >= 0 && level <= 3 ? 250 - 50 * level : 1);
        default: return LevelFactor(level) * perCar;
    }
}

void CarGaveMoney::Animate(Vec3 position, int level, CarTypes kind, Color color, Decimal amount, float delay) {
    const Decimal income = VehicleIncome(kind, level, amount);
    TrafficFlowByTime::Instance->TotalIncome += income;
    MoneyManager::Instance->AddMoney(income);

    MoneyText->Set("+" + MoneyManager::ParseMoney(income, true, true, true));
    MoneyText->Paint = color;
    const int textLevel = kind == CarTypes::SPECIAL || kind == CarTypes::PRINTER ? RareTextLevel : level;
    // A text from the pool still has the scale at which its last rise ended, 1.2 for level 2, so
    // it is reset before the tweens start.
    Owner().SetPosition(position).SetLocalScale(StartScale);
    Tweens::Scale(Owner(), 1 + static_cast<float>(textLevel) / 10, RiseSeconds).Delayed(delay);
    Tweens::Move(Owner(), position + Rise, RiseSeconds).Delayed(delay).Then([this] {
        PoolManager::Instance->SendObjectToPool(Owner(), Owner().Name);
    });
}

void CarController::GaveMoney(Decimal amount, bool doubleGate) {
    if (IsOnTestDrive(*this)) return;

    // With the income boost this runs twice, so the payment and the city's gain both double, while
    // the passing is counted once.
    const auto payToll = [&](Color color, float delay) {
        Pay(*this, Owner().Position() + AboveVehicle, color, amount, delay);
        if (_bigMapActive && CurrentCity) CurrentCity->AddGainToCity(*this);
    };
    payToll(doubleGate ? BonusColor : MoneyColor, 0);
    if (SubIAPManager::Instance->IncomeBoostActive()) payToll(BonusColor, BoostTextDelay);
    TrafficFlowByTime::Instance->CountPassing();
}

// Skips the test-drive check, the boost and the passing count. Except for a printed car, an amount
// of 0 or less falls back to the formula in VehicleIncome.
void CarController::GaveMoneyToShop(const Object& anchor, float amount) {
    Pay(*this, anchor.Position(), BaseColor, Decimal(amount), 0);
}

}  // namespace tolltown
