#pragma once

#include "engine/ui/graphics.h"
#include "monetisation/ads/rewarded_video_button.h"

namespace tolltown {

/// Now and then sends a special car that the player does not own into the traffic, with a video button over it. It
/// earns nothing until it is rented, and then for RentTime seconds. One rental a day is free.
class SpecialCarsIntervalManager : public Manager<SpecialCarsIntervalManager> {
public:
    static constexpr auto RentedNotice = "🚗 试驾车已加入车流";

    float Frequency = 120;  ///< Seconds of play between offers.
    float RentTime = 30;
    bool CheckIsFirstSessionOfDay = false;  ///< Whether there are free rentals.

    Ref<Object> RewardedButton;
    Ref<Object> FreeText;    ///< On the video button, while the rental is free.
    Ref<Object> KeepButton;  ///< Shown exactly while a rental runs.
    Ref<Image> RentTimeFiller;
    Ref<Text> SpecialCarTimerText;  ///< An optional read-out for testers.
    float TopMargin = 0;     ///< Layout units at the edges of the screen that the buttons leave to the HUD, however
    float BottomMargin = 0;  ///< near an edge the car drives. The buttons' own size is counted in.
    float SideMargin = 0;

    bool CarSelected = false;  ///< An offer is pending or running; the spawner provides its car.
    int SelectedCarLevel = 0;
    Ref<Object> SelectedCar;

    void Init();
    void SetSelectedCar(Object& car);
    void GetCarWithAd();
    void RentItFree();

    /// A car that was sent by this has left the road. Only the current offer's ends it, and never a running rental.
    void CarTakenOrOver(const Object& car);

    /// For testers.
    void SendCar() { _timer = Frequency; }
    void Add12Hours();
    void SkipDay();

    void Update() override;
    void LateUpdate() override { SetRewardedButtonPosToCar(); }

private:
    static bool HasDayOver();
    void SetRewardedButtonPosToCar();
    void SetKeepTimer();
    void SpawnCar();
    void EndOffer();

    float _timer = 0;
    float _rentTimer = 0;
    bool _firstFree = false;
};

class RewardedSpecialCar : public RewardedVideoButton {
    void Grant() override { SpecialCarsIntervalManager::Instance->GetCarWithAd(); }
};

/// The button over a rented car, which leads to where it can be bought.
class SpecialCarsKeepIt : public Component {
public:
    void OpenSpecialCars();
};

}  // namespace tolltown
