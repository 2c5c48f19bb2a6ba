/*
 * Turns thread paths into tubes and keeps the number of separate line objects down. A line starts
 * without a mesh, gets a new tube at each ShowUpTo, cools in TurnNormalColor, and is at last
 * rebuilt by Combine into a shared mesh while its own object is destroyed. Lines and folded meshes
 * are all children of MeshCombine's object, so fading and resetting treat them alike. A tube takes
 * its colours from Palette when it is built; a later palette does not recolour it.
 */
#include "printer/visuals/printed_lines.h"

#include "printer/line/printer_manager.h"
#include "printer/visuals/tube.h"

namespace tolltown {
namespace {

constexpr float RadiusPerWidth = 0.8f;
constexpr float GlowStrength = 0.75f;
constexpr Material ThreadMaterial{.CastsShadow = false};

void AddThread(Mesh& mesh, const ThreadPathData& path, float width) {
    const ThreadColors& palette = MeshCombine::Instance->Palette;
    AddTube(mesh, path, width * RadiusPerWidth, {palette.Finished, palette.FinishedShadow});
}

}  // namespace

void PrinterSplineHandler::ShowUpTo(float distance) {
    if (distance <= 0) return;
    Mesh tube;
    AddThread(tube, FirstStretch(*_path, distance), _width);
    MeshRenderer& renderer = *Owner().Get<MeshRenderer>();
    renderer.Shape = std::make_shared<const Mesh>(std::move(tube));
    // At full length the glow keeps its last value until TurnNormalColor fades it.
    if (distance < CalculateTotalLength(*_path)) {
        renderer.Look.Glow = MeshCombine::Instance->Palette.Printing.WithAlpha(GlowStrength);
    }
}

void PrinterSplineHandler::TurnNormalColor() {
    constexpr float CoolingSeconds = 1;
    MeshRenderer& renderer = *Owner().Get<MeshRenderer>();
    const Color hot = renderer.Look.Glow;
    const Color cold = MeshCombine::Instance->Palette.PrintingShadow.WithAlpha(0);
    Tweens::Value(renderer, 0, 1, CoolingSeconds,
                  [=, &renderer](float share) { renderer.Look.Glow = Lerp(hot, cold, share); });
}

void PrinterSplineHandler::Remove() {
    // Combine passes over inactive lines, so a hidden one cannot be folded a second time.
    Owner().Hide();
    Owner().Destroy();
}

void MeshCombine::Start() {
    constexpr float FirstFold = 1;
    constexpr float FoldInterval = 60;
    After(FirstFold, [this] { Combine(); });
    Every(FoldInterval, FoldInterval, [this] { Combine(); });
    PrinterManager::Instance->ResetPrinterEvent.Subscribe(this, &MeshCombine::OnReset);
}

PrinterSplineHandler& MeshCombine::AddLine(const ThreadPathData& path, float width) {
    Object& line = Owner().AddChild("Line");
    line.Add<MeshRenderer>(nullptr, ThreadMaterial);
    return line.Add<PrinterSplineHandler>(path, width);
}

void MeshCombine::Combine() {
    Mesh folded;
    for (PrinterSplineHandler* line : Owner().GetAllInChildren<PrinterSplineHandler>()) {
        // Folding draws the whole path, so a line still being laid would jump to its full length.
        const auto isAtWork = [&](const PrinterHead* head) { return head->IsWorkingOn(*line); };
        if (!line->Owner().IsActive() || std::ranges::any_of(PrinterManager::Instance->AllPrinters, isAtWork)) continue;
        AddThread(folded, line->Path(), line->Width());
        line->Remove();
    }
    // Without this, a round with nothing to fold would leave an empty object behind.
    if (folded.Indices.empty()) return;
    Owner().AddChild("FoldedLines").Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(folded)), ThreadMaterial);
}

void MeshCombine::DisappearThread() {
    constexpr float FadeSeconds = 2;
    Tweens::Value(this, 1, 0, FadeSeconds,
                  [this](float alpha) {
                      // Every child needs a MeshRenderer, the folded ones included.
                      for (Object& lines : Owner().Children()) lines.Get<MeshRenderer>()->Look.Paint.A = alpha;
                  })
        .Eased(Ease::InQuad)
        .Then([this] { Owner().Hide(); });
}

void MeshCombine::OnReset() {
    // The fade must die first: its last step would hide the parent that is shown again here.
    Tweens::Kill(this);
    Owner().DestroyChildren();
    Owner().Show();
}

}  // namespace tolltown
