#pragma once

#include "engine/platform/device.h"
#include "engine/scene/object.h"

namespace tolltown {

/// One run of a program: it opens the log and the save, builds the scene and steps it. It neither draws nor needs a
/// window, so the real game, play scripts and tests all run this same loop. There is one at a time.
class App {
public:
    /// Throws when the data folder is in use.
    explicit App(LaunchOptions options);

    /// Quits normally: the quit, disable and destroy callbacks fire and the save is written.
    ~App();

    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Builds the scene. Throws when its content is faulty.
    void Open(Template scene);

    /// Input, physics steps, updates, routines and delayed calls, tweens, late updates, destruction, saving.
    void Step(float seconds);

    void SetInBackground(bool inBackground);

private:
    float _physicsDebt = 0;
    bool _inBackground = false;
};

}  // namespace tolltown
