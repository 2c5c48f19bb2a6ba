#pragma once

#include <memory>
#include <vector>

#include "economy/buildings/shops.h"
#include "economy/progress/mission.h"

namespace tolltown {

/// A city's list of missions, beside its CityData. It hands them to the MissionManager one by one, with a pause before
/// each, and skips those that the city's buildings have made impossible. Its place in the list is the same in all
/// states.
class CityMissions : public Component {
public:
    CityMissions(const std::vector<Mission>& missions, std::vector<Ref<Shops>> shops);

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override { Save(); }  // As the progress changes: a kill or a crash skips the disabling.
    void OnDisable() override { Save(); }

private:
    std::string Key(std::string_view what) const;
    Mission* Current() const;  // None beyond the list.
    bool IsAvailable(const Mission& mission) const;
    void SetNextMission();
    void Advance();
    void OnMissionCompleted();
    void DropImpossibleMission();
    void Save() const;

    std::vector<std::shared_ptr<Mission>> _missions;
    std::vector<Ref<Shops>> _shops;
    std::string _cityID;
    int _missionIndex = 0;
    float _missionTimer = 0;
    bool _waiting = true;  // For the pause to end.
};

}  // namespace tolltown
