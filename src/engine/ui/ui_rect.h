#pragma once

#include "engine/scene/object.h"

namespace tolltown {

class LayoutGroup;

/// Points of a rectangle, as shares of its size.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace Anchor

/// Where an element sits in its parent's rectangle, in canvas units with y up. Made by At(), Fill() and the bands.
struct Frame {
    Vec2 AnchorMin = Anchor::Center;
    Vec2 AnchorMax = Anchor::Center;
    Vec2 Offset;  ///< Of the element's centre from the middle of its anchors.
    Vec2 Size;    ///< Added to the span between the anchors.
};

Frame At(Vec2 anchor, Vec2 offset, Vec2 size);
Frame Sized(float width, float height);  ///< Centred, or wherever a layout puts it.
Frame Fill(float margin = 0);
Frame Fill(float left, float bottom, float right, float top);
Frame TopBand(float height, float fromTop = 0, float sideMargin = 0);
Frame BottomBand(float height, float fromBottom = 0, float sideMargin = 0);

/// Gives its object a rectangle. The object's LocalPosition is the offset from its anchor, so moving, scaling and
/// turning UI is the same as for any object. On a screen canvas Position() is in pixels.
class UiRect : public Component {
public:
    Vec2 AnchorMin = Anchor::Center;
    Vec2 AnchorMax = Anchor::Center;
    Vec2 Pivot = Anchor::Center;
    Vec2 Size;                   ///< Added to the span between the anchors.
    bool IgnoresLayout = false;  ///< Keeps its own anchors inside a layout group.

    /// Enlarges the picture of this element and all below it, but not where they are pressed.
    float Zoom = 1;

    void SetFrame(const Frame& frame);
    Rect LocalRect() const;  ///< Around the pivot, as of the last layout.

    /// The pixels that it covers, also on a world canvas.
    Rect ScreenRect() const;

    /// The point of this element's plane that lies under `pixel`.
    Vec2 ToLocal(Vec2 pixel) const;
    Mat4 ToParent() const;

protected:
    void OnAttach() override;

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class LayoutPass;

    void Place(Vec2 origin, Vec2 size);
    void PlaceByAnchors(const Rect& parent, Vec2 size, Vec2 shift = {});
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (AnchorMax - AnchorMin) + Size; }

    Vec2 _origin;
    Vec2 _size;
    Vec2 _frameOffset;  // What SetFrame made the LocalPosition; a layout group cancels it out.

    // Siblings that the layout asks for in every frame.
    Ref<LayoutGroup> _group;
    bool _isCanvas = false;
};

/// A child of `parent` with a UiRect.
Object& AddElement(Object& parent, std::string name, const Frame& frame = Fill());

}  // namespace tolltown
