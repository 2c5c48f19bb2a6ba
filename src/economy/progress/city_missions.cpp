/*
 * Walks a city through its missions. After a pause, Update hands the next possible mission to the
 * MissionManager, and completing it, or a building change that makes it impossible, moves the
 * index on and starts the pause again. The _waiting flag separates the two phases: while it is
 * set, no mission of this list is being played. Index and progress are saved under keys that
 * contain the city's ID.
 */
#include "economy/progress/city_missions.h"

#include "economy/progress/level_progression_manager.h"
#include "economy/progress/mission_manager.h"
#include "economy/saved_keys.h"
#include "engine/scene/time.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"

namespace tolltown {
namespace {

constexpr auto IndexKey = "MissionIndex";
constexpr auto ProgressKey = "MissionCurrentValue";
constexpr float PauseSeconds = 5;

}  // namespace

// Each mission is copied, so progress written to CurrentValue stays out of the list passed in. The
// shared pointers let the MissionManager work on the same object that Save reads.
CityMissions::CityMissions(const std::vector<Mission>& missions, std::vector<Ref<Shops>> shops)
    : _shops(std::move(shops)) {
    for (const Mission& mission : missions) _missions.push_back(std::make_shared<Mission>(mission));
}

std::string CityMissions::Key(std::string_view what) const {
    return fmt::format("City{}{}", _cityID, what);
}

Mission* CityMissions::Current() const {
    return _missionIndex < std::ssize(_missions) ? _missions[_missionIndex].get() : nullptr;
}

void CityMissions::OnCreate() {
    _cityID = Owner().Get<CityData>()->CityID;
    for (Shops* shop : _shops) shop->LevelChanged.Subscribe(this, &CityMissions::DropImpossibleMission);
}

void CityMissions::OnEnable() {
    // An index past the end is kept and means that the list is finished.
    _missionIndex = std::max(0, Prefs::GetInt(Key(IndexKey)));
    if (Mission* mission = Current()) mission->CurrentValue = Prefs::GetFloat(Key(ProgressKey));
    _missionTimer = 0;
    _waiting = true;
    MissionManager::Instance->HideMissionPanelImmediatly();
}

void CityMissions::Save() const {
    Prefs::SetInt(Key(IndexKey), _missionIndex);
    // One key serves the whole list, so the next mission's progress overwrites that of the last
    // one.
    if (const Mission* mission = Current()) Prefs::SetFloat(Key(ProgressKey), mission->CurrentValue);
}

void CityMissions::Update() {
    if (!_waiting || !MissionManager::Instance->MissionsActive || !IsTutorialCompleted()) return;
    _missionTimer += Time::Delta();
    // The timer is not reset while the player is busy, so the card comes as soon as they are free,
    // without another five seconds.
    if (_missionTimer < PauseSeconds) return;
    // The card's entrance is meant to be seen, so a pop-up or a mode's screen holds it back as it holds the offers.
    if (const RewardedAdsIntervalManager* offers = RewardedAdsIntervalManager::Instance;
        offers && offers->IsPlayerBusy())
        return;
    _waiting = false;
    SetNextMission();
}

bool CityMissions::IsAvailable(const Mission& mission) const {
    const auto anyAt = [this](int lowest, int highest) {
        return std::ranges::any_of(_shops, [&](const Shops* shop) {
            // The level in the state being played: each state has buildings of its own.
            return shop->GetShopLevel() >= lowest && shop->GetShopLevel() <= highest;
        });
    };
    // Level 0 is a building not yet bought. An upgrade needs one that is bought and still below
    // MaxLevel. With no shops, both kinds are impossible.
    if (mission.MissionType == MissionTypes::BuyBuilding) return anyAt(0, 0);
    if (mission.MissionType == MissionTypes::UpgradeBuilding) return anyAt(1, Shops::MaxLevel - 1);
    return true;
}

void CityMissions::SetNextMission() {
    while (Current() && !IsAvailable(*Current())) ++_missionIndex;
    if (!Current()) return MissionManager::Instance->MissionsOver();
    MissionManager::Instance->SetMission(_missions[_missionIndex], _missionIndex,
                                         [self = Ref(this)] { self->OnMissionCompleted(); });
}

void CityMissions::Advance() {
    ++_missionIndex;
    _missionTimer = 0;
    _waiting = true;
    if (!Current()) MissionManager::Instance->MissionsOver();
    // Saves at once, so a finished mission is not handed out again after a restart.
    Save();
}

void CityMissions::OnMissionCompleted() {
    // Read before Advance, after which Current is the next mission or null.
    const float xp = Current()->MissionXPReward;
    Advance();
    LevelProgressionManager::Instance->AddXPWithAnimation(xp,
                                                          MissionManager::Instance->MissionImage->Owner().Position());
}

void CityMissions::DropImpossibleMission() {
    // During the pause nothing needs dropping, because SetNextMission checks the mission before it
    // is shown.
    if (_waiting || !Current() || IsAvailable(*Current())) return;
    MissionManager::Instance->MissionsOver();
    // Moves on as after a completion, but gives no XP.
    Advance();
}

}  // namespace tolltown
