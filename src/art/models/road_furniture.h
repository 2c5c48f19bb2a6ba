// What stands on and beside a road. Everything stands on y = 0, for traffic that runs along +z, and is built once.
#pragma once

#include <array>

#include "engine/render/mesh.h"

namespace tolltown::Models {

enum class GateLook { Ordinary, Second, Extra };

/// An arch, centred over a road of `width`. Every vehicle fits under it.
MeshRef TollGate(float width, GateLook look = GateLook::Ordinary);
/// A toll gate's legs stand up to this height, and are this thick at the outer ends of its extent; above them the
/// crown spans all of it. Between the legs, under the crown, it is open.
inline constexpr float TollGateSpring = 2.9f;
inline constexpr float TollGateLegThickness = 0.9f;

/// A pole whose head leans far back, to be read from above. Put a SignalLamp, unlit and painted, at each of
/// SignalLampPlaces.
MeshRef TrafficLightPole();
MeshRef SignalLamp();  ///< White, and seen from every side and from above.

/// Red, amber and green.
inline constexpr std::array<Vec3, 3> SignalLampPlaces{{{0, 4.1f, 1}, {0, 3.5f, 0}, {0, 2.9f, -1}}};

/// A portal at z = 0 that traffic enters along +z, and the mound behind it, which hides a vehicle up to TunnelLength.
MeshRef TunnelMouth(float width, Color mound = Color::Hex(0x7CC05A));
inline constexpr float TunnelLength = 12;

MeshRef StreetLamp();  ///< Its arm reaches along +x.
MeshRef TrafficCone();
MeshRef Barrier(float width = 2.6f);  ///< A striped board across the road.
MeshRef Coin();                       ///< Upright, centred on its middle, facing along z; its radius is 1.

}  // namespace tolltown::Models
