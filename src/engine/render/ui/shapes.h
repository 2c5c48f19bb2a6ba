// The triangles of images and texts. Each function continues what the batch has begun.
#pragma once

#include "engine/render/ui/batch.h"
#include "engine/render/ui/glyph_atlas.h"

namespace tolltown {

/// How large one of a graphic's units is on the screen.
float PixelsPerUnit(const Ui::PlacedGraphic& placed);

/// The scale at which to render something that is shown at `pixelsPerUnit`: that of the screen canvases if it is near,
/// and otherwise one of a few steps, so that a tween does not ask for a new size in every frame.
float RenderingScale(float pixelsPerUnit);

void AddImage(UiBatch& batch, const Image& image, const Ui::PlacedGraphic& placed);
void AddText(UiBatch& batch, GlyphAtlas& atlas, const Text& text, const Ui::PlacedGraphic& placed);

}  // namespace tolltown
