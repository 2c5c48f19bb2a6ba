#pragma once

#include "engine/ui/hint.h"

namespace tolltown {

/// Ranks the pointing hints of the city's screen, which one Hint at a time lets be seen. The queued ones go before any
/// other hint, in the order queued; those queued behind all go after every other.
class HintsInTurn : public Component {
public:
    /// Appends a hint less pressing than those before it.
    void Queue(Object& hint);
    /// Appends a hint that waits for every other one, such as a call to tap anywhere.
    void QueueBehindAll(Object& hint);

private:
    static constexpr int FirstRank = 1000;

    int _nextRank = FirstRank;
    int _nextRankBehind = -1;
};

}  // namespace tolltown
