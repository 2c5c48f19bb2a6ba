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

    /// Feeds input to `app`, steps it and draws it, until it is asked to quit.
    void Run(App& app);

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace tolltown
