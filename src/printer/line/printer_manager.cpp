/*
 * Runs the printing job: restores it, places and merges heads, saves progress, and ends or resets
 * it. The heads take their lines from Dress and record them in Progress, both held here. Changes
 * to the set of heads are announced through HeadsChanged, on which the upgrade panels rely. When
 * the last head has run out of work the job is marked as completed, and the finish is shown if the
 * printer is on screen.
 */
#include "printer/line/printer_manager.h"

#include "engine/core/json.h"
#include "printer/economy/printer_money_manager.h"
#include "printer/main_printer_manager.h"
#include "printer/print_job.h"
#include "printer/visuals/machine_effects.h"
#include "shell/level/level_manager.h"
#include "shell/splash_screen.h"

namespace tolltown {
namespace {

constexpr float RestoreDelay = 0.3f;
constexpr float HeadListInterval = 1;
constexpr float CelebrationSeconds = 3.5f;
constexpr int HeadsPerMerge = 3;
constexpr float SpeedStep = 0.05f;
constexpr float LeastSpeedFactor = 0.1f;
constexpr float MostSpeedFactor = 5;

}  // namespace

void PrinterManager::Start() {
    // Comes first, because the saved mesh is built from the loaded line counts.
    LoadData();
    LoadDressSavedMesh();
    // The delay must stay shorter than HeadListInterval. Otherwise the first rebuild would find no
    // active heads and empty the saved list before it is restored.
    After(RestoreDelay, [this] { ActiveSavedPrinters(); });
    // Saved with each rebuild, when it changed, so that a kill or a crash loses at most a second of printing.
    Every(HeadListInterval, HeadListInterval, [this] {
        UpdatePrinterSaveData();
        SaveData();
    });
}

void PrinterManager::OnAppPause(bool paused) {
    if (paused) SaveData();
}

void PrinterManager::LoadData() {
    _loaded = true;
    if (!Prefs::Has(SaveKey)) Prefs::SetString(SaveKey, RecordToText(LevelProgressData{}));
    const std::optional<LevelProgressData> stored = ParseRecord<LevelProgressData>(Prefs::GetString(SaveKey));
    if (!stored) Log::Warning("The printer's saved progress cannot be read; the job starts over.");
    Progress = stored.value_or(LevelProgressData{});
    Progress.FitTo(Dress.LinesPerPiece(), AllPrinters.size());
}

void PrinterManager::SaveData() {
    if (!FakeSplashScreen::HasSplashCompleted) return;
    // An upgrade may ask for a save before Start() has run; without the load, default progress
    // would replace the stored record.
    if (!_loaded) LoadData();
    Prefs::SetString(SaveKey, RecordToText(Progress));
}

void PrinterManager::UpdatePrinterSaveData() {
    // Empty slots leave no gap: heads in slots 0 and 3 become entries 0 and 1, and return in slots
    // 0 and 1.
    Progress.purchasedPrintersData.clear();
    for (const PrinterHead* head : ActiveHeads()) {
        Progress.purchasedPrintersData.push_back(SavedHead{head->Type(), head->Pass()}.ToText());
    }
}

void PrinterManager::LoadDressSavedMesh() {
    for (int piece = 0; piece < LevelProgressData::PieceCount; ++piece) {
        // Lines that were still being printed count as taken, so they come back at full width too.
        // FitTo() has kept the count within the piece.
        for (const ThreadPathData& path : Dress.Pieces[piece].Lines | std::views::take(Progress.hThreadCount[piece])) {
            MeshCombine::Instance->AddLine(path, PrinterHead::FullWidth).ShowUpTo(Infinity);
        }
    }
}

void PrinterManager::ActiveSavedPrinters() {
    for (std::size_t slot = 0; slot < Progress.purchasedPrintersData.size(); ++slot) {
        // Chosen before the head is switched on, one head at a time, so that each choice counts
        // the heads already restored.
        AllPrinters[slot]->SelectedPieceIndex = GetSuitableSelectedPieceIndex();
        AllPrinters[slot]->Resume(SavedHead::Parse(Progress.purchasedPrintersData[slot]));
    }
    HeadsChanged.Fire();
}

PrinterHead* PrinterManager::FreeSlot() const {
    const auto slot = std::ranges::find_if_not(AllPrinters, &PrinterHead::IsBought);
    return slot == AllPrinters.end() ? nullptr : slot->Get();
}

std::vector<PrinterHead*> PrinterManager::ActiveHeads() const {
    std::vector<PrinterHead*> heads;
    std::ranges::copy_if(AllPrinters, std::back_inserter(heads), &PrinterHead::IsBought);
    return heads;
}

bool PrinterManager::IsAllPrintersClosed() const {
    return std::ranges::none_of(AllPrinters, &PrinterHead::IsBought);
}

float PrinterManager::GetPercentage() const {
    return Progress.GetFilledPercentage(static_cast<float>(Dress.GetTotalIndexCount()));
}

// Picks the open piece with the fewest active heads, and the lowest index among equals. selfIndex
// is the piece of an active head that is to be left out of the count. With 2, 1 and 0 heads on the
// first three pieces and selfIndex 1, the counts become 2, 0 and 0, and piece 1 is kept. If every
// piece is finished, the result is 0.
int PrinterManager::GetSuitableSelectedPieceIndex(int selfIndex) const {
    constexpr int UsedUp = 100;
    std::array<int, LevelProgressData::PieceCount> heads{};
    for (const PrinterHead* head : ActiveHeads()) ++heads.at(head->SelectedPieceIndex);
    if (selfIndex >= 0) --heads.at(selfIndex);
    for (std::size_t piece = 0; piece < heads.size(); ++piece) {
        if (Progress.finishedThread[piece]) heads[piece] = UsedUp;
    }
    return static_cast<int>(std::ranges::min_element(heads) - heads.begin());
}

bool PrinterManager::OnAddPrinter() {
    PrinterHead* head = PrintJob::IsCompleted() ? nullptr : FreeSlot();
    if (!head) {
        SaveData();
        return false;
    }
    // Must be set before Show(), which starts the head on a line of this piece.
    head->SelectedPieceIndex = GetSuitableSelectedPieceIndex();
    head->Owner().Show();
    head->SetType(PrinterType::Small);
    CommitHeads();
    return true;
}

// Returns the size of the first head in slot order that has at least three of its size. Heads of
// small, medium, medium, medium give medium; XL heads do not count, as they cannot grow.
std::optional<PrinterType> PrinterManager::CheckIsMergeAvailable() const {
    const std::vector<PrinterHead*> heads = ActiveHeads();
    for (const PrinterHead* head : heads) {
        const PrinterType size = head->Type();
        if (size != PrinterType::XL && std::ranges::count(heads, size, &PrinterHead::Type) >= HeadsPerMerge)
            return size;
    }
    return std::nullopt;
}

bool PrinterManager::MergePrinters() {
    const std::optional<PrinterType> size = CheckIsMergeAvailable();
    if (!size) {
        Log::Warning("No Printer to merge ...");
        SaveData();
        return false;
    }
    std::vector<PrinterHead*> heads = ActiveHeads();
    // Filtered before the target grows, since its type no longer matches afterwards.
    std::erase_if(heads, [&](const PrinterHead* head) { return head->Type() != size; });
    PrinterHead& target = *heads.front();
    target.UpgradePrinter();
    // Takes the next two heads in slot order; a fourth of the same size goes on printing.
    for (PrinterHead* absorbed : std::span(heads).subspan(1, HeadsPerMerge - 1)) {
        MergeEffectGenerator::Instance->ShowEffect(target, *absorbed);
        // Hands back the line in work, so that another head can print it.
        absorbed->CancelCurrentPrinting();
        absorbed->Owner().Hide();
    }
    // Comes after the absorbed heads are hidden, so they no longer count. The target rests for a
    // moment after growing, and takes its next line from the piece chosen here.
    target.SelectedPieceIndex = GetSuitableSelectedPieceIndex(target.SelectedPieceIndex);
    CommitHeads();
    return true;
}

void PrinterManager::CommitHeads() {
    // The list is rebuilt before the save, and listeners are told once both are done.
    UpdatePrinterSaveData();
    SaveData();
    HeadsChanged.Fire();
}

void PrinterManager::OnSpeedUpgrade(int count) {
    // Covers empty slots too, so that a head bought later has the same speed. One step takes 0.75
    // to 0.8, and the factor stays between 0.1 and 5.
    for (PrinterHead* head : AllPrinters) {
        float& factor = head->Movement->SpeedML;
        factor = std::clamp(factor + static_cast<float>(count) * SpeedStep, LeastSpeedFactor, MostSpeedFactor);
    }
    SaveData();
}

void PrinterManager::DisablePrinterOnDone(PrinterHead& head) {
    head.Owner().Hide();
    HeadsChanged.Fire();
    // Other heads may still be on their last lines; the one that closes last ends the job.
    if (!IsAllPrintersClosed()) return;
    LevelManager::Instance->OnPrintingEnd();
    ActivateFinishedObjectSequence();
}

void PrinterManager::ActivateFinishedObjectSequence() {
    // Read before the flag is set. It is true when the job had been completed earlier, and then
    // both waits below are 0.
    const bool wasWaiting = PrintJob::IsCompleted();
    Prefs::SetFlag(PrintJob::CompletedKey, true);
    // Off screen, just the flag is left behind, and the sequence can run in a later call.
    if (!MainPrinterManager::Instance->PrinterActive) return;

    PrinterFinished.Fire();
    Progress.totalCash = 0;
    FinishConfetti->Play();
    RealMesh->Show();
    PrinterChangeColors::Instance->TweenColor();
    MeshCombine::Instance->DisappearThread();
    Tweens::Delay(this, wasWaiting ? 0 : PrinterChangeColors::RevealSeconds, [this] {
        SilhouetteMesh->Hide();
    }).Unscaled();
    After(wasWaiting ? 0 : CelebrationSeconds, [this] { AfterParticleSequence(); });
}

void PrinterManager::AfterParticleSequence() {
    PrinterGamePlayCanvas->Hide();
    FinishedCanvas->SetLocalScale(0.1f).Show();
    Tweens::Scale(FinishedCanvas, 1, 1);
}

void PrinterManager::FinishedCanvasCompleteButtonPressed() {
    ResetPrinterData();
    FinishedCanvas->Hide();
    RealMesh->Hide();
    ShowSilhouette();
}

// Brings the machine back to an empty job; the order of the steps matters.
void PrinterManager::ResetPrinterData() {
    for (PrinterHead* head : AllPrinters) {
        head->CancelCurrentPrinting();
        head->Owner().Hide();
    }
    // Has to follow the loop, in which the heads hand their lines back. Those left in the queue
    // would be printed first in the next job.
    Dress.ClearSkippedLines();
    // Comes after the cancels, which write to the old record, and before the event, whose
    // listeners read the new counters.
    Progress.Reset();
    PrinterMoneyManager::Instance->ResetMoneyButton();
    ResetPrinterEvent.Fire();
    for (PrinterHead* head : AllPrinters) head->Movement->SpeedML = PrinterHeadMovement::StartSpeedFactor;
    // Comes last, so that the stored record is the cleared one.
    SaveData();
}

}  // namespace tolltown
