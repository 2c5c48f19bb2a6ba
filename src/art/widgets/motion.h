// Small motions that draw the eye. They go on while the game stands still, and leave an element's own position and
// scale to the rules' tweens.
#pragma once

#include <cstdint>

#include "art/widgets/basics.h"

namespace tolltown::Kit {

/// Springs its element open whenever that is shown.
class PopIn : public Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    double _shownAt = 0;
};

/// Makes its element breathe: `button.Root.Add<Kit::Pulse>()`.
class Pulse : public Component {
public:
    float Amount = 0.07f;
    float Period = 0.9f;  ///< Seconds.

    void Update() override;
    void OnDisable() override;
};

/// Marks a hint, such as a hand or a line that asks for a tap. However many are shown, one at a time is drawn: the
/// one of the highest Rank, and of equals the one shown last. A hint inside another is a part of that one.
class Hint : public Listed<Hint> {
public:
    int Rank = 0;
    bool RestsUnderFinger = false;  ///< Not drawn while a finger is down: it would speak of something else.

    void OnEnable() override;
    void LateUpdate() override;

private:
    bool IsCandidate() const;

    std::uint64_t _shownOrder = 0;
    static inline std::uint64_t _shown = 0;
};

/// A hand whose fingertip is on the returned object's position. It never catches the pointer. It is a Hint.
Object& Hand(Object& parent, std::string name, Vec2 anchor = Anchor::Center, Vec2 offset = {});

/// A hand that taps its spot over and over. Make it a child of what is to be pressed, or move it there.
Object& TapHand(Object& parent, std::string name, Vec2 anchor = Anchor::Center, Vec2 offset = {});

/// A hand that presses its spot and drags by `travel`, over and over.
Object& DragHand(Object& parent, std::string name, Vec2 travel, Vec2 anchor = Anchor::Center, Vec2 offset = {});

}  // namespace tolltown::Kit
