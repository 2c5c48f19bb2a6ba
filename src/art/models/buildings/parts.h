// What the buildings for sale are assembled from. They are mostly seen from above, so each carries its sign on its
// roof.
#pragma once

#include "art/models/buildings.h"
#include "art/models/props.h"
#include "art/models/toy_builder.h"

namespace tolltown::Models {

inline constexpr float FloorHeight = 2.1f;

/// A flat-roofed block with windows.
struct Wing {
    Vec2 At;
    Vec2 Plan;
    int Floors = 1;
    float Ground = 0;

    /// Gives the middle of its roof.
    Vec3 Draw(ToyBuilder& toy, Color walls, Color roof, Color glass = Paint::Glass) const;
};

/// Covers part of the plot; what has a higher `layer` lies over what has a lower one.
void Pave(ToyBuilder& toy, Vec2 at, Vec2 size, Color color, int layer = 0);

void DrawPool(ToyBuilder& toy, Vec3 at, Vec2 size);
void DrawParasol(ToyBuilder& toy, Vec3 at, Color color);
void DrawStar(ToyBuilder& toy, Vec3 base, float radius, Color color);
void DrawFlag(ToyBuilder& toy, Vec3 base, float height, Color color);

/// A playing field with its lines, longer along x.
void DrawPitch(ToyBuilder& toy, Vec3 at, Vec2 size, Color color);
void Plant(ToyBuilder& toy, Prop prop, Vec2 at, float scale = 0.7f);

struct BuildingDesign {
    Building Kind;
    std::string_view Name;
    void (*Draw)(ToyBuilder& toy, int level);
};

std::span<const BuildingDesign> LodgingDesigns();
std::span<const BuildingDesign> LeisureDesigns();
std::span<const BuildingDesign> ServiceDesigns();

}  // namespace tolltown::Models
