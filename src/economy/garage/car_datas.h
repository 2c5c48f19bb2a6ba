#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics.h"
#include "traffic/vehicles/car_types.h"

namespace tolltown {

/// How many times the basic toll a vehicle of that level pays.
int TollMultiplier(int carLevel);

/// One row of the vehicle panel: a kind and level, what it pays, how many the player has, and one more for videos.
class CarDatas : public Component {
public:
    CarTypes CarType = CarTypes::CAR;
    int CarLevel = 0;
    int AddCarAmount = 1;
    int AdAmount = 1;  ///< Videos per grant. The best level that the player has of a kind takes two instead.

    Ref<Object> CarPanel;  ///< Closes after a grant.
    Ref<Graphic> CarImage;
    Ref<Object> UnlockPanel;
    Ref<Object> LockPanel;
    Ref<Text> GainText;
    Ref<Text> CarCount;
    Ref<Text> WatchedAdText;

    void RewardedWatched();

    void OnCreate() override { _tempAdAmount = AdAmount; }
    void OnEnable() override;

private:
    std::string WatchedKey() const;
    bool OwnsFromLevel(int level) const;
    bool IsLocked() const;
    std::string GainPerPassText() const;
    void SetAdAmount();
    void SetWatched(int amount);
    void ShowWatched();

    int _tempAdAmount = 1;  // As authored.
    int _watchedAdAmount = 0;
};

}  // namespace tolltown
