// What drives the level template by hand. The keys work only under `--feature debug-keys`.
#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Starts the game at the first release of the pointer in the main menu.
class InputManager : public Component {
public:
    /// Whether the last call was only a moment ago.
    bool CheckDoubleTap();

    /// Whether the pointer is on something of the UI that catches it.
    static bool IsPointerOverUIObject();

    void Update() override;

private:
    double _prevTouchTime = -Infinity;
};

/// R resets the level, N loads the next, F fails it and W wins it.
class TestLogic : public Component {
public:
    void Update() override;
};

/// Begins in the main menu. A returns there, B plays, C wins, D fails, and Space logs the state and plays.
class GameLogic : public Component {
public:
    void Start() override;
    void Update() override;
};

class TestCanvas : public Component {
public:
    /// Hides the coupon beside every building from this object down.
    void FindAllShops();
};

}  // namespace tolltown
