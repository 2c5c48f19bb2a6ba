#pragma once

#include "printer/line/dress_printing_data.h"
#include "printer/line/printer_head_movement.h"

namespace tolltown {

/// One slot of the machine. While its object is active the head takes line after line from its piece and goes over
/// each several times, thicker with every pass. Every pass pays into the printer's wallet.
class PrinterHead : public Component {
public:
    static constexpr float FirstWidth = 0.2f;
    static constexpr float FullWidth = 0.5f;

    Ref<PrinterHeadMovement> Movement;
    int SelectedPieceIndex = 0;
    float LastIncome = 0;  ///< Of the latest pass, before any boost.

    bool IsBought() const { return Owner().IsActive(); }
    int Pass() const { return _pass; }  ///< From 1.
    PrinterType Type() const { return _type; }
    void SetType(PrinterType size);
    Object& Look(PrinterType size) const;  ///< The head mesh's child for that size.

    /// Switches the head on as it was saved. It goes on with a new line, whose first layer is already there.
    void Resume(SavedHead saved);

    /// Grows to the next size, and starts a new line a moment later.
    void UpgradePrinter();

    /// Stops, and hands the line back to be printed again.
    void CancelCurrentPrinting();

    bool IsWorkingOn(const PrinterSplineHandler& drawn) const { return _drawn == &drawn || _previous == &drawn; }

    static float GetThreadSize(PrinterType size, int pass);

    void OnEnable() override;

private:
    void StartPrinting();
    void TakeLine();
    void DrawPass();
    void LeavePiece();
    void OnCompletePath();
    void CreateMoneyText();

    PrinterType _type = PrinterType::Small;
    int _pass = 0;
    bool _resumes = false;  // The next line gets its first layer for nothing, and the pass count goes on.
    std::optional<ThreadLine> _line;
    float _lineLength = 0;
    Ref<PrinterSplineHandler> _drawn;     // By the running pass.
    Ref<PrinterSplineHandler> _previous;  // The layer beneath it.
};

}  // namespace tolltown
