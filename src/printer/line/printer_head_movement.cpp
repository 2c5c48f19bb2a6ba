/*
 * Moves a head by a single distance that starts below zero, reaches 0 at the start of the line and
 * ends at its length. MoveInPath sets up a pass, Update advances it, and Finish places the head at
 * the end and calls back. While the printer is off screen the distance still grows, but head and
 * thread are not redrawn.
 */
#include "printer/line/printer_head_movement.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "printer/line/printer_manager.h"
#include "printer/main_printer_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/utilities.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

constexpr float BaseSpeed = 2;
constexpr float SpeedPerSize = 0.015f;
constexpr float OnScreenPace = 1.5f;  // Times the tap tempo.
constexpr float OffScreenPace = 0.65f;
constexpr float TurnRate = 12;
constexpr float DropFromSlot = 2.5f;  // What the long way down counts as, so that a new head gets to work at once.
constexpr float LiftShare = 0.12f;    // Of the way to a line: how far the nozzle backs off meanwhile.

}  // namespace

void PrinterHeadMovement::MoveInPath(PrinterSplineHandler& line, PrinterType size, Action completed) {
    _line = line;
    _completed = std::move(completed);
    // With a tap speed of 2, size index 2 and factor 0.75 this is (2 + 2 * 2 * 0.015) * 0.75 =
    // 1.545.
    _speed = (BaseSpeed + SpeedClickManager::Instance->Speed * static_cast<float>(size) * SpeedPerSize) * SpeedML;
    _from = HeadMesh->Position();
    _approach = glm::distance(_from, line.Path().front().Position);
    // A local position of zero means that the head still rests in its slot. A way of 10 then
    // counts as 2.5 and is covered in a quarter of the time.
    if (HeadMesh->LocalPosition() == Vec3()) _approach = std::min(_approach, DropFromSlot);
    _length = CalculateTotalLength(line.Path());
    _distance = -_approach;
}

void PrinterHeadMovement::Update() {
    if (!_line || IsGamePaused()) return;
    const bool onScreen = MainPrinterManager::Instance->PrinterActive;
    const float pace = onScreen ? SpeedClickManager::Instance->Speed * OnScreenPace : OffScreenPace;
    _distance += _speed * pace * Time::Delta();
    if (onScreen) DrawSpline();
    if (_distance >= _length) Finish();
}

ThreadPoint PrinterHeadMovement::Nozzle() const {
    // Past this line the distance is negative, so _approach is above zero and can be divided by.
    if (_distance >= 0) return FirstStretch(_line->Path(), _distance).back();

    ThreadPoint nozzle = _line->Path().front();
    const float share = 1 + _distance / _approach;
    // Zero at both ends and greatest midway: an approach of 5 at distance -2.5 has share 0.5 and a
    // lift of 0.6 along the look direction.
    const Vec3 lift = nozzle.LookDirection * std::sin(share * Pi) * _approach * LiftShare;
    nozzle.Position = Utilities::ClampOutsideCapsule(Lerp(_from, nozzle.Position, share) + lift,
                                                     *PrinterManager::Instance->BoundCapsule);
    return nozzle;
}

void PrinterHeadMovement::DrawSpline() {
    if (_line) {
        const ThreadPoint nozzle = Nozzle();
        const Quat upright = FromToRotation(AxisY, nozzle.LookDirection);
        HeadMesh->SetPosition(nozzle.Position);
        HeadMesh->SetRotation(Slerp(HeadMesh->Rotation(), upright, Time::Delta() * TurnRate * _speed));
        _line->ShowUpTo(_distance);
    }
    Wire->MoveWire();
}

void PrinterHeadMovement::Finish() {
    // Needed off screen, where the head has not been moved; the pay label and the next approach
    // start from this place.
    HeadMesh->SetPosition(_line->Path().back().Position);
    _line->ShowUpTo(Infinity);
    _line->TurnNormalColor();
    // Comes before the callback, so that a line started by it would not be cleared.
    Stop();
    _completed();
}

void PrinterHeadMovement::OnDisable() {
    Stop();
    // Back at local zero, the head gets the short approach when it is next switched on.
    if (HeadMesh) Utilities::ResetLocal(*HeadMesh);
}

}  // namespace tolltown
