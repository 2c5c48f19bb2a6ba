#include "engine/platform/window.h"

#include <chrono>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/audio/audio.h"
#include "engine/platform/demand_pacer.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/storage/content.h"
#include "engine/tween/tween.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver is loaded and unloaded by the system's libraries. Left loaded, what it keeps until the end can be
// told apart by name from what the game leaks; unloaded, the leak checker sees only an unknown module.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace tolltown {
namespace {

/// Only these keys repeat while they are held.
bool EditsText(SDL_Keycode key) {
    return key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT;
}

using SteadyClock = std::chrono::steady_clock;
using Report = Input::Report;

constexpr glm::ivec2 SmallestSize{270, 400};
constexpr float LongestFrame = 1.0f / 3;  // A longer stall counts as this much game time.
constexpr int BackgroundWaitMilliseconds = 500;
// An idle window that draws on demand still steps this often, so that timers, tools and the status line go on.
constexpr int IdleWaitMilliseconds = 100;

/// Turns the window's events into input and into the app's life cycle.
class EventPump {
public:
    EventPump(SDL_Window* window, App& app) : _window(window), _app(app) {}

    bool InBackground() const { return _inBackground; }

    /// Whether any event came, or the window changed its size.
    bool Pump() {
        glm::ivec2 pixels;
        SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
        bool came = Vec2(pixels) != Device::ScreenSize();
        Device::SetScreenSize(pixels);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
            came = true;
        }
        return came;
    }

private:
    // SDL reports touches as the mouse, and the close button, SIGINT and SIGTERM as a request to quit.
    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Device::RequestClose();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_MOUSEMOTION:
                return Input::Post({Report::Kind::PointerMove, Pixel(event.motion.x, event.motion.y)});
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_RIGHT) {
                    const bool down = event.button.state == SDL_PRESSED;
                    return Input::Post({down ? Report::Kind::KeyDown : Report::Kind::KeyUp, {}, "Mouse Right"});
                }
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return Input::Post(
                    {event.button.state == SDL_PRESSED ? Report::Kind::PointerDown : Report::Kind::PointerUp,
                     Pixel(event.button.x, event.button.y)});
            case SDL_MOUSEWHEEL: return Input::Post({Report::Kind::Wheel, {0, event.wheel.preciseY}});
            case SDL_KEYDOWN:
                if (event.key.repeat && !EditsText(event.key.keysym.sym)) return;
                return Input::Post({Report::Kind::KeyDown, {}, SDL_GetKeyName(event.key.keysym.sym)});
            case SDL_KEYUP: return Input::Post({Report::Kind::KeyUp, {}, SDL_GetKeyName(event.key.keysym.sym)});
            case SDL_TEXTINPUT: return Input::Post({Report::Kind::Text, {}, event.text.text});
            default: return;
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Post({Report::Kind::PointerUp});
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return SetInBackground(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return SetInBackground(false);
            default: return;
        }
    }

    void SetInBackground(bool inBackground) {
        _inBackground = inBackground;
        _app.SetInBackground(inBackground);
        Audio::SetPaused(inBackground);
    }

    Vec2 Pixel(int x, int y) const {
        glm::ivec2 points;
        SDL_GetWindowSize(_window, &points.x, &points.y);
        return Vec2(x, points.y - y) * Device::ScreenSize() / Vec2(glm::max(points, 1));
    }

    SDL_Window* _window;
    App& _app;
    bool _inBackground = false;
};

[[noreturn]] void Fail(std::string_view what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(message);
}

void StartVideo(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("there is no display to open a window on");
    } else {
        // Left to itself, SDL falls back to a window that nobody can see.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11" : "wayland", SDL_HINT_DEFAULT);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

// A portrait window is taller than many a laptop's screen.
glm::ivec2 FitToDesktop(glm::ivec2 size) {
    constexpr int TitleBar = 40;
    SDL_Rect desktop;
    if (size != LaunchOptions{}.Size || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const int height = std::clamp(desktop.h - TitleBar, SmallestSize.y, size.y);
    return {size.x * height / size.y, height};
}

void SetIcon(SDL_Window* window) {
    SDL_Surface* icon = IMG_Load((Content::Folder() / "icon.png").c_str());
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size, Kind kind) {
    StartVideo(kind);
    if (kind == Kind::OnScreen) size = FitToDesktop(size);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) Fail("cannot open a window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    if (kind == Kind::Offscreen) return;

    SetIcon(_window);
    SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    Audio::OpenDevice();
}

Window::~Window() {
    Audio::CloseDevice();
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::Run(App& app, Pacing pacing) {
    Renderer renderer;
    EventPump events(_window, app);
    DemandPacer pacer;
    auto previous = SteadyClock::now();
    while (!Device::IsQuitRequested()) {
        const bool input = events.Pump();
        if (events.InBackground()) {
            SDL_WaitEventTimeout(nullptr, BackgroundWaitMilliseconds);
            previous = SteadyClock::now();
            continue;
        }
        const auto now = SteadyClock::now();
        app.Step(std::min(std::chrono::duration<float>(now - std::exchange(previous, now)).count(), LongestFrame));
        const bool changed = input || Tweens::AnyRunning() || Device::TakeRedrawRequest();
        if (pacing == Pacing::OnDemand && !pacer.Draws(changed)) {
            SDL_WaitEventTimeout(nullptr, IdleWaitMilliseconds);  // Wakes at once for input.
            continue;
        }
        renderer.Draw();
        ++_framesDrawn;
        SDL_GL_SwapWindow(_window);
        // A little short of a frame, so that a display which paces us itself is never missed.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(0.97 / Device::TargetFrameRate()));
    }
}

}  // namespace tolltown
