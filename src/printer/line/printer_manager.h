#pragma once

#include "engine/render/particles.h"
#include "printer/line/dress_printing_data.h"
#include "printer/line/printer_head.h"

namespace tolltown {

class CapsuleCollider;

/// The printing line. It keeps the progress record, adds and merges heads, spreads them over the car's pieces, runs
/// the finish and clears the machine for the next job. It goes on working while the city is shown.
class PrinterManager : public Manager<PrinterManager> {
public:
    static constexpr auto SaveKey = "PrinterManagerCar1Data";

    DressPrintingData Dress;
    LevelProgressData Progress;
    std::vector<Ref<PrinterHead>> AllPrinters;  ///< The slots. A head is bought while its object is active.
    Ref<CapsuleCollider> BoundCapsule;          ///< What travelling heads and their wires stay out of.

    Ref<Object> RealMesh;
    Ref<Object> SilhouetteMesh;
    Ref<ParticleSystem> FinishConfetti;
    Ref<Object> PrinterGamePlayCanvas;
    Ref<Object> FinishedCanvas;

    Event<> HeadsChanged;  ///< They were restored, or one was added, merged or closed.
    Event<> PrinterFinished;
    Event<> ResetPrinterEvent;

    bool CanAddMorePrinters() const { return FreeSlot(); }
    bool IsAllPrintersClosed() const;
    bool AllThreadsAreFinished() const { return Dress.AllThreadsAreTaken(Progress); }
    float GetPercentage() const;  ///< The share of the lines that heads have taken.

    /// The size of which three can be merged.
    std::optional<PrinterType> CheckIsMergeAvailable() const;

    /// These two are false when there was nothing to do.
    bool OnAddPrinter();
    bool MergePrinters();
    void OnSpeedUpgrade(int count = 1);

    /// The open piece with the fewest heads, not counting one on `selfIndex`.
    int GetSuitableSelectedPieceIndex(int selfIndex = -1) const;

    /// Closes a head that found no line. The last one finishes the job.
    void DisablePrinterOnDone(PrinterHead& head);

    /// Marks the job as finished and, on the printer screen, presents the car.
    void ActivateFinishedObjectSequence();
    void ShowSilhouette() { SilhouetteMesh->Show(); }
    void FinishedCanvasCompleteButtonPressed();

    void LoadData();
    void SaveData();  ///< Does nothing before the splash has completed.
    void UpdatePrinterSaveData();

    void Start() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override { OnAppPause(!focused); }
    void OnAppQuit() override { SaveData(); }

private:
    PrinterHead* FreeSlot() const;
    std::vector<PrinterHead*> ActiveHeads() const;
    void LoadDressSavedMesh();
    void ActiveSavedPrinters();
    void CommitHeads();
    void AfterParticleSequence();
    void ResetPrinterData();

    bool _loaded = false;
};

}  // namespace tolltown
