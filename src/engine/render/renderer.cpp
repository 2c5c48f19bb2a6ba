/*
 * Composes a frame from the running cameras and the UI. The worlds are drawn at a scaled size into
 * an off-screen target, which is copied to the window before the UI's layer goes over it at full
 * resolution. Passes keeps the painters and the target from frame to frame. DrawCameras needs at
 * least one camera, so Draw handles an empty list itself, with a black window and the screen's UI.
 */
#include "engine/render/renderer.h"

#include <optional>

#include "engine/platform/device.h"
#include "engine/render/ui/ui_layer.h"
#include "engine/render/ui_painter.h"
#include "engine/render/world/world_pass.h"

namespace tolltown {
namespace {

constexpr int BytesPerPixel = 4;

/// The running cameras in drawing order, from the last one that clears the screen.
std::vector<Camera*> CamerasToDraw() {
    std::vector<Camera*> cameras = Camera::Running();
    // The id settles ties, so cameras of equal order do not swap places between frames.
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->Order, camera->Owner().Id()); });
    const auto clearing = std::ranges::find_if(cameras.rbegin(), cameras.rend(), &Camera::ClearsScreen);
    // The base of a reverse iterator lies one past its element, hence the step back. If the second
    // and third of four cameras clear the screen, the third and fourth remain. If none does, all
    // stay.
    if (clearing != cameras.rend()) cameras.erase(cameras.begin(), std::prev(clearing.base()));
    return cameras;
}

void BindWindow(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

}  // namespace

RenderQuality& RenderQuality::Current() {
    static RenderQuality quality;
    return quality;
}

struct Renderer::Passes {
    WorldPass World;
    UiPainter Ui;
    UiLayer Layer;
    std::optional<WorldTarget> Target;

    void DrawCameras(const std::vector<Camera*>& cameras, glm::ivec2 screen, FrameStats& stats) {
        const RenderQuality& quality = RenderQuality::Current();
        // At a scale of 0.75, a screen of 1280 by 720 gives 960 by 540. The lower limit of 1 keeps
        // a tiny scale from asking for an empty target.
        const glm::ivec2 size = glm::max(glm::ivec2(Vec2(screen) * quality.RenderScale), 1);
        if (!Target || !Target->Is(size, quality.Samples)) Target.emplace(size, quality.Samples);

        for (const Camera* camera : cameras) {
            glDisable(GL_SCISSOR_TEST);
            World.Draw(*camera, *Target, camera == cameras.front(), stats);
            if (camera != cameras.back()) Ui.DrawWorld(*camera, stats);
        }
        // The last camera's canvases have nothing over them but the screen's, so they go into the UI's layer, and
        // are as sharp as it is.
        Layer.Begin(screen);
        // If the count has not risen by the end, the UI drew nothing and its layer need not be
        // blended over the window.
        const int worldCalls = stats.DrawCalls;
        Ui.DrawWorld(*cameras.back(), stats);
        Ui.DrawScreen(stats);
        Target->CopyToWindow(screen);
        BindWindow(screen);
        if (stats.DrawCalls > worldCalls) Layer.DrawOver(stats);
    }
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}

// Passes is complete only in this file, and the unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

FrameStats Renderer::Draw() {
    FrameStats stats;
    const glm::ivec2 screen = Device::ScreenSize();
    const std::vector<Camera*> cameras = CamerasToDraw();
    if (cameras.empty()) {
        BindWindow(screen);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        _passes->Ui.DrawScreen(stats);
    } else {
        _passes->DrawCameras(cameras, screen, stats);
    }
    return stats;
}

void Renderer::Finish() {
    glFinish();
}

Picture Renderer::ReadPixels() const {
    const glm::ivec2 size = Device::ScreenSize();
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{size.x} * BytesPerPixel;
    Picture picture{size.x, size.y, std::vector<std::uint8_t>(rowBytes * size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());

    // OpenGL gives the bottom row first, and an alpha that the window ignores.
    auto row = [&](int y) { return picture.Pixels.begin() + y * rowBytes; };
    // Swaps rows from the outside in. Of five rows, 0 trades with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (std::size_t i = BytesPerPixel - 1; i < picture.Pixels.size(); i += BytesPerPixel) picture.Pixels[i] = 255;
    return picture;
}

}  // namespace tolltown
