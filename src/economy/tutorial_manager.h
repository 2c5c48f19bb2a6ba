#pragma once

#include <functional>
#include <vector>

#include "engine/ui/controls.h"

namespace tolltown {

/// Leads a new player through the first minutes, one hint at a time: draw a road, tap to hurry the cars, then buy each
/// upgrade once. The step is not saved; after a restart it passes whatever has already been done. It hides its own
/// object when it is over.
class TutorialManager : public Manager<TutorialManager> {
public:
    Ref<Object> DrawTutorial;
    Ref<Object> ClickTutorial;
    Ref<Object> AddCarButtonTutorial;
    Ref<Object> RoadUpgradeButtonTutorial;
    Ref<Object> MergeButtonTutorial;
    Ref<Object> IncomeButtonTutorial;
    Ref<Object> GameCanvas;  ///< Hidden until the first road is drawn.
    Ref<Object> FirstDraw;   ///< That road.

    /// Nothing happens before this.
    void GamePlay() { _gameStarted = true; }

    void Start() override;
    void Update() override;

private:
    enum class Stage { Draw, Tap, Buy };

    /// An analytics record that is made once per installation, or each time when it has no key.
    struct Milestone {
        const char* Key;
        const char* Label;
        int Step;
    };

    /// One upgrade to be bought: its hint shows once it is affordable, until the saved level reaches the goal.
    struct Lesson {
        enum class Records { WhenBought, WhenShown, WhenTooDear };

        Ref<Object> Hint;
        Ref<Button> Control;
        std::function<int()> Level;
        int Goal;
        Milestone Record;
        Records When = Records::WhenBought;
    };

    std::vector<Lesson> BigMapTutorial() const;
    std::vector<Lesson> NormalTutorial() const;
    static void Record(const Milestone& milestone);

    void AwaitFirstRoad();
    void AwaitTaps();
    bool Teach(const Lesson& lesson);  // True once it is learnt.
    void Complete();

    Stage _stage = Stage::Draw;
    std::vector<Lesson> _lessons;  // Still to come.
    bool _gameStarted = false;
    int _clickAmount = 0;
    float _gameTime = 0;
};

}  // namespace tolltown
