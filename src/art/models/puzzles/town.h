// The small town around a puzzle's board: its ground, its streets, and what stands on the lots between them.
#pragma once

#include <span>

#include "engine/render/mesh_builder.h"

namespace tolltown::Models {

enum class TownStyle { Suburb, Blossom, Downtown, Farmland, Winter, Desert };
inline constexpr int TownStyleCount = 6;

inline constexpr Color Asphalt = Color::Hex(0x4A5160);
inline constexpr Color Kerb = Color::Hex(0xF2EEE4);

/// A straight piece of street, in (x, z). It reaches a little beyond its ends, so that pieces join at corners.
struct Street {
    static constexpr float Overhang = 1.3f;

    Vec2 From;
    Vec2 To;
    float Width = 0;
    bool HasCentreLine = false;

    Rect Area(float margin = 0) const;  ///< For one that runs along an axis.
};

/// The asphalt lies at y = 0. Where streets along the axes meet, the corners are rounded.
MeshRef StreetsMesh(std::span<const Street> streets);

Color TownColor(TownStyle style);
MeshRef TownGround(TownStyle style);  ///< Just below y = 0, and wider than a camera sees.

struct TownLot {
    MeshRef Shape;
    Placement Place;
};

/// Divides the land between the streets into lots and fills each that is clear of `taken`. Nothing near the middle is
/// tall enough to hide a car.
std::vector<TownLot> LayOutTown(TownStyle style, std::span<const Street> streets, std::span<const Rect> taken = {});

}  // namespace tolltown::Models
