// Small motions that draw the eye. They go on while the game stands still, and leave an element's own position and
// scale to the rules' tweens.
#pragma once

#include "art/widgets/basics.h"
#include "engine/ui/hint.h"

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

/// A hand whose fingertip is on the returned object's position. It never catches the pointer. It is a Hint.
Object& Hand(Object& parent, std::string name, Vec2 anchor = Anchor::Center, Vec2 offset = {});

/// A hand that taps its spot over and over. Make it a child of what is to be pressed, or move it there.
Object& TapHand(Object& parent, std::string name, Vec2 anchor = Anchor::Center, Vec2 offset = {});

/// A hand that presses its spot and drags by `travel`, over and over.
Object& DragHand(Object& parent, std::string name, Vec2 travel, Vec2 anchor = Anchor::Center, Vec2 offset = {});

}  // namespace tolltown::Kit
