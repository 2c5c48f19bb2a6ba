#pragma once

#include <deque>

#include "printer/line/level_progress_data.h"
#include "printer/line/thread_path.h"

namespace tolltown {

/// One line of the model: which piece, and which of its lines.
struct ThreadLine {
    int Piece = 0;
    int Index = 0;

    bool operator==(const ThreadLine&) const = default;
};

/// The car's lines, and the handing of them to the heads. The count of those taken is kept in the progress record;
/// interrupted ones are not, and count as printed after a restart.
class DressPrintingData {
public:
    std::vector<ThreadPiece> Pieces;

    const ThreadPathData& PathOf(ThreadLine line) const { return Pieces.at(line.Piece).Lines.at(line.Index); }
    std::vector<int> LinesPerPiece() const;
    int GetTotalIndexCount() const;

    /// An interrupted line of the piece, or else its next one; none when it is used up.
    std::optional<ThreadLine> GetThreadLine(int piece, LevelProgressData& progress);

    /// Takes an interrupted line back, which reopens its piece.
    void AddSkippedLines(ThreadLine line, LevelProgressData& progress);
    void ClearSkippedLines() { _skippedLines.clear(); }

    bool AllThreadsAreTaken(const LevelProgressData& progress) const;

private:
    std::deque<ThreadLine> _skippedLines;  // Oldest first.
};

}  // namespace tolltown
