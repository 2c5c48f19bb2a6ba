/*
 * Times an offer of a special car, its rental and its end. Update counts to Frequency, then
 * SpawnCar picks a level and raises CarSelected; whoever provides the car hands it to
 * SetSelectedCar, which brings up the video button. GetCarWithAd, directly or through RentItFree,
 * swaps that button for KeepButton, and KeepButton being active is what marks a running rental.
 * EndOffer returns all of this state to its start, after the rental time or when the car leaves
 * unrented.
 */
#include "monetisation/pacing/special_cars_interval_manager.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/upgrade_manager.h"
#include "economy/garage/car_panel_tabs.h"
#include "engine/core/text.h"
#include "engine/platform/random.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "monetisation/new_date_time.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/switches/switches.h"
#include "shell/ui/in_game_notification.h"
#include "traffic/vehicles/car_controller.h"

namespace tolltown {
namespace {

using std::chrono::hours;

constexpr auto KeyNextFreeRental = "SpecialCarsFirstRentAdTime";
constexpr float SecondsUntilButton = 0.1f;

}  // namespace

void SpecialCarsIntervalManager::Init() {
    if (CheckIsFirstSessionOfDay) _firstFree = HasDayOver();
}

// Nothing saved means that no free rental was taken yet, which counts as free.
bool SpecialCarsIntervalManager::HasDayOver() {
    const std::optional<DateTime> next = LoadDateTime(KeyNextFreeRental);
    return !next || Clock::Now() > *next;
}

void SpecialCarsIntervalManager::Update() {
    if (!ABRewardCalendar::Instance->NewCarsActive || IsGamePaused()) return;
    // Stands before the pop-up check, so a rental keeps running down under an open pop-up while
    // the wait for the next offer stands still.
    SetKeepTimer();
    if (RewardedAdsIntervalManager::Instance->IsAnyPopUpActive()) return;
    _timer += Time::Delta();
    if (SpecialCarTimerText) SpecialCarTimerText->Set("Special Car Timer " + FormatFixed(_timer, 0));
    // _timer is not reset here; CarSelected prevents a second offer, and EndOffer starts the wait
    // afresh. If SpawnCar finds no candidate, it is tried again on the following frames, so an
    // offer can come as soon as there is one.
    if (_timer >= Frequency && !CarSelected) SpawnCar();
}

void SpecialCarsIntervalManager::SetRewardedButtonPosToCar() {
    const Camera* camera = Camera::Main();
    // Without a car the buttons stay where they were, so KeepButton remains in place when a rented
    // car has left the road.
    if (!SelectedCar || !camera) return;
    const Vec3 pixel(
        Ui::KeepWithin(Vec2(camera->WorldToScreen(SelectedCar->Position())), SideMargin, BottomMargin, TopMargin), 0);
    RewardedButton->SetPosition(pixel);
    KeepButton->SetPosition(pixel);
}

void SpecialCarsIntervalManager::LateUpdate() {
    SetRewardedButtonPosToCar();
    if (!Bubbles) return;
    const bool shown = CityBubblesMayShow();
    Bubbles->Alpha = shown ? 1 : 0;
    Bubbles->CatchesPointer = shown;
}

void SpecialCarsIntervalManager::SetKeepTimer() {
    if (!KeepButton->IsActive()) return;
    _rentTimer += Time::Delta();
    // Runs from full to empty: after 7.5 of 30 seconds it is at 0.75.
    RentTimeFiller->FillAmount = Clamp01(1 - _rentTimer / RentTime);
    if (_rentTimer >= RentTime) EndOffer();
}

void SpecialCarsIntervalManager::SpawnCar() {
    const std::vector<int>& owned = UpgradeManager::Instance->SpecialCarsAmountsByLevel;
    std::vector<int> candidates;
    for (int level = 0; level < std::ssize(owned); ++level) {
        // Owned amounts of 1, 0, 2, 0 leave levels 1 and 3 to pick from.
        if (owned[level] == 0) candidates.push_back(level);
    }
    CarSelected = !candidates.empty();
    if (CarSelected) SelectedCarLevel = Random.Pick(candidates);
}

void SpecialCarsIntervalManager::SetSelectedCar(Object& car) {
    SelectedCar = car;
    car.Get<CarController>()->RewardedCar = true;
    AfterUnscaled(SecondsUntilButton, [this] {
        // Asked after the delay, since the car may have left the road meanwhile or a rental may
        // have begun.
        if (!SelectedCar || KeepButton->IsActive()) return;
        RewardedButton->Show();
        FreeText->SetActive(CheckIsFirstSessionOfDay && _firstFree);
    });
}

void SpecialCarsIntervalManager::GetCarWithAd() {
    KeepButton->Show();
    RewardedButton->Hide();
    // The car was on the road all along; now it is the player's for a while, and says so.
    InGameNotification::Instance->ActivateNotification(RentedNotice);
}

void SpecialCarsIntervalManager::RentItFree() {
    _firstFree = false;
    // A day is 24 hours from this rental, not a calendar day. _firstFree is worked out again only
    // in Init, so a session that outlasts the 24 hours stays without a free rental until Init is
    // called.
    StoreDateTime(KeyNextFreeRental, Clock::Now() + hours(24));
    GetCarWithAd();
}

void SpecialCarsIntervalManager::CarTakenOrOver(const Object& car) {
    if (SelectedCar != &car) return;
    SelectedCar = nullptr;
    // During a rental only the car is forgotten; SetKeepTimer still ends the offer when the time
    // is up.
    if (!KeepButton->IsActive()) EndOffer();
}

void SpecialCarsIntervalManager::EndOffer() {
    SelectedCar = nullptr;
    CarSelected = false;
    SelectedCarLevel = 0;
    _timer = _rentTimer = 0;
    SetActive({RewardedButton, KeepButton}, false);
}

void SpecialCarsIntervalManager::Add12Hours() {
    StoreDateTime(KeyNextFreeRental, Clock::Now() - hours(12));
}

void SpecialCarsIntervalManager::SkipDay() {
    if (!ABRewardCalendar::Instance->NewCarsActive || !CheckIsFirstSessionOfDay) return;
    // A time in the past makes HasDayOver true, and Init has to read it again for _firstFree to
    // follow.
    StoreDateTime(KeyNextFreeRental, Clock::Now() - hours(24));
    Init();
}

void SpecialCarsKeepIt::OpenSpecialCars() {
    CarPanelTabs::Instance->Open();
    CarPanelTabs::Instance->ClickOnTabs(CarPanelTabs::SpecialCarsTab);
}

}  // namespace tolltown
