#include "printer/visuals/head_wire_movement.h"

#include "engine/physics/collider.h"
#include "printer/line/printer_manager.h"
#include "shell/utilities.h"

namespace tolltown {

void HeadWireMovement::SetWire(PrinterType size, Object& anchor) {
    _anchor = anchor;
    _size = WireData.Of(size).Size;
    ConnectedWire->Owner().Get<MeshRenderer>()->Look.Paint = WireData.Of(size).Paint;
    MoveWire();
}

void HeadWireMovement::MoveWire() {
    constexpr float Slack = 0.5f;
    constexpr float SharePerNode = 0.12f;
    if (!_anchor) return;

    const Vec3 plug = _anchor->Child(0).Position();
    const Vec3 slot = Owner().Position();
    std::vector<SplinePoint> nodes;
    const auto add = [&](Vec3 position) { nodes.push_back({ConnectedWire->Owner().ToLocal(position), _size}); };
    add(_anchor->Position());
    add(plug);
    for (float node : {2.0f, 3.0f, 4.0f}) {
        const Vec3 position = Lerp(plug, slot, node * SharePerNode) + AxisY * Slack;
        add(Utilities::ClampOutsideCapsule(position, *PrinterManager::Instance->BoundCapsule));
    }
    add(slot - Owner().Up() * Slack);
    add(slot);
    ConnectedWire->SetCurve(Curve(SplineKind::BSpline, std::move(nodes)));
}

}  // namespace tolltown
