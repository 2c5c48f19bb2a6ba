/*
 * Runs one head through its cycle: take a line, draw it in thicker and thicker passes, collect the
 * pay for each pass, then take the next line. StartPrinting begins each round and OnCompletePath
 * schedules the next one. When the piece has no more lines, the head moves to another piece or
 * switches itself off. The held line, the pass count and the drawn layers must change together,
 * which CancelCurrentPrinting takes care of when a pass is broken off.
 */
#include "printer/line/printer_head.h"

#include "printer/economy/game_economy_manager.h"
#include "printer/economy/printer_money_manager.h"
#include "printer/line/printer_manager.h"

namespace tolltown {
namespace {

constexpr PerSize<float> LookScales{{1.35f, 1.6f, 1.8f, 1.9f}};
constexpr float RestAfterMerge = 1;

void Remove(Ref<PrinterSplineHandler>& drawn) {
    if (drawn) drawn->Remove();
    drawn = nullptr;
}

}  // namespace

float PrinterHead::GetThreadSize(PrinterType size, int pass) {
    const int passes = PassesPerLine.Of(size);
    if (pass >= passes) return FullWidth;
    // With 4 passes the widths are 0.2, 0.35, 0.425 and 0.5.
    return pass == 1 ? FirstWidth : Lerp(FirstWidth, FullWidth, static_cast<float>(pass) / static_cast<float>(passes));
}

Object& PrinterHead::Look(PrinterType size) const {
    return Movement->HeadMesh->Child(static_cast<int>(size));
}

void PrinterHead::SetType(PrinterType size) {
    _type = size;
    Object& shown = Look(size).SetLocalScale(LookScales.Of(size));
    for (Object& look : Movement->HeadMesh->Children()) look.SetActive(&look == &shown);
    Movement->Wire->SetWire(size, shown.Child(1));
}

void PrinterHead::Resume(SavedHead saved) {
    _type = saved.Size;
    _pass = saved.Pass;
    _resumes = true;
    // Comes last, because switching the object on runs OnEnable(), which reads the three fields
    // above.
    Owner().Show();
}

void PrinterHead::OnEnable() {
    SetType(_type);
    if (!_resumes) _pass = PassesPerLine.Of(_type);
    StartPrinting();
}

void PrinterHead::UpgradePrinter() {
    if (_type == PrinterType::XL) return;
    SetType(static_cast<PrinterType>(static_cast<int>(_type) + 1));
    // Must come before After(), since it cancels pending calls and would drop the delayed start as
    // well.
    CancelCurrentPrinting();
    After(RestAfterMerge, [this] {
        _pass = PassesPerLine.Of(_type);
        StartPrinting();
    });
}

void PrinterHead::CancelCurrentPrinting() {
    PrinterManager& machine = *PrinterManager::Instance;
    // The exchange empties the line, so a second cancel does not hand it back twice.
    if (_line) machine.Dress.AddSkippedLines(*std::exchange(_line, std::nullopt), machine.Progress);
    Movement->Stop();
    Remove(_drawn);
    _previous = nullptr;
    _resumes = false;
    CancelCalls();
}

void PrinterHead::StartPrinting() {
    if (!_line) TakeLine();
    ++_pass;
    _line ? DrawPass() : LeavePiece();
}

void PrinterHead::TakeLine() {
    PrinterManager& machine = *PrinterManager::Instance;
    _line = machine.Dress.GetThreadLine(SelectedPieceIndex, machine.Progress);
    // A resumed head with pass 1 keeps that count, gets the first layer below, and draws pass 2
    // next.
    if (!std::exchange(_resumes, false)) {
        _pass = 0;
    } else if (_line) {
        _drawn = MeshCombine::Instance->AddLine(machine.Dress.PathOf(*_line), FirstWidth);
        _drawn->ShowUpTo(Infinity);
    }
}

void PrinterHead::DrawPass() {
    const ThreadPathData& path = PrinterManager::Instance->Dress.PathOf(*_line);
    _lineLength = CalculateTotalLength(path);
    // The finished layer stays visible beneath the new one until the pass is over.
    _previous = _drawn;
    _drawn = MeshCombine::Instance->AddLine(path, GetThreadSize(_type, _pass));
    Movement->MoveInPath(*_drawn, _type, [this] { OnCompletePath(); });
}

void PrinterHead::LeavePiece() {
    PrinterManager& machine = *PrinterManager::Instance;
    // Marked before the choice below, which would otherwise count this piece as still open.
    machine.Progress.finishedThread.at(SelectedPieceIndex) = true;
    SelectedPieceIndex = machine.GetSuitableSelectedPieceIndex();
    if (machine.AllThreadsAreFinished()) return machine.DisablePrinterOnDone(*this);
    _resumes = true;
    OnCompletePath();
}

void PrinterHead::OnCompletePath() {
    Remove(_previous);
    CreateMoneyText();
    if (_pass >= PassesPerLine.Of(_type)) {
        _line.reset();
        // Lets go of the finished thread. Were it kept, the next line would take it for its lower
        // layer and remove it.
        _drawn = nullptr;
    }
    After(0, [this] { StartPrinting(); });
}

void PrinterHead::CreateMoneyText() {
    LastIncome = GameEconomyManager::Instance->GetLinePrintReward(_type) * _lineLength;
    // The length is still 0 before the first line is drawn, so nothing is paid then.
    if (LastIncome <= 0) return;
    PrinterMoneyManager::Instance->AddMoneyWithAnimationOnPrinterCompletedThread(Decimal(LastIncome),
                                                                                 Movement->HeadMesh->Position());
}

}  // namespace tolltown
