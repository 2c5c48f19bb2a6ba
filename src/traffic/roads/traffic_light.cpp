/*
 * Runs groups of lights on one clock that advances with the traffic's tempo.
 */
#include "traffic/roads/traffic_light.h"

#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

void Switch(TrafficLightSystem& system) {
    using enum TrafficLight::LightColors;
    int place = system.LoopIndex++;
    // With three lights and a LoopCount of 2, one switch gives red, green, red and the next green,
    // red, green.
    for (TrafficLight* light : system.TrafficLights) light->ChangeLight(place++ % system.LoopCount == 0 ? Red : Green);
    // Added to the planned time, not the current one, so late frames cause no drift.
    system.WaitThisTime += ToInt(system.GreenLightTime);
}

}  // namespace

void TrafficLight::ChangeLight(LightColors color) {
    LightColor = color;
    if (Lamp) Lamp->Look.Paint = color == LightColors::Green ? Colors::Green : Colors::Red;
}

void TrafficLightsManager::Update() {
    _timer += TempoDelta();
    for (TrafficLightSystem& system : TrafficLightSystems) {
        if (_timer >= system.WaitThisTime) Switch(system);
    }
}

}  // namespace tolltown
