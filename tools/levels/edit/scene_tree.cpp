#include "levels/edit/scene_tree.h"

#include "art/kit.h"
#include "engine/platform/input.h"
#include "levels/edit/selection.h"

namespace tolltown {
namespace {

constexpr float RowHeight = 30;
constexpr float Indent = 18;
constexpr float FoldWidth = 26;  // Of the ＋ or － before a name, which takes a click of its own.
constexpr Color SelectedRow = Color::Hex(0xDCE9FF);
constexpr Kit::TextStyle RowText{.Size = 17, .Align = Text::Align::Left};

int DepthBelow(const Object& object, const Object& top) {
    int depth = 0;
    for (const Object* above = &object; above != &top && above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

std::string SceneTree::SignatureOfScene(bool withHidden) const {
    std::string signature;
    const std::function<void(const Object&)> visit = [&](const Object& object) {
        signature += fmt::format("{}:{}:{};", object.Id(), object.Name, object.IsActive());
        for (const Object& child : object.Children()) {
            if (withHidden || child.IsActive()) visit(child);
        }
    };
    visit(*Scene);
    return signature;
}

bool SceneTree::IsUnfolded(const Object& object, int depth) const {
    return _unfolded.contains(object.Id()) || (depth <= UnfoldedDepth && !_folded.contains(object.Id()));
}

void SceneTree::AcceptScene() {
    _scene = SignatureOfScene(false);
}

void SceneTree::Update() {
    if (!Scene) return;
    // Hidden objects are no change: what is deleted is hidden at once, and gone only at the end of the frame. The rows
    // show them, muted, until they are gone.
    const std::string scene = SignatureOfScene(false);
    const bool changed = scene != _scene;
    const Ref<Object> selected = Selection::Instance->Selected();
    if (selected != _selected && selected) {
        for (Object* above = selected->Parent(); above && above != Scene.Get(); above = above->Parent()) {
            _folded.erase(above->Id());
            _unfolded.insert(above->Id());
        }
    }
    std::string rows = fmt::format("{}|{}|{}|{}", SignatureOfScene(true), selected ? selected->Id() : -1,
                                   fmt::join(_folded, ","), fmt::join(_unfolded, ","));
    // Not under a press, which would lose the row that it went down on.
    if (rows != _rows && !Input::PointerHeld()) {
        _rows = std::move(rows);
        Rebuild();
        if (selected != _selected && selected) {
            if (Object* row = Items->Find("Row" + std::to_string(selected->Id()))) {
                Ui::Layout();
                Scroller->Reveal(*row);
            }
        }
    }
    _selected = selected;
    if (changed && !_scene.empty()) SceneChanged.Fire();
    _scene = scene;
}

void SceneTree::Rebuild() {
    for (Object& row : Items->Children()) {
        row.Hide();
        row.Destroy();
    }
    const std::function<void(Object&, int)> visit = [&](Object& object, int depth) {
        AddRow(object, depth);
        if (!IsUnfolded(object, depth)) return;
        for (Object& child : object.Children()) visit(child, depth + 1);
    };
    for (Object& child : Scene->Children()) visit(child, 0);
}

void SceneTree::AddRow(Object& object, int depth) {
    // Named by the object's id, so that a rebuilt list reveals the same row; the label holds the name for scripts.
    Object& row = AddElement(*Items, "Row" + std::to_string(object.Id()), Kit::Wide(RowHeight));
    Kit::Box(row, "Back", Fill(), Selection::Instance->Selected().Get() == &object ? SelectedRow : Colors::Clear, 6);
    const std::string mark = object.ChildCount() == 0 ? "　" : IsUnfolded(object, depth) ? "－" : "＋";
    Text& name = Kit::Label(row, "Tree_" + object.Name, Fill(8 + depth * Indent, 0, 4, 0), mark + object.Name, RowText);
    if (!object.IsActiveInScene()) name.Paint = Theme::Muted;
    Kit::MakePressable(row).OnClick(row, [this, target = Ref<Object>(&object)] {
        if (target) Click(*target);
    });
    if (object.ChildCount() == 0) return;
    // The mark folds or unfolds at once, whatever is selected.
    Object& fold =
        AddElement(row, "Fold", At(Anchor::Left, {8 + depth * Indent + FoldWidth / 2, 0}, {FoldWidth, RowHeight}));
    Kit::MakePressable(fold).OnClick(fold, [this, target = Ref<Object>(&object), depth] {
        if (target) Fold(*target, depth);
    });
}

void SceneTree::Fold(Object& object, int depth) {
    if (IsUnfolded(object, depth)) {
        _unfolded.erase(object.Id());
        _folded.insert(object.Id());
    } else {
        _folded.erase(object.Id());
        _unfolded.insert(object.Id());
    }
}

void SceneTree::Click(Object& object) {
    if (Selection::Instance->Selected().Get() != &object) return Selection::Instance->Select(&object);
    Fold(object, DepthBelow(object, *Scene) - 1);
}

}  // namespace tolltown
