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

/// Where a mode keeps its lists in challenges.json.
struct ChallengeLists {
    std::string_view Section;       ///< "trafficEscape" or "parkingJam".
    std::string_view HardPlayList;  ///< Which file each hard level plays.
    std::string_view EpicPlayList;  ///< The same list as the hard one where both kinds share it.
};

inline constexpr ChallengeLists TE_Lists{"trafficEscape", "levelResourcesPaths", "levelResourcesPaths"};
inline constexpr ChallengeLists PJ_Lists{"parkingJam", "hardLevelResourcesPaths", "epicLevelResourcesPaths"};

/// The unlock figure of a level added at the end of a list: the last figure, raised by the step that the list took
/// three levels before, so that a list that rises every third level goes on so, and one that rises by three each level
/// goes on by three. With fewer than four figures, by the last step; 0 for an empty list.
int NextUnlockFigure(const std::vector<int>& figures);

/// Checks and writes the new level `target` as WriteCheckedLevel does, and in the same save gives it what the game
/// needs of it in the assets folder's challenges.json: an unlock figure (NextUnlockFigure) at the end of its unlock
/// list, and its number at the end of the list of files that its kind plays, each where that list is shorter than the
/// level's folder will be. The file is written again in the layout of the shipped one, with all else kept. Throws
/// std::runtime_error naming challenges.json when it cannot be read or written, or lacks a list; then no level file is
/// left either. Returns what was added, for the status line; empty when the lists already reached the level.
template <class Level>
std::string WriteNewLevel(const std::filesystem::path& assets, const ChallengeLists& lists, const LevelFolder& hard,
                          const LevelFolder& epic, const LevelAsset& target, const Level& level);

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
