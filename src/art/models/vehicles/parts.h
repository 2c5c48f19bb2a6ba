// What vehicles are assembled from. Positions along a vehicle are z, from its tail to its nose.
#pragma once

#include "art/models/toy_builder.h"
#include "art/models/vehicles.h"

namespace tolltown::Models {

/// A body with rounded-off edges, head lamps and tail lamps.
struct Hull {
    float Tail = -1.7f;
    float Nose = 1.7f;
    float Width = 1.7f;
    float Floor = 0.25f;
    float Top = 0.9f;
    float NoseDrop = 0.12f;  ///< How much lower the nose is than the top.
    float Bonnet = 0.5f;     ///< The length over which it drops.
    bool Lamps = true;

    void Draw(ToyBuilder& toy, Color color) const;

    /// Paints a band along the top, centred on `x`.
    void Stripe(ToyBuilder& toy, float x, float width, Color color) const;
};

/// A glazed cabin under a roof.
struct Cabin {
    float Back = -1;
    float Front = 0.7f;
    float Width = 1.5f;
    float Floor = 0.9f;
    float Height = 0.55f;
    float BackRake = 0.3f;  ///< How far the rear window and the windscreen lean in.
    float FrontRake = 0.45f;
    int Windows = 2;  ///< On each side.

    void Draw(ToyBuilder& toy, Color pillars, Color roof) const;

    /// The middle of the roof's top, and its size.
    Vec3 RoofTop() const;
    Vec2 RoofSize() const;
};

struct Wheels {
    float Track = 1.78f;  ///< From outside to outside.
    float Radius = 0.38f;
    float Width = 0.3f;
    Color Hub = Paint::Silver;

    void Draw(ToyBuilder& toy, std::initializer_list<float> axles) const;
};

void DrawWing(ToyBuilder& toy, Vec3 base, float width, float height, Color color);

/// A round body that lies along the vehicle, from (radius, z) points that go toward the nose.
void DrawBarrel(ToyBuilder& toy, Vec2 axis, std::initializer_list<Vec2> profile, Color color);

struct VehicleDesign {
    Vehicle Model;
    Color Body;
    void (*Draw)(ToyBuilder& toy, Color body);
};

std::span<const VehicleDesign> CarDesigns();
std::span<const VehicleDesign> HeavyDesigns();

}  // namespace tolltown::Models
