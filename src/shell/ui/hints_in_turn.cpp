/*
 * Hands out falling ranks from two counters, 1000, 999 and so on for queued hints and -1, -2 for
 * those behind all, adding a Hint where the object has none.
 */
#include "shell/ui/hints_in_turn.h"

namespace tolltown {
namespace {

Hint& HintOf(Object& object) {
    Hint* hint = object.Get<Hint>();
    return hint ? *hint : object.Add<Hint>();
}

}  // namespace

void HintsInTurn::Queue(Object& hint) {
    HintOf(hint).Rank = _nextRank--;
}

void HintsInTurn::QueueBehindAll(Object& hint) {
    HintOf(hint).Rank = _nextRankBehind--;
}

}  // namespace tolltown
