#pragma once

#include <vector>

#include "engine/core/decimal.h"
#include "engine/ui/graphics.h"
#include "traffic/vehicles/car_types.h"

namespace tolltown {

/// The star level. Buildings, missions and upgrade stars give XP; a full bar raises the level and prepares a reward,
/// which waits until the offers' clock opens the pop-up. A restart forgets a reward that was not claimed.
class LevelProgressionManager : public Manager<LevelProgressionManager> {
public:
    static constexpr auto StarPool = "LevelProgressionStar";

    struct LevelRewards {
        bool CarReward = false;
    };

    struct CarTypeAndSprite {
        CarTypes CarType = CarTypes::CAR;
        int CarLevel = 0;
        MeshRef Sprite;
    };

    struct VehicleReward {
        int Count = 0;
        CarTypes Kind = CarTypes::CAR;
        int Level = 0;
    };

    bool Active = false;
    std::vector<LevelRewards> LevelRewardsList;  ///< From level 2 on; the last entry holds for all later levels.
    std::vector<CarTypeAndSprite> CarTypeAndSpriteList;

    Ref<Object> LevelProgressionBar;
    Ref<Image> Filler;
    Ref<Text> LevelText;  ///< Where stars fly to.
    Ref<Object> StarsParent;

    Ref<Object> PopUp;
    Ref<Text> PopUpLevelText;
    Ref<Object> MoneyReward;
    Ref<Text> MoneyRewardText;
    Ref<Object> CarReward;  ///< With a ModelView in it.
    Ref<Text> CarRewardText;
    Ref<Object> CityReward;  ///< The state that this level opens, in single-city mode.
    Ref<Text> CityRewardText;

    int GetLevel() const { return _level; }
    bool IsPopUpShown() const { return PopUp && PopUp->IsActive(); }

    /// XP beyond the level's threshold is dropped.
    void AddXP(float amount);

    /// Stars fly from the pixel `start`, on a curve or straight, and the first to arrive brings the XP.
    void AddXPWithAnimation(float amount, Vec3 start);
    void AddXPWithDirectAnimation(float amount, Vec3 start);

    void CheckLevelUp();
    void LevelUp();

    /// Does nothing unless a level-up has yet to be shown.
    void OpenPopUp();
    void ClaimReward();
    void ClaimRewardWithMultiplier();

    void Start() override;
    void Update() override;

private:
    float MaxXP() const;
    void SaveData() const;
    void SetFiller();
    void SetCarReward();
    void SetCityReward();
    void LaunchStars(float amount, Vec3 start, const std::function<Tween(Object& star, float seconds)>& fly);

    int _level = 1;
    float _xp = 0;
    int _accumulatedLevelCount = 0;  // Level-ups since the last claim.
    Decimal _accumulatedMoney;
    VehicleReward _vehicles;
    bool _canShowPopUp = false;
};

}  // namespace tolltown
