/*
 * Runs one contestant: it turns elapsed race time into chances to gain a road, saves the results,
 * and shows them as texts, bars and a position in the standings. Time reaches it through
 * CheckRacerInterval, and each successful chance goes through SetRacerUpgradedRoadAmount, which
 * saves the count, completes the race at the target and has RaceManager set the places anew. The
 * fields mirror the saved values, so the two are written together.
 */
#include "traffic/race/racer.h"

#include "engine/platform/random.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "traffic/race/race_manager.h"

namespace tolltown {
namespace {

constexpr float BarSeconds = 1;
constexpr float PulseScale = 1.25f;
constexpr float PulseSeconds = 0.5f;
constexpr int PulseLoops = 8;
constexpr float HighRacerEaseOff = 0.8f;  // Of the target: a leading strong racer slows down until it is this near.

void TweenBar(Slider* bar, float share, float seconds) {
    if (!bar) return;
    // An earlier tween still running on this bar would go on writing its own values over the new
    // ones.
    Tweens::Kill(bar);
    if (seconds <= 0) return bar->SetValue(share, false);
    Tweens::Value(bar, bar->Value(), share, seconds, [bar](float value) { bar->SetValue(value, false); });
}

}  // namespace

void RacerSlider::Update() {
    if (TractorSlider && FillImage) FillImage->FillAmount = TractorSlider->Value();
}

std::string Racer::Key(std::string_view what) const {
    return fmt::format("Racer{}{}", RacerID, what);
}

void Racer::OnCreate() {
    _racerSlider = Owner().GetInChildren<RacerSlider>();
}

void Racer::OnEnable() {
    LoadData();
    // The bar grows from the start line each time the standings open.
    if (_racerSlider) TweenBar(_racerSlider->TractorSlider, 0, 0);
    // LoadData has already put both bars at their share, and only the row's own bar was sent back
    // to 0, so that is the one seen growing.
    UpdateSlider(BarSeconds);
}

void Racer::Start() {
    if (!IsPlayer() || !Pulse) return;
    Tweens::Scale(Pulse, PulseScale, PulseSeconds).Looped(PulseLoops, Loop::Yoyo);
}

void Racer::LoadData() {
    _upgradedRoadAmount = GetRacerUpgradedRoadAmount();
    _racerPlace = GetPlace();
    _totalTimeUpgradeCount = Prefs::GetInt(Key("TotalTimeUpgradeCount"));
    _racerCompleted = Prefs::GetFlag(Key("Completed"));
    UpdateTexts();
    UpdateSlider(0);
    SetSliderChildIndex();
}

void Racer::ResetRace() {
    // Comes before the place is written, because this call makes RaceManager set the places, and
    // the reset must have the last word on place 1.
    SetRacerUpgradedRoadAmount(0);
    _racerCompleted = false;
    _totalTimeUpgradeCount = 0;
    _racerPlace = 1;
    Prefs::SetInt(Key("Place"), 1);
    Prefs::SetFlag(Key("Completed"), false);
    Prefs::SetInt(Key("TotalTimeUpgradeCount"), 0);
    UpdateTexts();
}

int Racer::GetRacerUpgradedRoadAmount() const {
    return Prefs::GetInt(Key("UpgradedRoadAmount"));
}

void Racer::SetRacerUpgradedRoadAmount(int amount) {
    RaceManager& race = *RaceManager::Instance;
    // With a target of 20, an amount of 20 is stored and completes the race, while 21 changes
    // nothing, neither the saved value nor the field.
    if (amount > race.TargetRoadAmount) return;
    Prefs::SetInt(Key("UpgradedRoadAmount"), amount);
    _upgradedRoadAmount = amount;
    UpdateTexts();
    UpdateSlider(BarSeconds);
    // The completed flag keeps a repeated call at the target from finishing again and taking a
    // later place.
    if (amount >= race.TargetRoadAmount && !_racerCompleted) CompleteRace();
    race.SetPlaces();
}

// If two others have completed, this racer takes place 3. It leaves itself out of the count, and
// empty entries in Racers are skipped.
void Racer::CompleteRace() {
    // Whoever finished earlier stays ahead: this racer comes right behind them.
    const auto finished = std::ranges::count_if(RaceManager::Instance->Racers, [this](const Ref<Racer>& other) {
        return other && other.Get() != this && other->IsCompleted();
    });
    _racerCompleted = true;
    Prefs::SetFlag(Key("Completed"), true);
    SetPlace(static_cast<int>(finished) + 1);
}

void Racer::CheckRacerInterval(long long elapsedSeconds) {
    if (Interval <= 0) return;
    // With an Interval of 10 and 35 seconds elapsed, 3.5 exceeds the counts 0 to 3, so four
    // chances are taken in all. The first is due as soon as any time has passed. The loop ends
    // because each try raises the count, and as the count is saved, a restart does not repeat
    // chances.
    while (static_cast<double>(elapsedSeconds) / Interval > _totalTimeUpgradeCount) {
        TryIncreaseUpgradedRoadAmountWithTime();
    }
}

// A tie does not count as leading. For a High racer and a target of 20, the ease-off point is 16:
// while leading it has 5 chances below 16 roads and 7 from there on.
int Racer::ChancesInTen(RacerLevels level, int roads, int playerRoads, int target) {
    const bool leads = roads > playerRoads;
    switch (level) {
        case RacerLevels::Low: return leads ? 1 : 3;
        case RacerLevels::Mid: return leads ? 3 : 5;
        case RacerLevels::High:
            return leads && static_cast<float>(roads) < HighRacerEaseOff * static_cast<float>(target) ? 5 : 7;
        case RacerLevels::Player: break;
    }
    return 0;
}

void Racer::TryIncreaseUpgradedRoadAmountWithTime() {
    // Counted and saved before the draw, so that a chance that gains nothing is used up as well.
    Prefs::SetInt(Key("TotalTimeUpgradeCount"), ++_totalTimeUpgradeCount);
    RaceManager& race = *RaceManager::Instance;
    const int playerRoads = race.RacerPlayer ? race.RacerPlayer->GetUpgradedRoadAmount() : 0;
    const int chances = ChancesInTen(RacerLevel, _upgradedRoadAmount, playerRoads, race.TargetRoadAmount);
    constexpr int Sides = 10;
    // With 3 chances, draws of 0 to 6 gain nothing and 7 to 9 gain a road.
    if (Random.Range(0, Sides) < Sides - chances) return;
    SetRacerUpgradedRoadAmount(GetRacerUpgradedRoadAmount() + 1);
}

int Racer::GetPlace() const {
    return Prefs::GetInt(Key("Place"), LastPlace);
}

void Racer::SetPlace(int place) {
    _racerPlace = place;
    Prefs::SetInt(Key("Place"), place);
    UpdateTexts();
    SetSliderChildIndex();
}

void Racer::UpdateTexts() {
    if (RacerPlaceTextOnMenuBar) RacerPlaceTextOnMenuBar->Set(std::to_string(_racerPlace));
    if (RacerPlaceText) RacerPlaceText->Set(std::to_string(_upgradedRoadAmount));
}

float Racer::Share() const {
    const int target = RaceManager::Instance->TargetRoadAmount;
    // A target of 0 or less shows a full bar and avoids the division.
    if (target <= 0) return 1;
    return std::clamp(static_cast<float>(_upgradedRoadAmount) / static_cast<float>(target), 0.0f, 1.0f);
}

void Racer::UpdateSlider(float seconds) {
    if (_racerSlider) TweenBar(_racerSlider->TractorSlider, Share(), seconds);
    TweenBar(RacerPanel2Slider, Share(), seconds);
}

void Racer::SetSliderChildIndex() {
    // The standings read from the top, leader first.
    if (RacerSliderOnMenuBar) RacerSliderOnMenuBar->SetSiblingIndex(std::clamp(_racerPlace, 1, LastPlace) - 1);
}

}  // namespace tolltown
