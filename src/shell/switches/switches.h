// The feature switches. Each decides once per scene whether a feature runs, and in which variant.
#pragma once

#include "shell/switches/ab_test.h"

namespace tolltown {

/// Big-map mode: a state is played as one map of several cities. Without it each state is a single city.
class ABBigMap : public Manager<ABBigMap, ABTest> {
public:
    static constexpr int BalanceVariant = 3;

    bool Active = true;
    int VariantIndex = BalanceVariant;  ///< Picks the balance tables of buildings, cities and states.
    Ref<Object> MapButton;
    Ref<Object> BigMapMapButton;
    Ref<Object> MapTutorial;

    /// Also opens the saved state.
    void Initialize() override;
};

inline bool IsBigMapMode() {
    return ABBigMap::Instance->Active;
}

class ABArrowRoad : public Manager<ABArrowRoad, ABTest> {
public:
    int Variant = 0;  ///< Of the road events; 0 leaves them as authored.
    bool ArrowsActive = false;

    void Initialize() override;
};

class ABRace : public Manager<ABRace, ABTest> {
public:
    bool Active = false;
    int Variant = 0;  ///< 1 and 2 run the race whatever Active says.

    void Initialize() override;
};

class ABRewardCalendar : public Manager<ABRewardCalendar, ABTest> {
public:
    bool RewardCalendarActive = false;
    bool NewCarsActive = false;  ///< Special cars.

    void Initialize() override;
};

class ABCarPrinter : public ABTest {
public:
    int Variant = 0;  ///< 1 on, 0 off; anything else leaves the printer as authored.

    void Initialize() override;
};

class ABTrafficEscapeChallenge : public ABTest {
public:
    int Variant = 0;  ///< As for the printer.

    void Initialize() override;
};

class ABParkingJam : public ABTest {
public:
    int Variant = 0;  ///< 1 on.

    void Initialize() override;
};

class ABInterstitialsAfterPopup : public ABTest {
public:
    void Start() override { Initialize(); }
    void Initialize() override;
};

class ABRVEngagement : public ABTest {
public:
    void Initialize() override;
};

class ABLevelProgression : public Manager<ABLevelProgression, ABTest> {
public:
    Ref<Object> LevelProgressionCanvas;
    std::vector<Ref<Object>> UpgradesStars;

    void Start() override { Initialize(); }
    void Initialize() override;
};

class ABMissions : public ABTest {
public:
    void Start() override;
};

class ABNewBalance : public Manager<ABNewBalance, ABTest> {
public:
    int Variant = 0;

    void Initialize() override;
};

}  // namespace tolltown
