/*
 * Rebuilds the wire as a tube mesh along a curve from the anchor to this object. SetWire stores
 * the anchor and the look, then MoveWire samples the curve through Nodes and replaces the mesh.
 * The shape is fixed at that moment, so MoveWire has to run again after either end moves.
 */
#include "printer/visuals/head_wire_movement.h"

#include "engine/physics/collider.h"
#include "engine/spline/spline.h"
#include "printer/line/printer_manager.h"
#include "printer/visuals/tube.h"
#include "shell/utilities.h"

namespace tolltown {

void HeadWireMovement::SetWire(PrinterType size, Object& anchor) {
    _anchor = anchor;
    _look = WireData.Of(size);
    MoveWire();
}

std::vector<Vec3> HeadWireMovement::Nodes() const {
    constexpr float Slack = 0.5f;
    constexpr float SharePerNode = 0.12f;
    const Vec3 plug = _anchor->Child(0).Position();
    const Vec3 slot = Owner().Position();
    const auto between = [&](float node) {
        // Nodes 2, 3 and 4 lie 24, 36 and 48 percent of the way from plug to slot, each raised by
        // the slack.
        const Vec3 position = Lerp(plug, slot, node * SharePerNode) + AxisY * Slack;
        return Utilities::ClampOutsideCapsule(position, *PrinterManager::Instance->BoundCapsule);
    };
    return {_anchor->Position(), plug, between(2), between(3), between(4), slot - Owner().Up() * Slack, slot};
}

void HeadWireMovement::MoveWire() {
    constexpr int Stretches = 14;
    if (!_anchor) return;

    const Curve curve(SplineKind::BSpline, Nodes());
    ThreadPathData path;
    Vec3 side = _anchor->Right();  // Carried along, so that the tube does not twist.
    for (int i = 0; i <= Stretches; ++i) {
        const SplineSample sample = curve.Evaluate(static_cast<double>(i) / Stretches);
        // Removing the part along the curve keeps `side` at right angles to it while turning it as
        // little as possible from the previous sample.
        side = Normalized(side - sample.Forward * glm::dot(side, sample.Forward));
        // Samples are in world space, but the mesh is drawn in the wire object's own.
        path.push_back({ConnectedWire->Owner().ToLocal(sample.Position), side});
    }
    Mesh tube;
    AddTube(tube, path, _look.Size / 2, {_look.Paint, _look.Paint});
    ConnectedWire->Shape = std::make_shared<const Mesh>(std::move(tube));
}

}  // namespace tolltown
