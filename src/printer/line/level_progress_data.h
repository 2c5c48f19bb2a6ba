// What the printing line remembers of the running job. The members are named as they are stored.
#pragma once

#include <string>
#include <vector>

#include "printer/line/printer_type.h"
#include "shell/save/base_data.h"

namespace tolltown {

/// Each counter is one more than the purchases of this job.
struct UpgradeCountData : BaseData<UpgradeCountData> {
    std::vector<std::string> CurrentFieldNames;
    int addPrinter = 1;
    int mergeUpgrade = 1;
    int speedUpgrade = 1;
    int incomeUpgrade = 1;
    double printerCost = 0;
    double mergeCost = 0;
    double speedCost = 0;
    double incomeCost = 0;

    void Fields(auto&& field) {
        field("CurrentFieldNames", CurrentFieldNames);
        field("PreviousFieldNames", PreviousFieldNames);
        field("addPrinter", addPrinter);
        field("mergeUpgrade", mergeUpgrade);
        field("speedUpgrade", speedUpgrade);
        field("incomeUpgrade", incomeUpgrade);
        field("printerCost", printerCost);
        field("mergeCost", mergeCost);
        field("speedCost", speedCost);
        field("incomeCost", incomeCost);
    }
};

/// One entry of the saved head list, "size,pass". Storing and restoring each set the head back by a pass.
struct SavedHead {
    PrinterType Size = PrinterType::Small;
    int Pass = 1;

    std::string ToText() const;
    static SavedHead Parse(std::string_view text);  ///< What cannot be read is a small head on its first pass.
};

struct LevelProgressData : BaseData<LevelProgressData> {
    static constexpr int PieceCount = 18;

    std::vector<std::string> CurrentFieldNames;
    UpgradeCountData upgradeData;
    std::vector<int> hThreadCount = std::vector<int>(PieceCount);      ///< Lines handed out, per piece.
    std::vector<bool> finishedThread = std::vector<bool>(PieceCount);  ///< The piece had no line for a head.
    int selectedDress = -1;
    double totalCash = 0;
    std::vector<std::string> purchasedPrintersData;  ///< SavedHead texts, in slot order.
    bool IsStateActivated = false;
    bool FirstTimeOpened = false;
    bool AddButtonTutorial = false;
    bool ClickToSpeedTutorial = false;
    bool PrinterFinishedSequneceShowed = false;
    bool PrinterFinished = false;

    int GetTotalIndexCount() const;  ///< Lines handed out in all.
    float GetFilledPercentage(float totalCount) const { return static_cast<float>(GetTotalIndexCount()) / totalCount; }

    /// For the next job. Only the two tutorial flags stay.
    void Reset();

    /// Makes a loaded record fit a model with that many lines in each piece, and a machine with that many slots.
    void FitTo(const std::vector<int>& linesPerPiece, std::size_t slots);

    void Fields(auto&& field) {
        field("CurrentFieldNames", CurrentFieldNames);
        field("PreviousFieldNames", PreviousFieldNames);
        field("upgradeData", upgradeData);
        field("hThreadCount", hThreadCount);
        field("finishedThread", finishedThread);
        field("selectedDress", selectedDress);
        field("totalCash", totalCash);
        field("purchasedPrintersData", purchasedPrintersData);
        field("IsStateActivated", IsStateActivated);
        field("FirstTimeOpened", FirstTimeOpened);
        field("AddButtonTutorial", AddButtonTutorial);
        field("ClickToSpeedTutorial", ClickToSpeedTutorial);
        field("PrinterFinishedSequneceShowed", PrinterFinishedSequneceShowed);
        field("PrinterFinished", PrinterFinished);
    }
};

}  // namespace tolltown
