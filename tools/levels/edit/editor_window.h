// The authoring window: the frame in which the tools of an editor kind run, in place of a scene editor.
//
//   ┌───────────────────────── title: kind · asset ─────────────────── 未保存 / 已保存 ┐
//   │ scene tree │                       the scene                        │ inspector  │
//   │  (260 px)  │        wheel zooms, a drag pans, a right-drag turns    │  (340 px)  │
//   ├──────────────────────── the tools' latest log line ──────────────────────────────┤
#pragma once

#include "levels/edit/editor_kind.h"

namespace tolltown {

/// Holds the editor kind, and says whether the scene is saved. Ctrl+S saves through the kind; a failed save shows the
/// reason on the status line and leaves the scene unsaved.
class SceneTree;

class EditorWindow : public Manager<EditorWindow> {
public:
    Ref<SceneTree> Tree;
    Ref<Text> Title;
    Ref<Text> SavedState;
    Ref<Text> Status;

    Ref<Object> CloseQuestion;  ///< Asks whether to save before the window closes: 保存, 不保存 or 取消.

    void SetKind(std::unique_ptr<EditorKind> kind) { _kind = std::move(kind); }
    EditorKind& Kind() const { return *_kind; }
    bool IsSaved() const { return _saved; }

    void Save();

    /// The close button, or Ctrl+Q: a saved scene closes at once; otherwise the window asks first.
    void AskToClose();
    void SaveAndClose();  ///< Closes only when the save goes through; a refusal stays on the status line.
    void Discard();
    void Stay();

    /// Runs a save of some kind, such as a tool's "save as new": on a refusal the reason goes to the status line.
    void Attempt(const std::function<void()>& saving);

    void MarkChanged();
    void ShowSaved(bool saved);
    void LateUpdate() override;  ///< After the tools and the selection of the frame have had their say.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<EditorKind> _kind;
    bool _saved = true;
};

/// The scene of the window, for App::Open or a play script: the frame, and the kind's own scene in its middle.
void BuildEditorWindow(Object& root, const EditorEntry& entry, const EditorRequest& request);

}  // namespace tolltown
