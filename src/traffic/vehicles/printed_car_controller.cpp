/*
 * Moves a printed car through its states and keeps its saved record in step. A trip runs from
 * StartCar to CarReachedEndNode, where Park chooses between readiness for the next trip and
 * refuelling. Driving and UpdateWaitTimer take elapsed seconds and count the tank down and the
 * refuelling up. LoadData also ends in Park, so a car saved in mid-trip comes back waiting, not
 * driving.
 */
#include "traffic/vehicles/printed_car_controller.h"

#include "engine/core/json.h"
#include "engine/storage/prefs.h"
#include "traffic/vehicles/car_controller.h"
#include "traffic/vehicles/car_forward_collider.h"

namespace tolltown {

using enum PrintedCarStates;

void PrintedCarController::StartCar() {
    Owner().Show();
    Owner().Get<CarController>()->ForwardCollider->SetPrintedCar(Data.Speed, CalculateIncomeMoney());
    Particle->Play();
    SetState(DRIVING);
}

void PrintedCarController::CarReachedEndNode() {
    Particle->Stop();
    Owner().Hide();
    Park();
    // Park changes the state without saving it, so the save has to come after; before it, the
    // record would still say that the car drives.
    SaveData();
}

void PrintedCarController::Park() {
    const bool empty = GetPrintedCarState() == OUTOFFUEL || GetPrintedCarState() == FILLINGFUEL;
    Data.PrintedCarState = empty ? FILLINGFUEL : WAITINGTOSPAWN;
    if (empty) ResetCar();
}

void PrintedCarController::Driving(float seconds) {
    constexpr float BlinkSeconds = 0.75f;
    const float before = Data.Fuel;
    Data.Fuel = std::max(Data.Fuel - seconds, 0.0f);
    FuelSliderFiller->FillAmount = Data.Fuel / MaxFuelAmount;
    if (std::ceil(before) != std::ceil(Data.Fuel)) SaveData();  // Once a second, so that a kill keeps the tank.
    // The state check lets the endless blinking start once, not again on each call while the tank
    // stays empty.
    if (Data.Fuel > 0 || GetPrintedCarState() == OUTOFFUEL) return;
    Tweens::Tint(FuelSliderBG, Colors::Red, BlinkSeconds).Looped(Tween::Forever, Loop::Yoyo);
    SetState(OUTOFFUEL);
}

void PrintedCarController::UpdateWaitTimer(float seconds) {
    const float before = Data.WaitTimer;
    Data.WaitTimer += seconds;
    if (Data.WaitTimer < WaitTime) {
        if (std::floor(before) != std::floor(Data.WaitTimer)) SaveData();
        return;
    }
    Data.WaitTimer = 0;
    Data.Fuel = MaxFuelAmount;
    ResetCar();
    SetState(WAITINGTOSPAWN);
}

void PrintedCarController::ResetCar() {
    Tweens::Kill(FuelSliderBG);
    FuelSliderBG->Paint = Colors::Black;
    FuelSliderFiller->FillAmount = 1;
}

void PrintedCarController::SetState(PrintedCarStates state) {
    Data.PrintedCarState = state;
    SaveData();
}

// The index and the level together tell the records apart, so both must be set before LoadData or
// SaveData runs.
std::string PrintedCarController::SaveKey() const {
    return fmt::format("PrintedCar{}Level{}", _carIndex, Owner().Get<CarController>()->CarLevel);
}

void PrintedCarController::SaveData() const {
    Prefs::SetString(SaveKey(), RecordToText(Data));
}

void PrintedCarController::LoadData() {
    constexpr float FastestSpeed = 30;  // Any faster and it would overshoot the nodes.
    const auto stored = ParseRecord<PrintedCarDatas>(Prefs::GetString(SaveKey()));
    // An absent or unusable record is overwritten at once with the present values of Data.
    if (!stored || stored->Speed <= 0 || stored->Income <= 0 || !std::isfinite(stored->Income)) return SaveData();
    Data = {.Speed = std::min(stored->Speed, FastestSpeed),
            .Fuel = std::clamp(stored->Fuel, 0.0f, MaxFuelAmount),
            .Income = stored->Income,
            .WaitTimer = std::clamp(stored->WaitTimer, 0.0f, WaitTime),
            .PrintedCarState = stored->PrintedCarState};
    Park();
}

void PrintedCarController::OnAppFocus(bool focused) {
    if (!focused) SaveData();
}

}  // namespace tolltown
