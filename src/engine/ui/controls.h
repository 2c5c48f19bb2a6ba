// Controls. A press goes to the topmost graphic that catches the pointer, and from there up to the nearest control.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics.h"

namespace tolltown {

class Control : public Component {
public:
    bool Interactable = true;  ///< When off, the control is drawn grey and swallows presses.
};

/// Dips while it is pressed, and clicks when the pointer is released on it.
class Button : public Control {
public:
    Event<> Clicked;

    /// `OnClick(shop, &Shop::Close)` or `OnClick(shop, [&shop] { ... })`.
    template <class Owner, class Handler>
    Button& OnClick(Owner&& owner, Handler&& handler) {
        Clicked.Subscribe(std::forward<Owner>(owner), std::forward<Handler>(handler));
        return *this;
    }
};

class Toggle : public Control {
public:
    Ref<Object> Mark;  ///< Shown while on.
    Event<bool> Changed;

    bool IsOn() const;
    void SetOn(bool on, bool notify = true);
};

class Slider : public Control {
public:
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;
    Ref<Image> Filler;
    Ref<UiRect> Handle;
    Event<float> Changed;

    float Value() const;
    void SetValue(float value, bool notify = true);
};

class Dropdown : public Control {
public:
    Ref<Text> Caption;
    Event<int> Changed;

    const std::vector<std::string>& Options() const;
    void SetOptions(std::vector<std::string> options);
    int Selected() const;  ///< -1 without options.
    void Select(int index, bool notify = true);
};

/// Takes typed text, Chinese included, from a press on it until Return or a press elsewhere.
class TextField : public Control {
public:
    Ref<Text> Display;
    Ref<Object> Placeholder;
    int MaxLength = 0;  ///< In characters; 0 for no limit.
    bool Multiline = false;
    Event<const std::string&> Changed;
    Event<const std::string&> EditingEnded;

    const std::string& Get() const;
    void Set(std::string text, bool notify = false);
};

/// Moves `Body` inside its own rectangle by drag and wheel. A drag that starts on a button scrolls instead of clicking.
class ScrollView : public Control {
public:
    Ref<UiRect> Body;
    bool Horizontal = false;

    float Share() const;  ///< 0 at the start, 1 at the end.
    void ScrollTo(float share);
    void Reveal(const Object& element);
};

}  // namespace tolltown
