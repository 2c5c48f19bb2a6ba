#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

namespace tolltown {

/// The top of a tree of UI elements, which draw in tree order.
///
/// A screen canvas fills the window, scaled so that at least 540 by 960 units fit. A world canvas lies in its object's
/// x-y plane, is read looking along its forward axis, and takes its size from its UiRect.
class Canvas : public Listed<Canvas> {
public:
    static constexpr Vec2 DesignSize{540, 960};
    enum class Space { Screen, World };

    explicit Canvas(Space where = Space::Screen, int order = 0) : Where(where), Order(order) {}

    Space Where;
    int Order;                 ///< Higher ones draw over lower ones; screen canvases over all in the world.
    bool FacesCamera = false;  ///< A world canvas that turns to whichever camera looks at it.

    /// When set, a world canvas ignores its scale and distance, and is as large as it would be on a screen canvas.
    bool KeepsScreenSize = false;

    /// A world canvas that gives way to the screen: it is moved a little off the elements marked `KeepsClear` and back
    /// inside the window, and is not drawn at all when its place is under one of them, off the window, or too far off.
    bool GivesWay = false;
    /// For one that gives way and takes presses, such as a building's sign: it also keeps off the ground marked for
    /// such signs only.
    bool TakesPresses = false;
    /// For one that gives way, such as a sign on a map that is dragged past the window's edges: it keeps off the
    /// marked elements only, and may stand partly or wholly outside the window.
    bool MayLeaveTheWindow = false;
    /// For one that gives way and is placed after the other signs that give way, by a higher `Order`, such as a toll's
    /// rising amount: it keeps off those signs as well.
    bool KeepsOffSigns = false;

    /// Around its object. A canvas inside another stands on its own: it takes neither place nor opacity from it.
    Rect LocalRect() const;

    /// For the layout.
    void Fit();

protected:
    void OnAttach() override;
};

/// Fades everything below it, or takes it away from the pointer.
class CanvasGroup : public Component, public Tintable {
public:
    float Alpha = 1;
    bool CatchesPointer = true;

    Color Tint() const override { return Colors::White.WithAlpha(Alpha); }
    void SetTint(Color color) override { Alpha = color.A; }
};

/// Marks a screen element, with everything drawn below it, or a thing in the world, by the meshes drawn at and below
/// it, as ground that world canvases which give way keep off.
class KeepsClear : public Listed<KeepsClear> {
public:
    /// Off for ground that only the signs that take presses keep off, such as a toll booth: a toll's rising amount
    /// belongs over it, a button does not.
    bool ForEverySign = true;
};

/// Cuts everything below it to its rectangle, for drawing and for the pointer.
class ClipRect : public Component {};

/// Marks an element that is shown at a scale of its own once it has popped in, such as a pop-up too large for the
/// screen that shows smaller. Text below it keeps its smallest size on the screen at that scale.
class RestingScale : public Component {
public:
    float Scale = 1;
};

}  // namespace tolltown
