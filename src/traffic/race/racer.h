// One contestant of the road-building race, and the bar that shows how far it has come.
#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// How hard a computer racer tries. The player's own racer is `Player`.
enum class RacerLevels { Low = 0, Mid = 1, High = 2, Player = 3 };

/// A progress bar whose picture follows its slider. The slider only shows; nobody drags it.
class RacerSlider : public Component {
public:
    Ref<Slider> TractorSlider;
    Ref<Image> FillImage;

    void SetFillImageFillAmount() {}  ///< The picture already follows the slider every frame.
    void Update() override;
};

/// A row of the standings. Everything it knows is saved under "Racer" + `RacerID` + a name, so the race goes on across
/// restarts. A computer racer gains roads by chance, one chance per `_interval` seconds of race time; the player's
/// racer gains one for every road that the player draws.
class Racer : public Component {
public:
    static constexpr int LastPlace = 5;

    RacerLevels RacerLevel = RacerLevels::Low;
    int RacerID = 0;
    Ref<Slider> RacerPanel2Slider;  ///< Its bar in the slider look.

    // Parts of the row.
    Ref<Text> RacerPlaceText;           ///< The road count.
    Ref<Text> RacerPlaceTextOnMenuBar;  ///< The place.
    Ref<Object> RacerSliderOnMenuBar;   ///< The row in the standings, kept among its siblings in order of place.
    Ref<Object> Pulse;                  ///< What pulses at start, on the player's row.
    float Interval = 1;                 ///< Seconds; above 0.

    bool IsPlayer() const { return RacerLevel == RacerLevels::Player; }

    /// Takes up the saved values, and shows them.
    void LoadData();

    /// Back to the start line: no roads, no chances taken, not completed, place 1.
    void ResetRace();

    int GetRacerUpgradedRoadAmount() const;
    int GetUpgradedRoadAmount() const { return _upgradedRoadAmount; }

    /// Ignored above the target. Reaching the target completes the race for this racer; the standings follow.
    void SetRacerUpgradedRoadAmount(int amount);
    void IncreaseUpgradedRoadAmount() { SetRacerUpgradedRoadAmount(GetRacerUpgradedRoadAmount() + 1); }

    /// Takes every chance that `elapsedSeconds` of race time has brought since the last one.
    void CheckRacerInterval(long long elapsedSeconds);

    /// One chance to gain a road, whose odds depend on the level and on whether this racer leads the player.
    void TryIncreaseUpgradedRoadAmountWithTime();

    /// The share of chances, out of ten, that gains a road.
    static int ChancesInTen(RacerLevels level, int roads, int playerRoads, int target);

    bool IsCompleted() const { return _racerCompleted; }
    int GetPlace() const;
    void SetPlace(int place);

    void UpdateTexts();
    void UpdateSlider(float seconds);
    void SetSliderChildIndex();

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

private:
    std::string Key(std::string_view what) const;
    float Share() const;
    void CompleteRace();

    Ref<RacerSlider> _racerSlider;
    int _upgradedRoadAmount = 0;
    int _racerPlace = LastPlace;
    bool _racerCompleted = false;
    int _totalTimeUpgradeCount = 0;
};

}  // namespace tolltown
