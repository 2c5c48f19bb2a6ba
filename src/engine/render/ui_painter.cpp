/*
 * Draws the UI in two passes, the world's canvases and the screen's, through one shared state. In
 * each pass Ui lists the placed graphics, Collect turns them into shapes of one batch in that
 * order, and DrawPlaced draws the batch and empties the list. DrawScreen belongs at the end of a
 * frame, since it also ends the studio's frame and drops unused pictures.
 */
#include "engine/render/ui_painter.h"

#include "engine/render/ui/model_studio.h"
#include "engine/render/ui/shapes.h"

namespace tolltown {
namespace {

constexpr float SmallestScale = 0.02f;   // Pixels per unit.
constexpr float LargeShape = 120 * 120;  // Pixels from which a call without a texture pays.

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> rgba) {
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        // `i | 3` is the alpha of the same pixel: for i = 5 it is 7. Alphas are skipped and so
        // stay intact for their pixel. A value of 200 at alpha 128 becomes 100, rounded down.
        if (i % 4 != 3) rgba[i] = static_cast<std::uint8_t>(rgba[i] * rgba[i | 3] / 255);
    }
    return rgba;
}

}  // namespace

struct UiPainter::State {
    UiBatch Batch;
    GlyphAtlas Atlas;
    ModelStudio Studio;
    std::map<PictureRef, UiTexture> Pictures;
    std::vector<Ui::PlacedGraphic> Placed;

    void DrawPlaced(FrameStats& stats) {
        glActiveTexture(GL_TEXTURE0);
        Collect(stats);
        if (Atlas.IsFull()) {
            // Clearing makes the texture coordinates already in the batch stale, so everything is
            // collected afresh. This is done once at most, so glyphs that overfill an empty atlas
            // cannot cause an endless loop.
            Atlas.Clear();
            Collect(stats);
        }
        Batch.Draw(stats);
        Placed.clear();
    }

    void Collect(FrameStats& stats) {
        Batch.Clear();
        for (const Ui::PlacedGraphic& placed : Placed) {
            Vec2 visible = Ui::Intersection(placed.Clip, Ui::Project(placed.ToPixels, placed.Area)).Size();
            if (visible.x * visible.y > 0 && PixelsPerUnit(placed) > SmallestScale) Add(placed, visible, stats);
        }
    }

    void Add(const Ui::PlacedGraphic& placed, Vec2 visible, FrameStats& stats) {
        if (const auto* image = dynamic_cast<const Image*>(placed.Source)) {
            // A small plain image uses the atlas, as text does, so the two can share a call. One
            // of 200 by 100 pixels exceeds the limit of 14400 and goes without a texture.
            GLuint plain = visible.x * visible.y > LargeShape ? UiBatch::NoTexture : Atlas.Texture();
            Batch.Begin(placed, image->Source ? TextureOf(image->Source) : plain);
            AddImage(Batch, *image, placed);
        } else if (const auto* text = dynamic_cast<const Text*>(placed.Source)) {
            Batch.Begin(placed, Atlas.Texture());
            AddText(Batch, Atlas, *text, placed);
        } else if (const auto* model = dynamic_cast<const ModelView*>(placed.Source); model && model->Shape) {
            Vec2 pixels = placed.Area.Size() * RenderingScale(PixelsPerUnit(placed));
            Batch.Begin(placed, Studio.Portrait(*model, pixels, stats));
            Batch.AddQuad(placed.Area, model->Paint, {{0, 0}, {1, 1}});
        }
    }

    GLuint TextureOf(const PictureRef& picture) {
        if (auto found = Pictures.find(picture); found != Pictures.end()) return found->second.Id();
        glm::ivec2 size{picture->Width, picture->Height};
        // The multiplied copy dies at the end of this statement, so the texture must have taken
        // its pixels by then. It must also be left bound, since the mipmap calls below act on the
        // bound texture.
        GLuint id = Pictures.try_emplace(picture, size, Premultiplied(picture->Pixels).data()).first->second.Id();
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        return id;
    }
};

UiPainter::UiPainter() : _state(std::make_unique<State>()) {}

UiPainter::~UiPainter() = default;

void UiPainter::DrawWorld(const Camera& camera, FrameStats& stats) {
    Ui::PlaceWorld(camera, Ui::Purpose::Drawing, _state->Placed);
    _state->DrawPlaced(stats);
}

void UiPainter::DrawScreen(FrameStats& stats) {
    Ui::PlaceScreen(Ui::Purpose::Drawing, _state->Placed);
    _state->DrawPlaced(stats);
    _state->Studio.EndFrame();
    // A count of one means that only this map still holds the picture, so nothing can ask for its
    // texture again.
    std::erase_if(_state->Pictures, [](const auto& entry) { return entry.first.use_count() == 1; });
}

}  // namespace tolltown
