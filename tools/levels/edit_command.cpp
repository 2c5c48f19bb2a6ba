// levels edit: the authoring window, in which the designer builds a level or a printer model's threads with the tools.

#include <CLI/CLI.hpp>

#include "engine/platform/app.h"
#include "engine/platform/command_line.h"
#include "engine/platform/window.h"
#include "engine/storage/content.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/ui.h"
#include "levels/edit/editor_window.h"
#include "levels/subcommands.h"
#include "playtest/play.h"

namespace tolltown {
namespace {

constexpr glm::ivec2 WindowSize{1280, 800};
constexpr std::string_view ScriptClock = "2026-01-05T09:00:00";

struct EditOptions {
    std::string Kind;
    EditorRequest Request;
    std::string Script;
    LaunchOptions Launch{.Size = WindowSize};
};

const EditorEntry& EntryOf(const std::string& kind) {
    for (const EditorEntry& entry : EditorKinds()) {
        if (entry.Kind != kind) continue;
        if (!entry.Make) throw std::runtime_error(fmt::format("levels edit {}: this editor is not built yet", kind));
        return entry;
    }
    throw std::runtime_error(fmt::format("levels edit: no editor for \"{}\"", kind));
}

void Edit(EditOptions& options) {
    const EditorEntry& entry = EntryOf(options.Kind);
    if (options.Request.Assets.empty()) options.Request.Assets = Content::Folder();
    entry.Make(options.Request);  // A request that it cannot take fails here, before a window opens.
    // The window keeps nothing of its own worth saving, so by default its data folder goes with it.
    std::optional<TemporaryFolder> folder;
    if (options.Launch.DataFolder.empty()) options.Launch.DataFolder = folder.emplace().Path();
    const Template scene = [&entry, request = options.Request](Object& root) {
        BuildEditorWindow(root, entry, request);
    };
    Ui::RequireFonts();
    if (!options.Script.empty()) {
        // As playtest runs its scripts: the clock moves with the frames, so that timed lines take no wall-clock time.
        if (!options.Launch.FixedClock) options.Launch.FixedClock = ParseDateTime(ScriptClock);
        return Play(options.Script, options.Launch, scene);
    }

    App app(options.Launch);
    Window window("levels edit", options.Launch.Size, Window::Kind::OnScreen);
    app.Open(scene);
    window.Run(app, Window::Pacing::OnDemand);  // A window left alone rests.
}

}  // namespace

void AddEditCommand(CLI::App& levels) {
    const auto options = std::make_shared<EditOptions>();
    std::string kinds;
    for (const EditorEntry& entry : EditorKinds()) kinds += fmt::format("\n  {:8} {}", entry.Kind, entry.Help);
    CLI::App& command = *levels.add_subcommand("edit", "Opens the authoring window on a level or a printer model");
    command.add_option("KIND", options->Kind, "What to edit:" + kinds)->required();
    command.add_option("ASSET", options->Request.Asset, "hard:N, epic:N or new for a level; a printer model")
        ->required();
    command.add_option("--assets", options->Request.Assets, "The assets folder to read and to save into")
        ->type_name("DIR");
    command.add_option("--script", options->Script, "Run a play script against the window, in place of a person")
        ->type_name("FILE");
    AddLaunchOptions(command, options->Launch, /*withFeatures=*/false);
    command.callback([options] { Edit(*options); });
}

}  // namespace tolltown
