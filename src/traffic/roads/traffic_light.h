#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "traffic/roads/route.h"

namespace tolltown {

/// A signal over some lanes. Vehicles take note of it through a trigger on or under its object, but none stops for red.
class TrafficLight : public Component {
public:
    enum class LightColors { Red, Green };

    std::vector<Ref<Route>> Routes;
    LightColors LightColor = LightColors::Green;
    Ref<MeshRenderer> Lamp;

    void ChangeLight(LightColors color);
    bool Governs(const Route* route) const { return route && IsListed(Routes, *route); }
};

/// Lights that switch together. Every LoopCount-th is red, and the pattern moves on by one at each switch.
struct TrafficLightSystem {
    float GreenLightTime = 4;  ///< Tempo-seconds between switches.
    int WaitThisTime = 0;      ///< The tempo-second of the next switch.
    std::vector<Ref<TrafficLight>> TrafficLights;
    int LoopCount = 2;
    int LoopIndex = 0;
};

/// Switches groups of lights in tempo time.
class TrafficLightsManager : public Component {
public:
    std::vector<TrafficLightSystem> TrafficLightSystems;

    void Update() override;

private:
    double _timer = 0;
};

}  // namespace tolltown
