// One hint on the screen at a time.
#pragma once

#include <cstdint>

#include "engine/ui/canvas.h"

namespace tolltown {

/// Marks a hint, such as a hand or a line that asks for a tap. Each is still shown and hidden by what it teaches, but
/// of those that are shown only one can be seen: the one of the highest Rank, and of equals the one shown last. The
/// others wait, invisible and untouchable, until it has gone. A hint inside another is a part of that one. It takes a
/// CanvasGroup of its own.
class Hint : public Listed<Hint> {
public:
    int Rank = 0;
    bool RestsUnderFinger = false;  ///< Not seen while a finger is down: it would speak of something else.

    void OnCreate() override;
    void OnEnable() override;
    /// After the updates, which show and hide the hints.
    void LateUpdate() override;

private:
    bool IsPart() const;
    bool IsCandidate() const;

    std::uint64_t _shownOrder = 0;
    static inline std::uint64_t _shown = 0;
};

}  // namespace tolltown
