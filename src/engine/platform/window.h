#pragma once

#include <string>

#include "engine/platform/app.h"

struct SDL_Window;

namespace tolltown {

/// A window with a current OpenGL ES 3.0 context. Throws std::runtime_error when there is none to be had.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    Window(const std::string& title, glm::ivec2 size, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// How often Run draws: every frame, as the game does, or on demand (DemandPacer), as a tool's window may, which
    /// then waits for input in between and keeps the processor free.
    enum class Pacing { EveryFrame, OnDemand };

    /// Feeds input to `app`, steps it and draws it, until it is asked to quit.
    void Run(App& app, Pacing pacing = Pacing::EveryFrame);

    int FramesDrawn() const { return _framesDrawn; }  ///< By Run, so far.

private:
    int _framesDrawn = 0;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace tolltown
