#include "printer/visuals/printed_lines.h"

#include "printer/line/printer_manager.h"

namespace tolltown {
namespace {

constexpr float RadiusPerWidth = 0.8f;
constexpr std::uint32_t Sides = 6;
constexpr float GlowStrength = 0.75f;
constexpr Material ThreadMaterial{.CastsShadow = false};

/// A ring of vertices around `point`, joined to the ring before it unless it is the `first`.
void AddRing(Mesh& mesh, const ThreadPoint& point, Vec3 forward, float radius, bool first) {
    constexpr float TrimShade = 0.25f;
    const ThreadColors& palette = MeshCombine::Instance->Palette;
    const Color crest = point.Trim.value_or(palette.Finished);
    const Color flank = point.Trim ? point.Trim->Darker(TrimShade) : palette.FinishedShadow;
    const Quat frame = LookRotation(forward, point.LookDirection);
    const auto ring = static_cast<std::uint32_t>(mesh.Vertices.size());

    for (std::uint32_t side = 0; side < Sides; ++side) {
        const float angle = 2 * Pi * static_cast<float>(side) / Sides;
        const Vec3 normal = frame * Vec3(std::sin(angle), std::cos(angle), 0);
        const Color paint = Lerp(flank, crest, Clamp01(0.25f + std::cos(angle)));
        mesh.Vertices.push_back({point.Position + normal * radius, normal, ToRgba(paint)});
        mesh.Extent.Include(mesh.Vertices.back().Position);
        if (first) continue;
        const std::uint32_t left = ring + side, right = ring + (side + 1) % Sides;
        mesh.Indices.insert(mesh.Indices.end(), {left - Sides, left, right, left - Sides, right, right - Sides});
    }
}

/// A tube with pointed ends along a path of at least two points.
void AddTube(Mesh& mesh, const ThreadPathData& path, float width) {
    const float radius = width * RadiusPerWidth;
    const std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const ThreadPoint& point = path[i];
        const Vec3 forward = Normalized(Normalized(point.Position - path[i == 0 ? 0 : i - 1].Position) +
                                        Normalized(path[std::min(i + 1, last)].Position - point.Position));
        const auto addTip = [&](float reach) {
            AddRing(mesh, {point.Position + forward * reach, point.LookDirection, point.Trim}, forward, 0, reach < 0);
        };
        if (i == 0) addTip(-radius);
        AddRing(mesh, point, forward, radius, false);
        if (i == last) addTip(radius);
    }
}

}  // namespace

void PrinterSplineHandler::ShowUpTo(float distance) {
    if (distance <= 0) return;
    Mesh tube;
    AddTube(tube, FirstStretch(*_path, distance), _width);
    MeshRenderer& renderer = *Owner().Get<MeshRenderer>();
    renderer.Shape = std::make_shared<const Mesh>(std::move(tube));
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
        const auto isAtWork = [&](const PrinterHead* head) { return head->IsWorkingOn(*line); };
        if (!line->Owner().IsActive() || std::ranges::any_of(PrinterManager::Instance->AllPrinters, isAtWork)) continue;
        AddTube(folded, line->Path(), line->Width());
        line->Remove();
    }
    if (folded.Indices.empty()) return;
    Owner().AddChild("FoldedLines").Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(folded)), ThreadMaterial);
}

void MeshCombine::DisappearThread() {
    constexpr float FadeSeconds = 2;
    Tweens::Value(this, 1, 0, FadeSeconds,
                  [this](float alpha) {
                      for (Object& lines : Owner().Children()) lines.Get<MeshRenderer>()->Look.Paint.A = alpha;
                  })
        .Eased(Ease::InQuad)
        .Then([this] { Owner().Hide(); });
}

void MeshCombine::OnReset() {
    Tweens::Kill(this);
    Owner().DestroyChildren();
    Owner().Show();
}

}  // namespace tolltown
