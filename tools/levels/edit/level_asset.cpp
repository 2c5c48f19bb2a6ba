#include "levels/edit/level_asset.h"

#include "challenges/parking_jam/pj_level.h"
#include "challenges/traffic_escape/level_data.h"
#include "levels/challenges/level_writer.h"
#include "levels/challenges/solver.h"

namespace tolltown {

LevelAsset LevelAsset::Parse(std::string_view text) {
    if (text == "new") return {};
    const std::vector<std::string> parts = Split(text, ':');
    const std::optional<int> number = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!number || *number < 1 || (parts[0] != "hard" && parts[0] != "epic"))
        throw std::runtime_error(fmt::format("\"{}\": expected hard:N, epic:N or new", text));
    return {false, parts[0] == "epic", *number};
}

std::string LevelAsset::Name() const {
    return IsNew ? "new" : fmt::format("{}:{}", Epic ? "epic" : "hard", Number);
}

std::string LevelAsset::FileIn(const LevelFolder& hard, const LevelFolder& epic) const {
    return (Epic ? epic : hard).FileOf(Number);
}

template <class Level>
void WriteCheckedLevel(const std::filesystem::path& file, const Level& level) {
    const std::string text = LevelToText(level);
    try {
        Solve(ReadLevel<Level>(Content::FromText(text, file.filename().string())));
    } catch (const std::exception& refusal) {
        throw std::runtime_error(refusal.what());
    }
    WriteTextFile(file, text);
}

template void WriteCheckedLevel(const std::filesystem::path& file, const LevelData& level);
template void WriteCheckedLevel(const std::filesystem::path& file, const PJ_Level& level);

}  // namespace tolltown
