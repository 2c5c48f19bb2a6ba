// What the designer points at in the authoring window's scene, and the camera through which they see it.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace tolltown {

class EditorCamera;

/// The selected object of the edited scene, and the pointer and keys over the scene. A click selects what its ray
/// meets: a collider first, else the nearest drawn triangle, and from there the nearest object above it that is marked
/// SelectionBaseHelper; a click on empty ground selects nothing. A selected piece glows. A drag moves the view, the
/// wheel zooms it, F frames the selection. Delete destroys the selection, which fires its destroy callbacks, unless
/// Keeps gives a reason, which goes to the log; Ctrl+S asks for a save and Ctrl+Q to close the window.
class Selection : public Manager<Selection> {
public:
    Ref<Object> Scene;  ///< The edited scene: nothing outside it is selected or deleted.
    Ref<EditorCamera> View;
    Event<> SaveRequested;
    Event<> CloseRequested;
    Event<> UndoRequested;                            ///< Ctrl+Z, while no text is being typed.
    Event<> RedoRequested;                            ///< Ctrl+Y, or Ctrl+Shift+Z.
    std::function<std::string(const Object&)> Keeps;  ///< Why an object may not be deleted; empty when it may.
    std::function<bool(Vec2)> TakesClick;             ///< Sees a click on the scene first; true when it took it.

    Ref<Object> Selected() const { return _selected; }
    void Select(Object* object);

    /// What a click at `pixel` would select; none for empty ground. A click on `behind`, the selection, selects the
    /// next piece behind it along the ray, and after the farthest the nearest again.
    Object* PickAt(Vec2 pixel, const Object* behind = nullptr) const;

    /// Points the view at the selection, near enough for it to fill the middle of the scene.
    void FrameSelected();

    void Update() override;

private:
    static constexpr float ClickSlack = 6;  // Pixels that a press may wander and still be a click.

    void Glow(bool on);
    void FollowPointer();

    Ref<Object> _selected;
    std::optional<Vec2> _pressedAt;  // Of a press on the scene, not on the UI.
    bool _dragging = false;
    bool _turning = false;                                      // The right button went down on the scene, and is held.
    std::vector<std::pair<Ref<MeshRenderer>, Color>> _glowing;  // With the glow that each had before.
};

/// The editor's camera: it looks down at a point of the ground from a distance. The wheel zooms, a drag on the scene
/// pans, and a drag with the right button, or with Shift held, turns round the point.
class EditorCamera : public Component {
public:
    Vec3 Target;
    float Distance = 40;
    float Pitch = 60;  ///< Degrees down from the horizon.
    float Yaw = 0;

    void Frame(Vec3 target, float distance, float pitch, float yaw = 0);
    void Pan(Vec2 pixels);
    void Orbit(Vec2 pixels);
    void Zoom(float steps);
    void OnEnable() override { Place(); }

private:
    void Place();
};

}  // namespace tolltown
