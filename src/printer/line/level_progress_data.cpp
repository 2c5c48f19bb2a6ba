/*
 * Turns saved heads into text and back, and keeps the job's record within the limits of the model
 * and the machine.
 */
#include "printer/line/level_progress_data.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace tolltown {

std::string SavedHead::ToText() const {
    // A head on pass 3 is stored with 2, and Parse() makes that 1. The least stored pass is 1.
    return fmt::format("{},{}", static_cast<int>(Size), std::max(Pass - 1, 1));
}

SavedHead SavedHead::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() < 2) return {};
    const auto size = static_cast<PrinterType>(std::clamp(ParseInt(parts[0]).value_or(0), 0, PrinterTypeCount - 1));
    // The lower bound of 2 keeps the result at 1 or more, even for text that is no number.
    return {size, std::clamp(ParseInt(parts[1]).value_or(0), 2, PassesPerLine.front()) - 1};
}

int LevelProgressData::GetTotalIndexCount() const {
    return std::reduce(hThreadCount.begin(), hThreadCount.end());
}

void LevelProgressData::Reset() {
    LevelProgressData fresh;
    fresh.AddButtonTutorial = AddButtonTutorial;
    fresh.ClickToSpeedTutorial = ClickToSpeedTutorial;
    *this = std::move(fresh);
}

void LevelProgressData::FitTo(const std::vector<int>& linesPerPiece, std::size_t slots) {
    hThreadCount.resize(PieceCount);
    finishedThread.resize(PieceCount);
    for (int piece = 0; piece < PieceCount; ++piece) {
        hThreadCount[piece] = std::clamp(hThreadCount[piece], 0, linesPerPiece.at(piece));
        // A piece with lines left must be open, or the choice of pieces would pass it over. A
        // count of 15 for 12 lines becomes 12, and its flag stays.
        if (hThreadCount[piece] < linesPerPiece[piece]) finishedThread[piece] = false;
    }
    // Restoring uses the list index as the slot index, so the list must not be longer than the
    // slots.
    if (purchasedPrintersData.size() > slots) purchasedPrintersData.resize(slots);
    UpgradeCountData& bought = upgradeData;
    for (int* counter : {&bought.addPrinter, &bought.mergeUpgrade, &bought.speedUpgrade, &bought.incomeUpgrade}) {
        *counter = std::max(*counter, 1);
    }
}

}  // namespace tolltown
