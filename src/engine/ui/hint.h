// One hint on the screen at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace tolltown {

/// Marks a hint, such as a hand or a line that asks for a tap. Each is still shown and hidden by what it teaches, but
/// of those that are shown only one can be seen: the one of the highest Rank, and of equals the one shown last. The
/// others wait, invisible and untouchable, until it has gone. Nor is one seen while a window on the screen that it does
/// not lie in is drawn under it, such as a panel that the player opened: it would cover that window and speak of what
/// the window hides. A window that waits its turn does not count. A hint inside another is a part of that one. It
/// takes a CanvasGroup of its own.
class Hint : public Listed<Hint> {
public:
    int Rank = 0;
    bool RestsUnderFinger = false;  ///< Not seen while a finger is down: it would speak of something else.
    /// Not seen while this holds: something else asks for the player now, such as another prompt, or the player is
    /// busy. What shows and hides the hint goes on as if it were seen.
    std::function<bool()> GivesWay;

    void OnCreate() override;
    void OnEnable() override;
    /// After the updates, which show and hide the hints.
    void LateUpdate() override;

private:
    bool IsPart() const;
    bool IsCandidate() const;
    bool IsOverAWindow() const;

    std::uint64_t _shownOrder = 0;
    static inline std::uint64_t _shown = 0;
};

/// Whether what is drawn of `hint`, grown by `margin` pixels all round, lies on what is drawn of any of `others` that
/// is shown: for a hint that gives way to a prompt passing under it. A hint that is not seen counts as drawn.
bool LiesOnAny(const Object& hint, const std::vector<Ref<Object>>& others, float margin);

/// How far a pointing hand's finger leans to the right of straight up, in degrees: so the hand hangs below and to the
/// right of its fingertip.
constexpr float HandLeanDegrees = 22;

/// Puts a pointing hand beside `target` as `camera` shows it, so that it covers nothing of it: its fingertip `gap`
/// pixels out from the edge of what the target's collider covers on the screen (its position, without one), on the side
/// away from `from`, or below and to the right without it. The hand's "Finger" child turns to match.
void PointFromBeside(Object& hand, const Camera& camera, const Object& target, std::optional<Vec3> from, float gap);
/// The same beside a rectangle of pixels, such as what is drawn of a thing, away from the pixel `from`.
void PointFromBeside(Object& hand, const Rect& covered, std::optional<Vec2> from, float gap);

}  // namespace tolltown
