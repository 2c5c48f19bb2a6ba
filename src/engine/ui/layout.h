// Layout groups place the active children of their object, each at the size of its own frame.
#pragma once

#include "engine/ui/ui_rect.h"

namespace tolltown {

class LayoutGroup : public Component {
public:
    float Spacing = 8;
    float Padding = 0;
    Vec2 Alignment = Anchor::Center;  ///< Where the children gather.
    bool FitsContent = false;         ///< The group's own rectangle grows and shrinks around them.
};

class RowLayout : public LayoutGroup {};     ///< Left to right.
class ColumnLayout : public LayoutGroup {};  ///< Top to bottom.

class GridLayout : public LayoutGroup {
public:
    int Columns = 3;
    Vec2 CellSize{100, 100};
};

}  // namespace tolltown
