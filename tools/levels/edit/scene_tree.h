// The authoring window's tree of the edited scene: one indented row per object, names as they are, in sibling order.
#pragma once

#include <set>

#include "engine/ui/ui.h"

namespace tolltown {

/// Keeps its rows in step with the scene. A click on a row selects its object; a click on the selected row, or on the
/// ＋ or － before any row's name, folds or unfolds its children. The rows of the scene's own children start unfolded,
/// and selecting an object in the scene unfolds the rows above it. A row is named "Tree_" and its object's name, for
/// play scripts.
class SceneTree : public Component {
public:
    Ref<Object> Scene;
    Ref<Object> Items;  ///< The rows' list.
    Ref<ScrollView> Scroller;
    Event<> SceneChanged;  ///< An object came, went, was renamed or moved in the tree.

    void Update() override;

    /// Takes the scene as it is now as unchanged, such as right after it was saved.
    void AcceptScene();

private:
    static constexpr int UnfoldedDepth = 0;

    std::string SignatureOfScene(bool withHidden) const;
    bool IsUnfolded(const Object& object, int depth) const;
    void Rebuild();
    void AddRow(Object& object, int depth);
    void Click(Object& object);
    void Fold(Object& object, int depth);

    std::string _scene;  // Signatures as of the last rebuild.
    std::string _rows;
    Ref<Object> _selected;
    std::set<int> _folded, _unfolded;  // Object ids, where the designer chose.
};

}  // namespace tolltown
