/*
 * Reads the car's print lines from JSON content into pieces and writes them back as text, and also
 * measures and cuts single lines. Reading goes down from members to lines to points, and writing
 * nests the same three levels, with one row of text for each line. A piece that ends up without a
 * usable line is reported through Fail, whereas a single line that is too short is just dropped.
 */
#include "printer/line/thread_path.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/render/mesh.h"
#include "engine/storage/content.h"
#include "printer/line/level_progress_data.h"

namespace tolltown {
namespace {

ThreadPoint ReadPoint(const Content& point) {
    const std::vector<Content> parts = point.Items();
    // Fail must not return, since the next statement reads parts[1].
    if (parts.size() < 2) point.Fail("expected a position, a look direction and perhaps a colour");
    return {parts[0].Point3(), parts[1].Point3(), parts.size() > 2 ? std::optional(parts[2].Colour()) : std::nullopt};
}

std::string PointToText(const ThreadPoint& point) {
    const auto triple = [](Vec3 v) {
        return fmt::format("[{},{},{}]", FormatTrimmed(v.x, 2), FormatTrimmed(v.y, 2), FormatTrimmed(v.z, 2));
    };
    std::string trim;
    // Without a colour nothing is written, so the point has two parts and reads back with an empty
    // Trim.
    if (point.Trim) {
        const auto rgba = ToRgba(*point.Trim);
        trim = fmt::format(R"(,"#{:02X}{:02X}{:02X}")", rgba[0], rgba[1], rgba[2]);
    }
    return fmt::format("[{},{}{}]", triple(point.Position), triple(point.LookDirection), trim);
}

// The separator depends on whether the text is still empty, so toText has to give something for
// the first item.
std::string Joined(const auto& items, std::string_view separator, auto toText) {
    std::string text;
    for (const auto& item : items) text.append(text.empty() ? "" : separator).append(toText(item));
    return text;
}

}  // namespace

float CalculateTotalLength(const ThreadPathData& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1].Position, path[i].Position);
    return length;
}

// Walks the legs and takes each full one off the distance. With legs of 3 and 4 and a distance of
// 5, 2 remain for the second leg, so the cut lies halfway along it and three points come back. The
// cut point keeps the look direction and trim of the leg's end. A distance of the total length or
// more gives the whole path.
ThreadPathData FirstStretch(const ThreadPathData& path, float distance) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float leg = glm::distance(path[i - 1].Position, path[i].Position);
        if (distance < leg) {
            ThreadPathData stretch(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            stretch.back().Position = Lerp(path[i - 1].Position, path[i].Position, std::max(distance, 0.0f) / leg);
            return stretch;
        }
        distance -= leg;
    }
    return path;
}

std::vector<ThreadPiece> ReadThreadPieces(const Content& file) {
    std::vector<ThreadPiece> pieces;
    // Saves count the lines of each piece by its place, so a piece may be neither renamed nor added.
    file.Only({"FrontLeftWheel", "RearLeftWheel", "FrontRightWheel", "RearRightWheel", "Floor", "Nose", "FrontLeftSide",
               "FrontRightSide", "RearLeftSide", "RearRightSide", "Tail", "Bonnet", "Boot", "Windscreen", "LeftWindows",
               "RightWindows", "RearWindow", "Roof"});
    for (const auto& [name, lines] : file.Members()) {
        ThreadPiece& piece = pieces.emplace_back(ThreadPiece{.Name = name});
        for (const Content& line : lines.Items()) {
            ThreadPathData path;
            for (const Content& point : line.Items()) path.push_back(ReadPoint(point));
            if (path.size() >= 2) piece.Lines.push_back(std::move(path));
        }
        // The printer draws a piece by its lines, and a piece without one would never be printed.
        if (piece.Lines.empty()) lines.Fail("expected a line of two points or more");
    }
    // Each member above is checked by itself, so this count is what notices a wrong number of
    // pieces.
    if (pieces.size() != LevelProgressData::PieceCount) {
        file.Fail(fmt::format("expected {} pieces", LevelProgressData::PieceCount));
    }
    return pieces;
}

// Names go between the quotes as they are, so they must hold nothing that JSON would need escaped.
std::string ThreadPiecesToText(const std::vector<ThreadPiece>& pieces) {
    const auto lineToText = [](const ThreadPathData& line) { return "    [" + Joined(line, ",", PointToText) + "]"; };
    const auto pieceToText = [&](const ThreadPiece& piece) {
        return fmt::format("  \"{}\": [\n{}\n  ]", piece.Name, Joined(piece.Lines, ",\n", lineToText));
    };
    return "{\n" + Joined(pieces, ",\n", pieceToText) + "\n}\n";
}

}  // namespace tolltown
