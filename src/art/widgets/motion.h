// Small motions that draw the eye. They go on while the game stands still, and leave an element's own position and
// scale to the rules' tweens.
#pragma once

#include "art/widgets/basics.h"
#include "engine/platform/random.h"
#include "engine/ui/hint.h"

namespace tolltown::Kit {

/// Springs its element open whenever that is shown. In a window that opened by itself the buttons then fade in over
/// the time in which they take no press, so that a player sees them come before they can be pressed.
class PopIn : public Component {
public:
    void OnEnable() override;
    void Update() override;

private:
    void BringInButtons();

    double _shownAt = 0;
    bool _came = false;
    std::vector<Ref<CanvasGroup>> _fades;  // Of its buttons, added for the fading in.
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

/// Bits of coloured paper that burst from the middle of its element whenever that is shown, and fall away.
class Confetti : public Component {
public:
    int Count = 36;
    float Reach = 360;  ///< Units from the middle at most.

    void OnEnable() override;

private:
    RandomStream _random{7};  // Its own, so that a celebration never changes the game.
};

/// A hand that taps its spot over and over. Make it a child of what is to be pressed, or move it there.
Object& TapHand(Object& parent, std::string name, Vec2 anchor = Anchor::Center, Vec2 offset = {});

/// Makes a hand that points at the button it is a child of a part of that button: a tap on the hand, wherever it lies
/// over the screen, presses the button it points at rather than what lies under it.
void PressesItsButton(Object& hand);

/// A hand that presses its spot and drags by `travel`, over and over.
Object& DragHand(Object& parent, std::string name, Vec2 travel, Vec2 anchor = Anchor::Center, Vec2 offset = {});

}  // namespace tolltown::Kit
