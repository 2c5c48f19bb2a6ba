#pragma once

#include "printer/visuals/head_wire_movement.h"
#include "printer/visuals/printed_lines.h"

namespace tolltown {

/// Carries a head to the start of a line and along it, laying the thread behind its nozzle. Taps speed it up on the
/// printer screen; while the city is shown it moves slowly, and draws nothing until a pass is over.
class PrinterHeadMovement : public Component {
public:
    static constexpr float StartSpeedFactor = 0.75f;

    Ref<Object> HeadMesh;  ///< Its origin is the nozzle, and its children are the looks of the four sizes.
    Ref<HeadWireMovement> Wire;
    float SpeedML = StartSpeedFactor;  ///< Holds from the next pass.

    /// Starts a pass; `completed` runs at its end.
    void MoveInPath(PrinterSplineHandler& line, PrinterType size, Action completed);
    void Stop() { _line = nullptr; }

    /// Shows the head, its wire and its thread where they have got to.
    void DrawSpline();

    void Update() override;
    void OnDisable() override;

private:
    ThreadPoint Nozzle() const;
    void Finish();

    Ref<PrinterSplineHandler> _line;
    Action _completed;
    Vec3 _from;
    float _approach = 0;  // The distance from there to the line's start.
    float _length = 0;
    float _distance = 0;  // Along the line; below zero on the way to it.
    float _speed = 0;
};

}  // namespace tolltown
