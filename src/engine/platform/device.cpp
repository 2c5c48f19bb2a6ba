/*
 * Keeps one record of launch options, clipboard, frame rate and pending requests, and asks SDL or
 * the system for the rest. Requests to redraw or quit only set flags, which Window::Run reads in
 * its loop. Configure replaces the whole record, so settings and handlers made before it are lost.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/scene/time.h"

namespace tolltown::Device {
namespace {

constexpr double SecondsBetweenNetworkChecks = 0.5;

struct State {
    LaunchOptions Options;
    std::string Clipboard;  // Serves while there is no window.
    int TargetFrameRate = 60;
    bool QuitRequested = false;
    bool RedrawRequested = false;
    std::function<void()> CloseHandler;
    bool InterfaceUp = false;
    double NextNetworkCheck = 0;
} device;

bool IsAnyInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // Loopback is in the mask but not in the expected value, so an interface counts only when
        // it is up, running and not loopback.
        up = up || (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    }
    freeifaddrs(interfaces);
    return up;
}

bool HasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

const LaunchOptions& Options() {
    return device.Options;
}

Vec2 ScreenSize() {
    return device.Options.Size;
}

bool IsNetworkReachable() {
    if (device.Options.Network != NetworkMode::Auto) return device.Options.Network == NetworkMode::On;
    // The answer may be half a second old: after a check at 3.0 the next comes at 3.5 or later. A
    // forced mode never gets here.
    if (Time::UnscaledNow() >= device.NextNetworkCheck) {
        device.NextNetworkCheck = Time::UnscaledNow() + SecondsBetweenNetworkChecks;
        device.InterfaceUp = IsAnyInterfaceUp();
    }
    return device.InterfaceUp;
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

int ProcessorCount() {
    return SDL_GetCPUCount();
}

std::string Clipboard() {
    if (!HasWindow() || !SDL_HasClipboardText()) return device.Clipboard;
    // SDL allocates this text, so SDL_free has to release it; the returned string is copied before
    // that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

void SetClipboard(std::string_view text) {
    device.Clipboard = text;
    if (HasWindow()) SDL_SetClipboardText(device.Clipboard.c_str());
}

void Rumble(float strength, float seconds) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK) || SDL_NumJoysticks() < 1) return;
    // Finds the pad if an earlier pulse opened it, so that it is opened once and not for each
    // pulse.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
    if (!pad) pad = SDL_JoystickOpen(0);
    // A strength of 0.5 gives 32767 of 65535, for both motors.
    const auto level = static_cast<Uint16>(Clamp01(strength) * SDL_MAX_UINT16);
    if (pad) SDL_JoystickRumble(pad, level, level, static_cast<Uint32>(seconds * 1000));
}

int TargetFrameRate() {
    return device.TargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Window::Run divides by this rate, so it must not reach zero.
    device.TargetFrameRate = std::max(framesPerSecond, 1);
}

void RequestRedraw() {
    device.RedrawRequested = true;
}

bool TakeRedrawRequest() {
    // Reading clears the request. Window::Run asks only when neither input nor a tween already
    // calls for a frame, so until then the request stays pending.
    return std::exchange(device.RedrawRequested, false);
}

void RequestQuit() {
    device.QuitRequested = true;
}

bool IsQuitRequested() {
    return device.QuitRequested;
}

void RequestClose() {
    device.CloseHandler ? device.CloseHandler() : RequestQuit();
}

void SetCloseHandler(std::function<void()> handler) {
    device.CloseHandler = std::move(handler);
}

void Configure(LaunchOptions options) {
    device = {.Options = std::move(options)};
}

void SetScreenSize(glm::ivec2 size) {
    // At least one pixel each way, because the camera divides by both the width and the height.
    device.Options.Size = glm::max(size, 1);
}

void SetNetworkMode(NetworkMode mode) {
    device.Options.Network = mode;
}

}  // namespace tolltown::Device
