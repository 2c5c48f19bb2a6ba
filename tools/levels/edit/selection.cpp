/*
 * Turns the pointer and the keyboard into a selected object, camera moves and requests to save,
 * close, undo or redo. Each frame, Update first drops a selection that is no longer active, then
 * lets FollowPointer sort drags from clicks, and handles the keys last. A click runs through
 * PickAt, which finds the object under the pixel, to Select, which moves the glow from the old
 * object to the new one. The camera half keeps a target, a distance and two angles, and every move
 * changes these and then derives the camera's place from them.
 */
#include "levels/edit/selection.h"

#include "art/theme.h"
#include "challenges/authoring/selection_base_helper.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"

namespace tolltown {
namespace {

constexpr Color SelectedGlow = Theme::Gold.WithAlpha(0.45f);
constexpr float ZoomStep = 0.88f;  // Of the distance, per notch of the wheel.
constexpr float LeastDistance = 4, MostDistance = 400;
constexpr float OrbitDegreesPerPixel = 0.3f;
constexpr float FramingShare = 2.2f;  // The distance from a framed selection, of its bounds' diagonal.

/// How far along the ray it enters the box; none when it misses.
std::optional<float> Entry(const Ray& ray, const Bounds& box) {
    // Starting at 0 and not at minus infinity rules out a box behind the ray, and gives 0 when the
    // ray starts inside the box.
    float near = 0, far = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs along this pair of faces, so dividing would blow up. It can hit only if its
        // origin already lies between them.
        if (std::abs(ray.Direction[axis]) < 1e-6f) {
            if (ray.Origin[axis] < box.Min[axis] || ray.Origin[axis] > box.Max[axis]) return std::nullopt;
            continue;
        }
        float from = (box.Min[axis] - ray.Origin[axis]) / ray.Direction[axis];
        float to = (box.Max[axis] - ray.Origin[axis]) / ray.Direction[axis];
        if (from > to) std::swap(from, to);
        near = std::max(near, from);
        far = std::min(far, to);
        // The ray must be between all three pairs of faces at once. If it is within x from 2 to 5
        // and within y from 6 to 8, near is 6 and far is 5: a miss.
        if (near > far) return std::nullopt;
    }
    return near;
}

/// How far along the ray it meets the mesh's triangles, in the world; none when it misses them all.
std::optional<float> HitOf(const Ray& ray, const MeshRenderer& renderer) {
    constexpr float Parallel = 1e-8f;
    const Mat4 toWorld = renderer.Owner().Matrix();
    // Moving the ray into the mesh's space takes one inverse per mesh, where moving the mesh to
    // the ray would transform every vertex.
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = toLocal * Vec4(ray.Origin, 1);
    // Deliberately not normalized, so that distances stay in world units and can be compared
    // between objects. Under a scale of 2, a unit direction becomes 0.5 long; a triangle 10 units
    // away in the world is 5 away here, and 5 / 0.5 is 10 again.
    const Vec3 direction = toLocal * Vec4(ray.Direction, 0);
    const Mesh& mesh = *renderer.Shape;
    std::optional<float> nearest;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const Vec3 a = mesh.Vertices[mesh.Indices[i]].Position, b = mesh.Vertices[mesh.Indices[i + 1]].Position,
                   c = mesh.Vertices[mesh.Indices[i + 2]].Position;
        const Vec3 ab = b - a, ac = c - a, across = glm::cross(direction, ac);
        const float determinant = glm::dot(ab, across);
        // Near zero the triangle is seen edge-on and the divisions below would be meaningless. The
        // sign is ignored, so triangles count from both sides.
        if (std::abs(determinant) < Parallel) continue;
        const Vec3 fromA = origin - a;
        const float u = glm::dot(fromA, across) / determinant;
        const Vec3 up = glm::cross(fromA, ab);
        const float v = glm::dot(direction, up) / determinant;
        const float along = glm::dot(ac, up) / determinant;  // In units of `direction`, which is the world's ray.
        // u and v place the point within the triangle, and their sum matters too: 0.7 and 0.5 are
        // each in range but lie past the far edge. A negative distance is behind the ray's origin.
        if (u < 0 || v < 0 || u + v > 1 || along < 0) continue;
        if (!nearest || along < *nearest) nearest = along;
    }
    return nearest;
}

bool CtrlHeld() {
    return Input::KeyHeld("Left Ctrl") || Input::KeyHeld("Right Ctrl");
}

}  // namespace

// Null clears the selection. The old glow must be taken off before the new one goes on: when a
// part of the selected object is selected next, its mesh would otherwise record the selection's
// glow as its own and keep it.
void Selection::Select(Object* object) {
    if (object == _selected.Get()) return;
    Glow(false);
    _selected = object;
    Glow(true);
}

Object* Selection::PickAt(Vec2 pixel, const Object* behind) const {
    const Camera* camera = Camera::Main();
    if (!camera || !Scene) return nullptr;
    const Ray ray = camera->ScreenToRay(pixel);
    // Climbs to the nearest holder with a SelectionBaseHelper, so a click on a part selects the
    // whole piece. Without such a holder the part itself is taken, and the scene's root never is.
    const auto selectable = [&](Object* found) -> Object* {
        for (Object* above = found; above && above != Scene.Get(); above = above->Parent()) {
            if (above->Get<SelectionBaseHelper>()) return above;
        }
        return found == Scene.Get() ? nullptr : found;
    };
    // Nearest first: what the colliders meet along the ray, each piece once.
    std::vector<Object*> met;
    for (const Hit& hit : Physics::RaycastAll(ray)) {
        if (!hit.Shape || !hit.Shape->Owner().IsInside(*Scene)) continue;
        Object* piece = selectable(&hit.Shape->Owner());
        if (piece && std::ranges::count(met, piece) == 0) met.push_back(piece);
    }
    // Reached only when no collider gave a piece, so a drawn mesh without a collider can still be
    // picked.
    if (met.empty()) {
        // The nearest drawn triangle: the bounds of a ring road hold the whole car park, but its asphalt does not.
        Object* found = nullptr;
        float nearest = Infinity;
        for (MeshRenderer* renderer : MeshRenderer::Running()) {
            if (!renderer->Shape || !renderer->Owner().IsInside(*Scene) || &renderer->Owner() == Scene.Get()) continue;
            if (renderer->Look.Paint.A <= 0) continue;  // A copy that a tool reads, and nobody sees.
            const auto entry = Entry(ray, renderer->WorldBounds());
            // A triangle cannot be nearer than the box around it, so a box entered at 15 is
            // skipped once a hit at 12 is known, which spares the walk through its triangles.
            if (!entry || *entry >= nearest) continue;
            const auto distance = HitOf(ray, *renderer);
            if (distance && *distance < nearest) nearest = *distance, found = &renderer->Owner();
        }
        return selectable(found);
    }
    // A click on what is selected reaches what lies behind it, such as the tile under a waiting car.
    const auto at = std::ranges::find(met, behind);
    // With a car before a tile, the first click takes the car, the next one the tile, and a third
    // wraps round to the car.
    return at == met.end() ? met.front() : *(std::next(at) == met.end() ? met.begin() : std::next(at));
}

void Selection::Update() {
    // Comes first, so that no key below acts on an object that was hidden or deleted.
    if (_selected && !_selected->IsActiveInScene()) Select(nullptr);
    FollowPointer();
    if (Input::KeyDown("S") && CtrlHeld()) {
        if (TextField* typing = TextField::Editing()) typing->EndEditing();  // What was typed counts.
        SaveRequested.Fire();
    }
    if (Input::KeyDown("Q") && CtrlHeld()) CloseRequested.Fire();
    // Save and close work while typing; everything below would take keys such as F, Delete or
    // Ctrl+Z from the text field.
    if (TextField::Editing()) return;
    const bool shift = Input::KeyHeld("Left Shift") || Input::KeyHeld("Right Shift");
    // Must be tested before undo, whose condition Ctrl+Shift+Z also meets.
    if (CtrlHeld() && (Input::KeyDown("Y") || (Input::KeyDown("Z") && shift))) return RedoRequested.Fire();
    if (CtrlHeld() && Input::KeyDown("Z")) return UndoRequested.Fire();
    if (Input::KeyDown("F") && _selected) FrameSelected();
    if (Input::KeyDown("Delete") && _selected && _selected.Get() != Scene.Get()) {
        if (const std::string reason = Keeps ? Keeps(*_selected) : std::string(); !reason.empty()) {
            Log::Warning("{} is not deleted: {}", _selected->Name, reason);
            return;
        }
        // The reference is taken first because Select(nullptr) empties _selected, and deselecting
        // comes before Destroy so that the glow is taken off a live object.
        Object& doomed = *_selected;
        Select(nullptr);
        Log::Info("{} deleted", doomed.Name);  // Over any earlier word of a refusal.
        doomed.Destroy();
    }
}

void Selection::FrameSelected() {
    if (!View || !_selected) return;
    Bounds extent;
    _selected->Walk([&](Object& object) {
        const auto* renderer = object.Get<MeshRenderer>();
        if (!renderer || !object.IsActiveInScene()) return;
        const Bounds box = renderer->WorldBounds();
        if (box.Empty()) return;
        extent.Include(box.Min);
        extent.Include(box.Max);
    });
    // Nothing drawn below the selection: its position alone gives a size of 0, and the clamp then
    // sets the least distance.
    if (extent.Empty()) extent.Include(_selected->Position());
    const float size = glm::length(extent.Size());
    // A diagonal of 10 is seen from 22; one of 1 would give 2.2 and is raised to 4. The angles
    // stay as they were.
    View->Frame(extent.Center(), std::clamp(size * FramingShare, LeastDistance, MostDistance), View->Pitch, View->Yaw);
}

void Selection::FollowPointer() {
    constexpr std::string_view TurningButton = "Mouse Right";
    const Vec2 pointer = Input::PointerPosition();
    // Decided once, at the press: a turn that began over the interface stays off even when the
    // pointer leaves it.
    if (Input::KeyDown(TurningButton)) _turning = !Ui::IsPointerOverUi();
    if (!Input::KeyHeld(TurningButton)) _turning = false;
    if (_turning && View) View->Orbit(Input::PointerDelta());
    if (Input::PointerDown() && !Ui::IsPointerOverUi()) {
        _pressedAt = pointer;
        _dragging = false;
    }
    if (!_pressedAt) {
        if (Input::Wheel() != 0 && !Ui::IsPointerOverUi() && View) View->Zoom(Input::Wheel());
        return;
    }
    // Stays set until the next press, so dragging away and back to the start does not count as a
    // click.
    if (Input::PointerHeld() && glm::distance(pointer, *_pressedAt) > ClickSlack) _dragging = true;
    if (_dragging && View) {
        const bool turns = Input::KeyHeld("Left Shift") || Input::KeyHeld("Right Shift");
        turns ? View->Orbit(Input::PointerDelta()) : View->Pan(Input::PointerDelta());
    }
    if (Input::PointerUp()) {
        // TakesClick is asked first, and when it returns true the selection stays. The place of
        // the press counts, not that of the release.
        if (!_dragging && !(TakesClick && TakesClick(*_pressedAt))) Select(PickAt(*_pressedAt, _selected.Get()));
        _pressedAt.reset();
    }
}

void Selection::Glow(bool on) {
    if (!on) {
        for (auto& [renderer, glow] : _glowing) {
            if (renderer) renderer->Look.Glow = glow;
        }
        _glowing.clear();
        return;
    }
    // A holder or a tool's object glows only in its own meshes, or the whole scene would glow with it.
    if (!_selected || (!_selected->Get<SelectionBaseHelper>() && !_selected->Get<MeshRenderer>())) return;
    _selected->Walk([&](Object& object) {
        if (auto* renderer = object.Get<MeshRenderer>()) {
            // Each mesh's own glow is recorded before it is overwritten, as that record is all
            // that Glow(false) can restore from.
            _glowing.emplace_back(renderer, renderer->Look.Glow);
            renderer->Look.Glow = SelectedGlow;
        }
    });
}

void EditorCamera::Frame(Vec3 target, float distance, float pitch, float yaw) {
    Target = target;
    Distance = distance;
    Pitch = pitch;
    Yaw = yaw;
    Place();
}

void EditorCamera::Pan(Vec2 pixels) {
    const Camera* camera = Owner().Get<Camera>();
    const float unitsPerPixel = 1 / camera->PixelsPerUnit(Distance);
    const Quat heading = Euler(0, Yaw, 0);  // The top of the screen, on the ground.
    const Vec3 right = heading * AxisX, up = heading * AxisZ;
    // Subtracted, so the scene follows the pointer while the target moves the other way. The
    // heading leaves out the pitch, which keeps the target at its height.
    Target -= (right * pixels.x + up * pixels.y) * unitsPerPixel;
    Place();
}

void EditorCamera::Orbit(Vec2 pixels) {
    Yaw += pixels.x * OrbitDegreesPerPixel;
    // From a pitch of 30, a drag of 100 pixels would reach 0 and stops at 15, so the view never
    // gets level with the ground.
    Pitch = std::clamp(Pitch - pixels.y * OrbitDegreesPerPixel, 15.0f, 90.0f);
    Place();
}

void EditorCamera::Zoom(float steps) {
    // Each notch scales the distance: from 100, one step in gives 88 and one step out about 114.
    Distance = std::clamp(Distance * std::pow(ZoomStep, steps), LeastDistance, MostDistance);
    Place();
}

// Every change of the target, distance or angles must end here, or the camera stays where it was.
void EditorCamera::Place() {
    const Quat turn = Euler(Pitch, Yaw, 0);
    Owner().SetRotation(turn);
    Owner().SetPosition(Target - turn * AxisZ * Distance);
}

}  // namespace tolltown
