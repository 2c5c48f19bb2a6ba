/*
 * Turns rows of cells into a checked grid of tiles and the paths drawn over it. Parse sends each
 * row to AddTiles or AddPath by its first character; the tile rows have to come first, since
 * AddPath looks its tiles up in the grid read so far. A mistake ends the parse with a SheetError
 * that names a cell.
 */
#include "levels/challenges/tile_sheet.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace tolltown {
namespace {

bool IsPathRow(const std::vector<std::string>& row) {
    return !row.front().empty() && std::islower(static_cast<unsigned char>(row.front().front()));
}

glm::ivec2 FindTile(const TileSheet& sheet, std::string_view name, glm::ivec2 writtenIn) {
    for (int i = 0; i < std::ssize(sheet.Grid); ++i) {
        const glm::ivec2 cell{i % sheet.Size.x, i / sheet.Size.x};
        if (NameOfCell(cell) == name) return cell;
    }
    throw SheetError(writtenIn, fmt::format("\"{}\" is not a tile of the grid", name));
}

void AddPath(TileSheet& sheet, const std::vector<std::string>& row, int y) {
    TileSheet::Path path{{0, y}, row.front()};
    for (int x = 1; x < std::ssize(row); ++x) {
        const glm::ivec2 tile = FindTile(sheet, row[x], {x, y});
        // A tile named twice is kept once, so "car B3 B3" ends with one tile and is refused below.
        // A row with a kind but no tiles is dropped.
        if (std::ranges::count(path.SelectedTiles, tile) == 0) path.SelectedTiles.push_back(tile);
    }
    if (path.SelectedTiles.size() == 1) throw SheetError(path.SelectedTiles.front(), "a road needs a second tile");
    if (!path.SelectedTiles.empty()) sheet.Paths.push_back(std::move(path));
}

void AddTiles(TileSheet& sheet, const std::vector<std::string>& row, int y) {
    // Size.y counts the tile rows read so far, so a blank row or a path row in between leaves it
    // behind y.
    if (y != sheet.Size.y) throw SheetError({0, y}, "the tiles must come first, without a gap");
    if (y == 0) sheet.Size.x = static_cast<int>(row.size());
    if (std::ssize(row) != sheet.Size.x) {
        // Points at the first missing or surplus cell: with three columns, a row of two is
        // reported in column C and a row of five in column D.
        throw SheetError({std::min<int>(std::ssize(row), sheet.Size.x), y},
                         fmt::format("expected {} tiles in the row", sheet.Size.x));
    }
    for (int x = 0; x < sheet.Size.x; ++x) {
        if (!sheet.Grid.emplace_back().SetCodeName(row[x]))
            throw SheetError({x, y}, fmt::format("\"{}\" is not a tile code such as 2,1,0", row[x]));
    }
    ++sheet.Size.y;
}

}  // namespace

SheetError::SheetError(glm::ivec2 cell, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", NameOfCell(cell), problem)) {}

TileSheet TileSheet::Parse(const SheetRows& rows) {
    TileSheet sheet;
    for (int y = 0; y < std::ssize(rows); ++y) {
        // Skipped rows still count in y, so that errors name the cell as the sheet has it.
        if (!rows[y].empty()) (IsPathRow(rows[y]) ? AddPath : AddTiles)(sheet, rows[y], y);
    }
    if (sheet.Grid.empty()) throw SheetError({0, 0}, "the sheet is empty");
    return sheet;
}

SheetRows TileSheet::RowsOf(std::string_view text) {
    SheetRows rows;
    for (const std::string& line : Split(ReplaceAll(text, "/", " "), '\n')) {
        std::istringstream cells(line);
        rows.emplace_back(std::istream_iterator<std::string>(cells), std::istream_iterator<std::string>());
    }
    return rows;
}

bool TileSheet::Contains(glm::ivec2 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < Size.x && cell.y < Size.y;
}

Vec3 TileSheet::PositionOf(glm::ivec2 cell, float tileSize) const {
    // In a grid of 3 by 3 with tileSize 2, A1 lands on (-2, 0, 2). The y is negated because rows
    // count downwards.
    const Vec2 offset = (Vec2(cell) - Vec2(Size - 1) / 2.0f) * tileSize;
    return {offset.x, 0, -offset.y};
}

}  // namespace tolltown
