// The authoring window: the frame in which the tools of an editor kind run, in place of a scene editor.
//
//   ┌───────────────────────── title: kind · asset ─────────────────── 未保存 / 已保存 ┐
//   │ scene tree │                       the scene                        │ inspector  │
//   │  (260 px)  │        wheel zooms, a drag pans, a right-drag turns    │  (340 px)  │
//   ├──────────────────────── the tools' latest log line ──────────────────────────────┤
#pragma once

#include "levels/edit/editor_kind.h"

namespace tolltown {

/// Holds the editor kind, and says whether the scene is saved: whether the kind's snapshot is the one last loaded or
/// saved. Ctrl+S saves through the kind; a failed save shows the reason on the status line and leaves the scene
/// unsaved. Ctrl+Z and Ctrl+Y go back and forth through the snapshots of the changes.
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
    void Edited();  ///< By the inspector: the kind has its say on the change, which then counts.
    void ShowSaved(bool saved);

    /// Ctrl+Z and Ctrl+Y: the asset as it was before the last change, and again after it. Saved or not follows them.
    void Undo();
    void Redo();
    void LateUpdate() override;  ///< After the tools and the selection of the frame have had their say.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// After a change: the kind's snapshot joins the history when it differs, and says whether the asset is saved.
    void Remember();

    std::unique_ptr<EditorKind> _kind;
    bool _saved = true;
    bool _changed = false;               // Since the last Remember().
    std::vector<std::string> _history;   // Of snapshots, the first as the window opened.
    std::size_t _at = 0;                 // In _history: what the scene shows.
    std::optional<std::string> _onFile;  // The snapshot that was last loaded or saved; none for a new asset.
};

/// The scene of the window, for App::Open or a play script: the frame, and the kind's own scene in its middle.
void BuildEditorWindow(Object& root, const EditorEntry& entry, const EditorRequest& request);

}  // namespace tolltown
