/*
 * Turns a sheet drawn by a designer into a ParkPlan and hands it to the same builder that the
 * generator uses. The reader takes the size of the grid first, then the cars and obstacles, then
 * the footpaths listed below, because turning rows upside down needs the height. The sheet counts
 * rows from the top and the plan from the bottom. What can't be read is reported as a SheetError
 * at its cell.
 */
#include "levels/challenges/importers.h"
#include "levels/challenges/parking_plan.h"
#include "levels/challenges/solver.h"

namespace tolltown {
namespace {

// ReadCell casts the position of the letter to PJ_LookDirections and takes the first two as up and
// down the sheet, so the order matters twice.
constexpr std::string_view Looks = "UDRL";  // In the order of PJ_LookDirections.
// In the order of ParkPlan::Footpath::Side, as the position in this list becomes the side.
constexpr std::array<std::string_view, 4> Sides{"top", "right", "bottom", "left"};

/// Reads a whole number that must lie in [0, count).
std::optional<int> IndexIn(std::string_view text, int count) {
    const std::optional<int> number = ParseInt(text);
    return number && *number >= 0 && *number < count ? number : std::nullopt;
}

class ParkSheetReader {
public:
    explicit ParkSheetReader(const SheetRows& rows) : _rows(rows) {}

    ParkPlan Read() {
        // The grid ends at the first empty row, at a row that starts with "walk", or at the end of
        // the sheet. Its first row sets the width for all the others.
        int height = 0;
        while (height < std::ssize(_rows) && !_rows[height].empty() && _rows[height][0] != "walk") ++height;
        if (height == 0 || _rows[0].empty()) throw SheetError({0, 0}, "the sheet is empty");
        _plan.Size = {static_cast<int>(_rows[0].size()), height};
        _covered.assign(static_cast<std::size_t>(_plan.Size.x) * static_cast<std::size_t>(_plan.Size.y), false);
        for (int y = 0; y < height; ++y) {
            if (std::ssize(_rows[y]) != _plan.Size.x)
                throw SheetError({0, y}, fmt::format("a row of {} cells, as the first", _plan.Size.x));
            for (int x = 0; x < _plan.Size.x; ++x) ReadCell({x, y});
        }
        // By now each car has marked the dashes that it covers; one left unmarked is a slip in the
        // drawing.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < _plan.Size.x; ++x) {
                if (_rows[y][x] == "-" && !_covered[Index({x, y})]) throw SheetError({x, y}, "\"-\" belongs to no car");
            }
        }
        for (int y = height; y < std::ssize(_rows); ++y) ReadFootpath(y);
        if (_plan.Cars.empty()) throw SheetError({0, 0}, "the car park has no car");
        return _plan;
    }

private:
    int Index(glm::ivec2 cell) const { return cell.y * _plan.Size.x + cell.x; }
    /// From the sheet's top left to the plan's bottom left.
    glm::ivec2 Flipped(glm::ivec2 cell) const { return {cell.x, _plan.Size.y - 1 - cell.y}; }

    void ReadCell(glm::ivec2 cell) {
        const std::string& code = _rows[cell.y][cell.x];
        if (code == "." || code == "-") return;
        if (code[0] == '#' || code[0] == '=') {
            const auto type = IndexIn(std::string_view(code).substr(1), CountOf<PJ_ObstacleTypes>());
            if (!type) throw SheetError(cell, fmt::format("\"{}\": expected #0 to #6, or =0 to =6", code));
            _plan.Obstacles.push_back({Flipped(cell), PJ_ObstacleTypes(*type), code[0] == '='});
            return;
        }
        const std::size_t look = Looks.find(code[0]);
        const std::optional<int> number = IndexIn(std::string_view(code).substr(1), CountOf<PJ_CarTypes>());
        if (look == std::string_view::npos || !number)
            throw SheetError(cell,
                             fmt::format("\"{}\": expected ., -, a car such as U3, or an obstacle such as #0", code));
        const auto type = PJ_CarTypes(*number);
        const bool up = look < 2;
        const glm::ivec2 step = up ? glm::ivec2{0, 1} : glm::ivec2{1, 0};  // Down the sheet, or along it.
        const int length = PJ_Board::CellsOf(type);
        for (int i = 1; i < length; ++i) {
            const glm::ivec2 rest = cell + step * i;
            // The code stands in the car's top or leftmost cell, and a dash must fill each of its
            // other cells. The error names the cell where the dash is missing.
            if (rest.x >= _plan.Size.x || rest.y >= _plan.Size.y || _rows[rest.y][rest.x] != "-")
                throw SheetError(rest, fmt::format("\"{}\" takes {} cells: \"-\" is missing here", code, length));
            _covered[Index(rest)] = true;
        }
        // The plan wants the lowest cell, which for a car up is the last one down the sheet. With
        // six rows, a short car on sheet rows 1 and 2 gets plan row 6 - 1 - 2 = 3.
        const glm::ivec2 last = cell + step * (length - 1);
        _plan.Cars.push_back({up ? Flipped(last) : Flipped(cell), type, PJ_LookDirections(look)});
    }

    void ReadFootpath(int y) {
        const std::vector<std::string>& row = _rows[y];
        if (row.empty()) return;
        if (row.size() != 4 || row[0] != "walk")
            throw SheetError({0, y}, "expected walk, a side (top, right, bottom or left), and two columns or rows");
        const auto side = std::ranges::find(Sides, row[1]);
        if (side == Sides.end())
            throw SheetError({1, y}, fmt::format("\"{}\": expected top, right, bottom or left", row[1]));
        const bool along = (side - Sides.begin()) % 2 == 0;
        // Top and bottom take column letters from A, left and right take row numbers from 1. With
        // six rows, "2" becomes 6 - 2 = 4 and "6" becomes 0, the bottom row.
        const auto place = [&](int column) -> int {
            const std::string& text = row[column];
            if (along) {
                if (text.size() == 1 && text[0] >= 'A' && text[0] < 'A' + _plan.Size.x) return text[0] - 'A';
            } else if (const auto number = IndexIn(text, _plan.Size.y + 1); number && *number > 0) {
                return _plan.Size.y - *number;  // Rows are numbered from the top.
            }
            throw SheetError({column, y},
                             fmt::format("\"{}\" is not a {} of the car park", text, along ? "column" : "row"));
        };
        const int from = place(2), to = place(3);
        // The ends may come in either order, and row numbers always swap when flipped: rows 2 to 4
        // of six become 4 and 2.
        _plan.Footpaths.push_back({static_cast<int>(side - Sides.begin()), std::min(from, to), std::max(from, to)});
    }

    const SheetRows& _rows;
    ParkPlan _plan;
    std::vector<bool> _covered;
};

}  // namespace

// Builds as hard level 1, so the level has the first theme. The caller's AddMoveCount then
// replaces the builder's, and the move count has to be set anew.
PJ_Level ImportParkingLevel(const SheetRows& rows, int addedMoveCount) {
    RandomStream dice;
    PJ_Level level = BuildParkingLevel(ParkSheetReader(rows).Read(), false, 1, dice);
    level.AddMoveCount = addedMoveCount;
    level.SetMoveCount();
    return level;
}

}  // namespace tolltown
