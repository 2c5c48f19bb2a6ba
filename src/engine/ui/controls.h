// Controls. A press goes to the topmost graphic that catches the pointer, and from there up to the nearest control.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics.h"

namespace tolltown {

class Control : public Component {
public:
    bool Interactable = true;  ///< When off, the control is drawn grey and swallows presses.

    /// For Ui::DispatchInput. A press ends with a release, which is a click when it was not taken away or moved off.
    virtual void PointerPressed(Vec2 /*pixel*/) {}
    virtual void PointerDragged(Vec2 /*pixel*/) {}
    virtual void PointerReleased(bool /*clicked*/) {}

    /// Whether a drag stays with this control inside a scroll view.
    virtual bool KeepsDrags() const { return false; }

    /// How far it is drawn pressed in, from 0 to 1.
    virtual float Dip() const { return 0; }
};

/// Dips while it is pressed, and clicks when the pointer is released on it.
class Button : public Control {
public:
    Event<> Pressed;
    Event<> Clicked;
    Event<> Cancelled;  ///< The press ended without a click.
    Event<> Refused;    ///< It was pressed while it takes no click, being grey: to say why.

    /// `OnClick(shop, &Shop::Close)` or `OnClick(shop, [&shop] { ... })`.
    template <class Owner, class Handler>
    Button& OnClick(Owner&& owner, Handler&& handler) {
        Clicked.Subscribe(std::forward<Owner>(owner), std::forward<Handler>(handler));
        return *this;
    }

    void PointerPressed(Vec2 pixel) override;
    void PointerReleased(bool clicked) override;
    float Dip() const override;

private:
    bool _held = false;
    double _releasedAt = -1;
};

class Toggle : public Control {
public:
    Ref<Object> Mark;  ///< Shown while on.
    Event<bool> Changed;

    bool IsOn() const { return _on; }
    void SetOn(bool on, bool notify = true);

    void PointerReleased(bool clicked) override;

private:
    bool _on = false;
};

class Slider : public Control {
public:
    float Min = 0;
    float Max = 1;
    bool WholeNumbers = false;
    Ref<Image> Filler;
    Ref<UiRect> Handle;
    Event<float> Changed;

    float Value() const { return _value; }
    void SetValue(float value, bool notify = true);

    void PointerPressed(Vec2 pixel) override { PointerDragged(pixel); }
    void PointerDragged(Vec2 pixel) override;
    bool KeepsDrags() const override { return true; }

private:
    float _value = 0;
};

/// A click opens a list of its options, "Option1" and so on, over everything else.
class Dropdown : public Control {
public:
    Ref<Text> Caption;
    Event<int> Changed;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Selected() const { return _selected; }  ///< -1 without options.
    void Select(int index, bool notify = true);

    void PointerReleased(bool clicked) override;
    void OnDisable() override { CloseList(); }

private:
    void BuildList(Object& list);
    void BuildOption(Object& rows, int index);
    void CloseList();

    std::vector<std::string> _options;
    int _selected = -1;
    Ref<Object> _list;
};

/// Takes typed text, Chinese included, from a press on it until Return or a press elsewhere. The caret starts at
/// the end; further presses and the arrow keys move it.
class TextField : public Control {
public:
    Ref<Text> Display;
    Ref<Object> Placeholder;
    int MaxLength = 0;  ///< In characters; 0 for no limit.
    bool Multiline = false;
    bool TypesOver = false;  ///< The first key after a press replaces what was there.
    Event<const std::string&> Changed;
    Event<> EditingBegan;
    Event<const std::string&> EditingEnded;

    const std::string& Get() const { return _text; }
    void Set(std::string text, bool notify = false);

    /// The field that takes the keyboard, or none.
    static TextField* Editing();
    void EndEditing();

    void PointerPressed(Vec2 pixel) override;
    void PointerReleased(bool clicked) override;
    void OnDisable() override { EndEditing(); }
    void TakeKeys();  ///< For Ui::DispatchInput.

private:
    void MoveCaret(std::size_t byte);
    void Replace(std::size_t from, std::size_t to, std::string typed);
    void Refresh();

    std::string _text;
    std::size_t _caret = 0;   // In bytes.
    bool _untouched = false;  // No key was used since editing began.
};

/// Moves `Body` inside its own rectangle by drag and wheel. A drag that starts on a button scrolls instead of clicking.
class ScrollView : public Control {
public:
    Ref<UiRect> Body;  ///< At a LocalPosition of zero it shows its start.
    bool Horizontal = false;

    float Share() const;  ///< 0 at the start, 1 at the end.
    void ScrollTo(float share);
    void Reveal(const Object& element);
    void ScrollBy(float units);
    bool CanScroll() const { return Travel() > 0; }

    void PointerPressed(Vec2 pixel) override;
    void PointerDragged(Vec2 pixel) override;
    void PointerReleased(bool clicked) override;
    bool KeepsDrags() const override { return CanScroll(); }
    void LateUpdate() override;

private:
    float Along(Vec2 vector) const { return Horizontal ? -vector.x : vector.y; }
    float Travel() const;
    float Offset() const;
    void SetOffset(float offset);

    float _grip = 0;   // Where the pointer last was.
    float _speed = 0;  // Units per second; the list glides on after a flick.
    bool _held = false;
};

}  // namespace tolltown
