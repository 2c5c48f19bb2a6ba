// Which challenge level an editor works on, and how it is saved: through the writer and the proof of `levels check`.
#pragma once

#include <filesystem>
#include <string>

#include "challenges/levels/level_files.h"
#include "levels/edit/editor_kind.h"

namespace tolltown {

/// "hard:5", "epic:2" or "new".
struct LevelAsset {
    bool IsNew = true;
    bool Epic = false;
    int Number = 0;  ///< From 1; 0 while new.

    /// Throws std::runtime_error for anything else.
    static LevelAsset Parse(std::string_view text);
    std::string Name() const;

    /// The file of this level in a list's folder, such as "LevelScriptable/HardLevels/Level-5.json".
    std::string FileIn(const LevelFolder& hard, const LevelFolder& epic) const;
};

/// Reads the level back as the game would, proves it winnable within its moves as `levels check` does, and only then
/// writes it. Throws std::runtime_error with the check's message, having written nothing.
template <class Level>
void WriteCheckedLevel(const std::filesystem::path& file, const Level& level);

/// What the two challenge levels' editors share: the request, the level that it names, and a title of the mode's name
/// and the level's.
class LevelEditorKind : public EditorKind {
public:
    LevelEditorKind(const EditorRequest& request, std::string modeName)
        : _request(request), _asset(LevelAsset::Parse(request.Asset)), _modeName(std::move(modeName)) {}

    std::string Title() const override { return _modeName + " · " + _asset.Name(); }

protected:
    EditorRequest _request;
    LevelAsset _asset;

private:
    std::string _modeName;
};

}  // namespace tolltown
