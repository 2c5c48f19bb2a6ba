#pragma once

#include "engine/render/mesh_renderer.h"
#include "printer/line/printer_type.h"

namespace tolltown {

struct PrinterWireData {
    float Size = 1;
    Color Paint;
};

/// The wire between a head's slot, which is this object, and the back of the head.
class HeadWireMovement : public Component {
public:
    Ref<MeshRenderer> ConnectedWire;
    PerSize<PrinterWireData> WireData;

    /// Takes the look for that size of head, and plugs into `anchor`, whose child shows the way out of the socket.
    void SetWire(PrinterType size, Object& anchor);
    void MoveWire();

private:
    std::vector<Vec3> Nodes() const;

    Ref<Object> _anchor;
    PrinterWireData _look;
};

}  // namespace tolltown
