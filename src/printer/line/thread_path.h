// The paths along which the heads print, and their file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tolltown {

class Content;

struct ThreadPoint {
    Vec3 Position;
    Vec3 LookDirection = AxisY;  ///< Where the head's up axis points here.
    std::optional<Color> Trim;   ///< Tyres, glass and lamps keep a colour of their own, whatever the model's.
};

/// One thread line, in world space.
using ThreadPathData = std::vector<ThreadPoint>;

float CalculateTotalLength(const ThreadPathData& path);

/// The beginning of a path, up to `distance` along it.
ThreadPathData FirstStretch(const ThreadPathData& path, float distance);

/// A part of the car. Its lines are printed in this order.
struct ThreadPiece {
    std::string Name;
    std::vector<ThreadPathData> Lines;
};

inline constexpr auto ThreadsFile = "printer/threads.json";

/// Lines of fewer than two points are left out.
std::vector<ThreadPiece> ReadThreadPieces(const Content& file);
std::string ThreadPiecesToText(const std::vector<ThreadPiece>& pieces);

}  // namespace tolltown
