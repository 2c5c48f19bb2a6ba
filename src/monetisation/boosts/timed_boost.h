#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics.h"

namespace tolltown {

/// The saved clock of one boost. It keeps two totals that only grow, the seconds ever granted and the seconds ever
/// counted, so that grants stack and a restart resumes where the count stood.
class TimedBoost {
public:
    struct Keys {
        const char* Running;
        const char* Granted;
        const char* Counted;
    };

    explicit TimedBoost(Keys keys) : _keys(keys) {}

    /// The saved flag: the boost runs, or will once it is resumed.
    bool IsBought() const;
    void SetBought(bool bought);
    int SavedTotal() const;
    void AddSeconds(int seconds);

    void Resume();
    bool IsCounting() const { return _counting; }
    int Total() const { return _granted; }
    float Remaining() const { return static_cast<float>(_granted) - _counted; }

    /// Counts and saves. Returns false when that ends the boost.
    bool Count(float seconds);

private:
    Keys _keys;
    int _granted = 0;
    float _counted = 0;
    bool _counting = false;
};

/// The looks of a boost's timer: gold for a boost from the shop, plain for one from a single video.
struct BoostTimerLook {
    std::vector<Ref<Object>> Plain;
    Ref<Object> Gold;
    Ref<Image> Filler;
    Ref<Text> TimerText;
    Color NormalColor;
    Color GoldColor;

    void SetGold(bool gold) const;
};

}  // namespace tolltown
