/*
 * Hands out the model's lines one at a time and tells when none is left. Interrupted lines wait in
 * a queue and go out before new ones of the same piece.
 */
#include "printer/line/dress_printing_data.h"

#include <numeric>

namespace tolltown {

std::vector<int> DressPrintingData::LinesPerPiece() const {
    std::vector<int> counts;
    for (const ThreadPiece& piece : Pieces) counts.push_back(static_cast<int>(piece.Lines.size()));
    return counts;
}

int DressPrintingData::GetTotalIndexCount() const {
    return std::accumulate(Pieces.begin(), Pieces.end(), 0, [](int sum, const ThreadPiece& piece) {
        return sum + static_cast<int>(piece.Lines.size());
    });
}

std::optional<ThreadLine> DressPrintingData::GetThreadLine(int piece, LevelProgressData& progress) {
    if (const auto skipped = std::ranges::find(_skippedLines, piece, &ThreadLine::Piece);
        skipped != _skippedLines.end()) {
        // Copied before the erase, which invalidates the iterator. The taken count stays, as this
        // line was counted when it first went out.
        const ThreadLine line = *skipped;
        _skippedLines.erase(skipped);
        return line;
    }
    int& taken = progress.hThreadCount.at(piece);
    if (taken >= std::ssize(Pieces.at(piece).Lines)) return std::nullopt;
    // In a piece of 3 lines with 2 taken, this gives index 2 and leaves the count at 3; the next
    // call finds none.
    return ThreadLine{piece, taken++};
}

void DressPrintingData::AddSkippedLines(ThreadLine line, LevelProgressData& progress) {
    _skippedLines.push_back(line);
    progress.finishedThread.at(line.Piece) = false;
}

// Taken does not mean printed: heads may still be at work on their last lines.
bool DressPrintingData::AllThreadsAreTaken(const LevelProgressData& progress) const {
    return _skippedLines.empty() && std::ranges::equal(progress.hThreadCount, LinesPerPiece(), std::greater_equal());
}

}  // namespace tolltown
