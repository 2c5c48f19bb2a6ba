#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace tolltown {

/// How a mesh is painted. Each object has its own copy.
struct Material {
    Color Paint;                    ///< Multiplies the vertex colours. An alpha below 1 makes the object transparent.
    Color Glow = Colors::Clear;     ///< Mixed over the lit colour, by its alpha.
    float CutOffHeight = Infinity;  ///< Nothing above this world height is drawn.
    bool Lit = true;
    bool CastsShadow = true;
    bool OnTop = false;  ///< Drawn last, through whatever is in front.
};

/// Shows a mesh at its object's place.
class MeshRenderer : public Listed<MeshRenderer>, public Tintable {
public:
    explicit MeshRenderer(MeshRef shape = nullptr, Material look = {}) : Shape(std::move(shape)), Look(look) {}

    MeshRef Shape;
    Material Look;

    Bounds WorldBounds() const { return Shape ? Shape->Extent.Transformed(Owner().Matrix()) : Bounds{}; }
    Color Tint() const override { return Look.Paint; }
    void SetTint(Color color) override { Look.Paint = color; }
};

}  // namespace tolltown
