// What the program knows of the machine and of how it was started.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/clock.h"

namespace tolltown {

enum class NetworkMode { Auto, On, Off };

struct LaunchOptions {
    std::filesystem::path DataFolder;
    glm::ivec2 Size{540, 960};
    NetworkMode Network = NetworkMode::Auto;
    std::string Services;  ///< One address for all of the publisher's web services; empty for none.
    std::vector<std::string> Features;
    bool Verbose = false;
    std::uint64_t Seed = 1;
    std::optional<DateTime> FixedClock;
};

namespace Device {

inline constexpr bool IsEditor = false;

const LaunchOptions& Options();
Vec2 ScreenSize();  ///< In pixels.
bool IsNetworkReachable();
int MemoryMegabytes();
int ProcessorCount();

std::string Clipboard();
void SetClipboard(std::string_view text);

/// A haptic pulse, where a device can rumble. `strength` is from 0 to 1.
void Rumble(float strength, float seconds);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For a window that draws on demand: something has changed that input and tweens do not show, such as a text set
/// by a tool, so the next frame is drawn. The window takes the request back when it has seen it.
void RequestRedraw();
bool TakeRedrawRequest();

/// Quits normally at the end of this frame.
void RequestQuit();
bool IsQuitRequested();

/// The window's close button: it quits, unless the app has set a handler that asks first (and may then quit).
void RequestClose();
void SetCloseHandler(std::function<void()> handler);  ///< None again quits at once.

/// For the app, play scripts and tests.
void Configure(LaunchOptions options);
void SetScreenSize(glm::ivec2 size);
void SetNetworkMode(NetworkMode mode);

}  // namespace Device
}  // namespace tolltown
