#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "engine/platform/app.h"
#include "engine/platform/random.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace tolltown {

/// Somebody at the controls of one run of the app. Everything they do goes in as input, a frame at a time. The scene
/// opens with the first frame; until then the save may be prepared. Methods throw LineFailure.
class Player {
public:
    static constexpr float FrameTime = 1.0f / 60;

    Player(const LaunchOptions& options, Template scene);

    bool HasBegun() const { return _frames > 0; }
    void Begin();  ///< Runs the first frame, if it has not run.

    void Step();
    void Wait(float seconds);

    /// Waits until `condition` holds, and tells whether it came to.
    bool WaitUntil(float seconds, const std::function<bool()>& condition);

    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, float seconds);

    /// Drags along the spline at or below `target`, from its start to `share` of it.
    void Trace(Object& target, float share = 1);
    void Type(const std::string& text);
    void Key(const std::string& name);
    void Minimise(float seconds);

    void Screenshot(const std::filesystem::path& file);

    /// Draws the screen as a screenshot would, and waits until the picture is done.
    FrameStats Draw();
    Json Stats() const;

    /// For the player's own whims, apart from the game's numbers.
    RandomStream Whim;

    /// The stats as a script last marked them, to measure growth against.
    Json MarkedStats;

private:
    /// Presses at `place(0)`, moves on to `place(1)` over `frames`, and releases.
    void Gesture(int frames, const std::function<Vec2(float)>& place);
    double LogicMilliseconds(double percentile) const;

    Template _scene;
    std::optional<Window> _window;  // Made for the first screenshot.
    std::optional<Renderer> _renderer;
    std::optional<App> _app;
    std::optional<FrameStats> _lastPicture;
    std::int64_t _frames = 0;
    std::vector<std::int64_t> _framesByCost;
    int _quickWindowPresses = 0;  // That a button took in the first second of a window that opened by itself.
};

}  // namespace tolltown
