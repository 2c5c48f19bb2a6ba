// A button that erases what cannot be had back asks first.
#pragma once

#include <string>

#include "engine/ui/graphics.h"

namespace tolltown {

/// The first press turns the button's caption into what a second press will erase, and only that second press, within
/// a few seconds, does it. The button takes its first words back after that time, and when it is hidden.
class AskTwice : public Component {
public:
    static constexpr float SecondsToConfirm = 4;
    static constexpr auto WarningIcon = "⚠️";

    Ref<Text> Caption;
    Ref<Text> Icon;
    std::string Question;  ///< What the second press will erase, such as "再按一次：清除进度".
    Action Confirmed;

    /// Bound to the button's click.
    void Press();

    bool IsAsking() const { return _asking; }

    void OnDisable() override { Calm(); }

private:
    void Calm();

    bool _asking = false;
    std::string _caption;
    std::string _icon;
};

}  // namespace tolltown
