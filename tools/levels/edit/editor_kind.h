// What one kind of asset brings to the authoring window. An editor kind is small: it builds its scene, names the
// panels of its tools, and saves. `levels edit KIND ASSET` finds it in EditorKinds().
//
//     class RoadEditor : public EditorKind {
//     public:
//         explicit RoadEditor(const EditorRequest& request);
//         std::string Title() const override { return "道路 · " + _request.Asset; }
//         void BuildScene(Object& scene, EditorCamera& camera) override;  // objects, tools, templates; frames the view
//         std::vector<ToolPanel> Panels() override;                        // PanelOf<Tool>(...) for each tool type
//         std::filesystem::path Save() override;                          // write through the writers and checks
//     };
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/edit/inspector.h"

namespace tolltown {

class EditorCamera;

/// What the command line asks to edit.
struct EditorRequest {
    std::string Asset;             ///< As typed after the kind: "hard:5", "epic:2", "new", a model's name...
    std::filesystem::path Assets;  ///< The assets folder that is read and written.
};

class EditorKind {
public:
    virtual ~EditorKind() = default;

    /// The window's title: the kind and the asset, such as "交通逃脱 · hard:5".
    virtual std::string Title() const = 0;

    /// Builds the asset's objects with their tool components under `scene`, and points the camera at them. It runs
    /// inside the window's scene, before anything is alive. Throws std::runtime_error for an asset that cannot be
    /// loaded.
    virtual void BuildScene(Object& scene, EditorCamera& camera) = 0;

    /// One panel per tool component type that the inspector should show.
    virtual std::vector<ToolPanel> Panels() = 0;

    /// What the asset holds now, and what the scene needs to show it again, as text: the same text is the same asset.
    /// The window tells by it whether the asset is saved, and keeps a history of it for Ctrl+Z and Ctrl+Y. Empty for a
    /// kind that keeps no history: every change then counts as unsaved.
    virtual std::string Snapshot() const { return {}; }

    /// Puts the scene back as a snapshot of it says, so that Snapshot() gives the same text again.
    virtual void Restore(const std::string& /*snapshot*/) {}

    /// What Ctrl+Z and Ctrl+Y pass over, said on the status line as they go: what the designer sees of the tools' work
    /// that the asset does not hold, such as a tool's unbaked marker spheres or the tiles picked for the next path.
    /// `restoring` when the scene goes back or forth, rather than there being nothing to undo. Empty when there is
    /// none.
    virtual std::string ScratchNote(bool /*restoring*/) const { return {}; }

    /// A click on the scene at `pixel` comes here before it selects what it meets: true when the kind took it, such as
    /// the path drawer picking the tile there, and the selection stays as the kind left it.
    virtual bool TakesClick(Vec2 /*pixel*/) { return false; }

    /// After an operation or a field of the inspector has changed the scene: the kind puts what a tool made where the
    /// asset will hold it, so that the tree shows what a save would write.
    virtual void AfterEdit() {}

    /// Why Delete may not remove this object of the scene, such as a tool that the editor relies on; empty when it may.
    virtual std::string Keeps(const Object& /*object*/) const { return {}; }

    /// Writes the asset into the assets folder through the project's writers and checks, and returns the file. When a
    /// check fails it throws std::runtime_error with the check's message, having written nothing.
    virtual std::filesystem::path Save() = 0;
};

/// Makes the editor for a request. Throws std::runtime_error for an asset that it does not know.
using EditorMaker = std::function<std::unique_ptr<EditorKind>(const EditorRequest&)>;

struct EditorEntry {
    std::string Kind;  ///< The word on the command line.
    std::string Help;
    EditorMaker Make;  ///< None for a kind that is not built yet.
};

/// Every kind that `levels edit` knows. Add a new kind here.
const std::vector<EditorEntry>& EditorKinds();

}  // namespace tolltown
