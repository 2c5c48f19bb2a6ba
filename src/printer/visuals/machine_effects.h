// What the machine does for the eye only.
#pragma once

#include "printer/visuals/printed_lines.h"

namespace tolltown {

class PrinterHead;

/// Flies a merged head into the one that takes it in. Its children are the flyers, which start hidden; each has the
/// four looks as its children.
class MergeEffectGenerator : public Manager<MergeEffectGenerator> {
public:
    static constexpr auto ParticlePool = "PrinterHeadMergeParticle";

    /// Shows nothing when every flyer is busy.
    void ShowEffect(const PrinterHead& target, const PrinterHead& absorbed);

private:
    void Land(Object& flyer);
};

/// Dresses the threads, the silhouette and the solid car for the model that is printed.
class PrinterChangeColors : public Manager<PrinterChangeColors> {
public:
    static constexpr float RevealSeconds = 3;

    struct PrinterColors {
        ThreadColors Threads;
        Color SilhouetteColor;
        MeshRef CompletedCar;
    };

    std::vector<PrinterColors> Models;
    Ref<MeshRenderer> CompletedMeshCar;
    Ref<MeshRenderer> SilhouetteMeshCar;

    void SetSelectedPrinterColors(int model);  ///< Does nothing for -1.

    /// The solid car rises from the bed.
    void TweenColor();
};

/// Turns its object under a dragging finger, in the game state BONE_PRINTER only.
class PrintingMachineRotation : public Component {
public:
    float Speed = -180;  ///< Degrees per screen width.

    void Update() override;

private:
    float _startTouch = 0;
    float _startRotation = 0;
};

}  // namespace tolltown
