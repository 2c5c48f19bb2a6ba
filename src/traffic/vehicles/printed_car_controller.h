#pragma once

#include "engine/core/decimal.h"
#include "engine/render/particles.h"
#include "engine/ui/graphics.h"

namespace tolltown {

enum class PrintedCarStates { WAITINGTOSPAWN, DRIVING, OUTOFFUEL, FILLINGFUEL };

/// The saved record of one printed car.
struct PrintedCarDatas {
    float Speed = 0;
    float Fuel = 0;
    float Income = 0;  ///< A toll pays this many times the city's income per vehicle.
    float TimeToOutOfFuel = 0;
    float WaitTimer = 0;
    PrintedCarStates PrintedCarState = PrintedCarStates::WAITINGTOSPAWN;

    void Fields(auto&& field) {
        field("Speed", Speed);
        field("Fuel", Fuel);
        field("Income", Income);
        field("TimeToOutOfFuel", TimeToOutOfFuel);
        field("WaitTimer", WaitTimer);
        field("PrintedCarState", PrintedCarState);
    }
};

/// What a printed car has beyond any other vehicle: a speed, an income factor and a tank of its own, and a state that
/// is saved with every change. The traffic burns no fuel, so in practice it is either waiting or driving.
class PrintedCarController : public Component {
public:
    PrintedCarDatas Data;  ///< The template's values until LoadData.
    float MaxFuelAmount = 60;
    float WaitTime = 30;  ///< Seconds to refuel.
    Ref<ParticleSystem> Particle;
    Ref<Image> FuelSliderFiller;
    Ref<Image> FuelSliderBG;

    void SetCarIndex(int index) { _carIndex = index; }  ///< Among the cars of its level.
    PrintedCarStates GetPrintedCarState() const { return Data.PrintedCarState; }
    bool IsReadyToSpawn() const { return GetPrintedCarState() == PrintedCarStates::WAITINGTOSPAWN; }
    Decimal CalculateIncomeMoney() const { return Decimal(Data.Income); }

    void StartCar();
    void CarReachedEndNode();  ///< Hides it.

    void Driving(float seconds);  ///< Burns fuel.
    void UpdateWaitTimer(float seconds);

    void SaveData() const;
    void LoadData();  ///< A damaged record gives way to the template's values.

    void OnAppFocus(bool focused) override;
    void OnAppQuit() override { SaveData(); }

private:
    std::string SaveKey() const;
    void SetState(PrintedCarStates state);
    void Park();
    void ResetCar();

    int _carIndex = 0;
};

}  // namespace tolltown
