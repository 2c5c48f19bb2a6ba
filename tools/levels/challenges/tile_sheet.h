// A level as a designer draws it in a spreadsheet: a grid of tile codes, and below it a row for each path.
//
//     1,0,0  4,0,0  1,0,0
//     4,0,0  0,0,0  4,0,0
//     1,0,0  2,0,0  1,0,0
//     street B3 B1
//     car    B3 B2 C2
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "challenges/authoring/read_google_sheet.h"
#include "challenges/authoring/tiles.h"
#include "engine/core/math.h"

namespace tolltown {

/// A mistake in a sheet. The message starts with the cell, such as "B3: ".
class SheetError : public std::runtime_error {
public:
    SheetError(glm::ivec2 cell, std::string_view problem);
};

/// Cells are counted (column, row) from the top left, which is A1.
struct TileSheet {
    struct Path {
        glm::ivec2 Cell;  ///< Where its kind is written.
        std::string Kind;
        std::vector<glm::ivec2> SelectedTiles;
    };

    glm::ivec2 Size{0};
    std::vector<TileCode> Grid;
    std::vector<Path> Paths;

    /// Throws SheetError.
    static TileSheet Parse(const SheetRows& rows);

    /// The rows of a text file, whose cells are parted by blanks, tabs or "/".
    static SheetRows RowsOf(std::string_view text);

    bool Contains(glm::ivec2 cell) const;
    const TileCode& At(glm::ivec2 cell) const { return Grid.at(cell.y * Size.x + cell.x); }

    /// On the ground, with the grid around the origin and its top row farthest along z.
    Vec3 PositionOf(glm::ivec2 cell, float tileSize) const;
};

}  // namespace tolltown
