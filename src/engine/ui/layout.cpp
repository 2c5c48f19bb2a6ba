/*
 * Lays out a tree of elements from the top down. In each parent a layout group first places its
 * members, the other children go by their anchors, and each child's rectangle then becomes the
 * area for its own children. Sizes are found ahead of that: for a group that fits its content,
 * Measure asks for the sizes of its members, down through nested groups, before any of them is
 * placed.
 */
#include "engine/ui/layout.h"

#include "engine/platform/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/placement.h"

namespace tolltown {

/// Gives each element its size and its anchor point. It runs in every frame, and so allocates nothing.
class LayoutPass {
public:
    static void PlaceChildren(const Object& parent, const Rect& area, const LayoutGroup* group) {
        if (group && !group->Enabled()) group = nullptr;
        if (group) Arrange(*group, area);
        for (Object& child : parent.Children()) {
            if (!child.IsActive()) continue;
            auto* rect = child.Get<UiRect>();
            if (!rect) {
                // An object without a rectangle passes the area on as it is, but not the group:
                // what lies below it goes by anchors.
                if (!child.Get<Canvas>()) PlaceChildren(child, area, nullptr);
            } else if (!rect->_isCanvas) {
                const bool byAnchors = !group || rect->IgnoresLayout;
                auto* inside = byAnchors ? child.Get<KeepsInside>() : nullptr;
                if (inside && !inside->Enabled()) inside = nullptr;
                if (byAnchors)
                    rect->PlaceByAnchors(area, Measure(*rect, area.Size()), inside ? inside->_shift : Vec2{});
                // The children go first, since KeepInside measures the overhanging parts among
                // them where they now lie.
                if (child.ChildCount() > 0) PlaceChildren(child, rect->LocalRect(), rect->_group);
                if (inside) KeepInside(*rect, *inside);
            }
        }
    }

private:
    using Kind = LayoutGroup::Kind;

    /// Grows `reach` onto the pixels of the active parts below `object` that are marked `Overhang`.
    static void IncludeOverhangs(const Object& object, Rect& reach) {
        for (const Object& child : object.Children()) {
            if (!child.IsActive()) continue;
            const auto* rect = child.Get<UiRect>();
            if (rect && child.Get<Overhang>()) {
                if (const std::optional<Mat4> toPixels = Ui::ToPixels(child)) {
                    Rect part = rect->LocalRect();
                    if (const auto* text = child.Get<Text>()) {
                        // Its ink is measured from the rectangle's top left corner.
                        const Vec2 topLeft(part.Min.x, part.Max.y);
                        const Rect ink = text->Ink(part.Size());
                        part = {topLeft + ink.Min, topLeft + ink.Max};
                    }
                    const Rect pixels = Ui::Project(*toPixels, part);
                    reach = {glm::min(reach.Min, pixels.Min), glm::max(reach.Max, pixels.Max)};
                }
            }
            IncludeOverhangs(child, reach);
        }
    }

    /// Moves `rect`, which its anchors have placed with the shift of the last frame, so that its overhanging parts
    /// keep their margin from the window's edges; see KeepsInside.
    static void KeepInside(UiRect& rect, KeepsInside& inside) {
        const Object* parent = rect.Owner().Parent();
        const std::optional<Mat4> parentToPixels = parent ? Ui::ToPixels(*parent) : std::nullopt;
        if (!parentToPixels) return;
        // How many pixels a unit along the parent's x covers. It serves for y too, so both axes
        // must have the same scale.
        const float pixelsPerUnit = glm::length(Vec2((*parentToPixels)[0]));
        if (pixelsPerUnit <= 0) return;

        // Inside out until a part is found. If none is, the shift stays zero and the element goes
        // back to its anchors.
        Rect reach{Vec2(Infinity), Vec2(-Infinity)};
        IncludeOverhangs(rect.Owner(), reach);
        Vec2 shift{};  // Pixels, from where the anchors put it.
        if (reach.Min.x <= reach.Max.x) {
            // Where the parts would be without a shift.
            const Vec2 unshifted = inside._shift * pixelsPerUnit;
            const Rect window{Vec2(inside.Margin), Device::ScreenSize() - inside.Margin};
            constexpr float Tolerance = 0.01f;  // Pixels; rounding of a layout that already lies clear moves nothing.
            // With a margin of 2 and a part whose left edge would lie at pixel -3.4, 5.39 is
            // lacking and the shift is 6. In the next frame the edge is found at 2.6; taking off
            // the 6 gives -3.4 again, so the element does not swing to and fro.
            const Vec2 lack = glm::max(window.Min - (reach.Min - unshifted) - Tolerance, Vec2(0));
            const Vec2 excess = glm::max((reach.Max - unshifted) - window.Max - Tolerance, Vec2(0));
            shift = glm::ceil(lack) - glm::ceil(excess);
        }
        const Vec2 units = shift / pixelsPerUnit;
        if (units == inside._shift) return;
        // The origin already holds the old shift, so only the difference is added.
        rect.Place(rect._origin + units - inside._shift, rect._size);
        inside._shift = units;
    }

    /// The members of a row or a column, added up along it.
    struct Line {
        float Length = 0;  // Of those that do not stretch, and of all gaps.
        int Stretching = 0;
    };

    // A grid counts as vertical: when it fits its content, its height is what changes.
    static int AxisOf(const LayoutGroup& group) { return group._kind == Kind::Row ? 0 : 1; }
    static bool Stretches(const UiRect& rect, int axis) { return rect.AnchorMin[axis] != rect.AnchorMax[axis]; }

    // Measuring and arranging both go through this one filter, as the number and order of members
    // must agree between them.
    static void ForEachMember(const LayoutGroup& group, auto&& visit) {
        for (Object& child : group.Owner().Children()) {
            auto* rect = child.IsActive() ? child.Get<UiRect>() : nullptr;
            if (rect && !rect->IgnoresLayout && !rect->_isCanvas) visit(*rect);
        }
    }

    static Vec2 Measure(const UiRect& rect, Vec2 room) {
        Vec2 size = rect.SizeIn(room);
        const LayoutGroup* group = rect._group;
        if (!group || !group->FitsContent) return size;
        float content = group->_kind == Kind::Grid ? MeasureGrid(static_cast<const GridLayout&>(*group)).y
                                                   : MeasureLine(*group, size - 2 * group->Padding).Length;
        size[AxisOf(*group)] = content + 2 * group->Padding;
        return size;
    }

    static Line MeasureLine(const LayoutGroup& group, Vec2 room) {
        int axis = AxisOf(group);
        Line line;
        float gap = 0;
        ForEachMember(group, [&](const UiRect& member) {
            // Adds nothing before the first member and the spacing before each later one: members
            // of 100 and 50 with a spacing of 8 make 158.
            line.Length += std::exchange(gap, group.Spacing);
            if (Stretches(member, axis)) {
                ++line.Stretching;
            } else {
                line.Length += Measure(member, room)[axis];
            }
        });
        return line;
    }

    static Vec2 MeasureGrid(const GridLayout& grid) {
        int count = 0;
        ForEachMember(grid, [&](const UiRect&) { ++count; });
        if (count == 0) return {};
        int columns = std::max(grid.Columns, 1);
        // Rounds the rows up: 7 members in 3 columns take 3 by 3 cells. With cells of 100 and a
        // spacing of 8, each side is 3 * 108 - 8 = 316, without a gap after the last.
        Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
        return cells * (grid.CellSize + grid.Spacing) - grid.Spacing;
    }

    static void Arrange(const LayoutGroup& group, const Rect& area) {
        Rect inner{area.Min + group.Padding, area.Max - group.Padding};
        if (group._kind == Kind::Grid) {
            ArrangeGrid(static_cast<const GridLayout&>(group), inner);
        } else {
            ArrangeLine(group, inner);
        }
    }

    static void ArrangeLine(const LayoutGroup& group, const Rect& area) {
        int axis = AxisOf(group);
        Line line = MeasureLine(group, area.Size());
        float spare = area.Size()[axis] - line.Length;
        // Counted from the left of a row but from the top of a column, where y runs upward, hence
        // 1 - Alignment.y. With 400 units of room and a length of 158, an alignment of 0.5 starts
        // at 121.
        float before = line.Stretching > 0 ? 0 : spare * (axis == 0 ? group.Alignment.x : 1 - group.Alignment.y);
        ForEachMember(group, [&](UiRect& member) {
            Vec2 size = Measure(member, area.Size());
            // When the others already overflow, spare is negative, and these get zero instead of a
            // negative size.
            if (Stretches(member, axis)) size[axis] = std::max(spare, 0.0f) / float(line.Stretching);
            Vec2 corner = area.Min + (area.Size() - size) * group.Alignment;
            corner[axis] = axis == 0 ? area.Min.x + before : area.Max.y - before - size.y;
            PlaceAt(member, corner, size);
            before += size[axis] + group.Spacing;
        });
    }

    static void ArrangeGrid(const GridLayout& grid, const Rect& area) {
        Vec2 content = MeasureGrid(grid);
        // The bottom left corner of the top left cell, from which the rows go down: in 3 columns,
        // index 4 has cell (1, -1).
        Vec2 first = area.Min + (area.Size() - content) * grid.Alignment + Vec2{0, content.y - grid.CellSize.y};
        int columns = std::max(grid.Columns, 1);
        int index = 0;
        ForEachMember(grid, [&](UiRect& member) {
            Vec2 cell(index % columns, -(index / columns));
            PlaceAt(member, first + cell * (grid.CellSize + grid.Spacing), grid.CellSize);
            ++index;
        });
    }

    static void PlaceAt(UiRect& member, Vec2 corner, Vec2 size) {
        // From the corner to the pivot point: corner (10, 20), size (100, 40) and a pivot of (0.5,
        // 0.5) give (60, 40), less the frame's offset.
        member.Place(corner + member.Pivot * size - member._frameOffset, size);
    }
};

void LayoutGroup::OnAttach() {
    // Through this link Measure and PlaceChildren find the group of a nested element. Only a
    // rectangle that the object already has is linked here.
    if (auto* rect = Owner().Get<UiRect>()) rect->_group = this;
}

void LayOutChildren(const Object& top) {
    // The rectangle of `top` is taken as it stands: its own FitsContent or KeepsInside is not
    // applied here.
    LayoutPass::PlaceChildren(top, Ui::RectAround(top), top.Get<LayoutGroup>());
}

}  // namespace tolltown
