// Layout groups place the active children of their object, each at the size of its own frame. In a row or a column,
// children that stretch along it share the room that the others leave.
#pragma once

#include "engine/ui/ui_rect.h"

namespace tolltown {

class LayoutGroup : public Component {
public:
    float Spacing = 8;
    float Padding = 0;
    Vec2 Alignment = Anchor::Center;  ///< Where the children gather.
    bool FitsContent = false;         ///< The group's own rectangle grows and shrinks around them.

protected:
    enum class Kind { Row, Column, Grid };

    explicit LayoutGroup(Kind kind) : _kind(kind) {}
    void OnAttach() override;

private:
    friend class LayoutPass;

    Kind _kind;
};

/// Left to right.
class RowLayout : public LayoutGroup {
public:
    RowLayout() : LayoutGroup(Kind::Row) {}
};

/// Top to bottom.
class ColumnLayout : public LayoutGroup {
public:
    ColumnLayout() : LayoutGroup(Kind::Column) {}
};

class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(Kind::Grid) {}

    int Columns = 3;
    Vec2 CellSize{100, 100};
};

/// Keeps what an element placed by its anchors draws beyond its own rectangle, the parts marked `Overhang`, off the
/// edges of the window: the layout moves it inward by the least whole pixels that do it, and leaves it where its
/// anchors put it while they lie clear. For an element on a screen canvas.
class KeepsInside : public Component {
public:
    float Margin = 2;  ///< Pixels between the window's edge and the parts.

private:
    friend class LayoutPass;

    Vec2 _shift;  // Units, from where the anchors put it.
};

/// Marks a part that may reach past the element which it belongs to, such as a badge on a button's corner or a caption
/// wider than the button. A text counts by its letters and their outline, anything else by its rectangle.
class Overhang : public Component {};

/// Places everything that is shown below `top`, also while `top` itself is hidden.
void LayOutChildren(const Object& top);

}  // namespace tolltown
