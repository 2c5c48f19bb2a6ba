// When a window that draws on demand, such as the authoring window, draws a frame.
#pragma once

namespace tolltown {

/// A window that draws on demand draws after input, while a tween runs and when something asks for it, and for a few
/// frames after each, so that what they set off (a list laid out again, a text that shrinks to fit) settles on the
/// screen. Otherwise it draws nothing, and waits for the next event.
class DemandPacer {
public:
    static constexpr int SettleFrames = 6;

    /// Once a frame, after the app has stepped: whether to draw it.
    bool Draws(bool changed) {
        if (changed) _settling = SettleFrames;
        if (_settling == 0) return false;
        --_settling;
        return true;
    }

private:
    int _settling = SettleFrames;  // The first frames show the window.
};

}  // namespace tolltown
