// Which challenge level an editor works on, and how it is saved: through the writer and the proof of `levels check`.
#pragma once

#include <filesystem>
#include <string>

#include "challenges/hub/challenge_assets.h"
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

/// The unlock figure of a level added at the end of a list: the last figure, raised by the step that the list took
/// three levels before, so that a list that rises every third level goes on so, and one that rises by three each level
/// goes on by three. With fewer than four figures, by the last step; 0 for an empty list.
int NextUnlockFigure(const std::vector<int>& figures);

/// Checks and writes the new level `target` as WriteCheckedLevel does, and in the same save gives it what the game
/// needs of it in the assets folder's challenges.json: an unlock figure (NextUnlockFigure) at the end of its unlock
/// list, and its number at the end of the list of files that its kind plays, each where that list does not yet reach
/// the level's number (which may lie beyond a gap in the folder: once the gap is filled, the lists are in step with
/// it). The file is written again in the layout of the shipped one, with all else kept. Throws std::runtime_error
/// naming challenges.json when it cannot be read or written, lacks a list, or has a list too short to be brought in
/// step by the new level's entry; then no level file is left either. Returns what was added, for the status line;
/// empty when the lists already reached the level.
template <class Level>
std::string WriteNewLevel(const std::filesystem::path& assets, const ChallengeLists& lists, const LevelAsset& target,
                          const Level& level);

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
