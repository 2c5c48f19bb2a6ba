#pragma once

#include <functional>
#include <map>

#include "art/models/palette.h"
#include "engine/render/mesh_builder.h"

namespace tolltown::Models {

/// A MeshBuilder with the parts that toy models are made of. Parts stand on `base`, the middle of their underside.
///
/// A model is drawn twice, in full and simplified; the second time Fine() is false and parts that are mere detail
/// leave themselves out.
class ToyBuilder : public MeshBuilder {
public:
    static constexpr float Skin = 0.03f;  ///< How far a marking lies off its surface.

    /// The mesh that `draw` makes, with its simplified form and without undersides.
    static MeshRef Model(const std::function<void(ToyBuilder&)>& draw);

    bool Fine() const { return _fine; }

    /// Adds another model, in the form that is being drawn.
    void Put(const MeshRef& model, Vec3 at, float yaw = 0, float scale = 1);

    /// Adds `parts`, and their mirror image across x = 0.
    void BothSides(const std::function<void()>& parts);

    void Block(Vec3 base, Vec3 size, Color color) { Block(base, size, color, color); }
    void Block(Vec3 base, Vec3 size, Color walls, Color top);
    void Detail(Vec3 base, Vec3 size, Color color);  ///< A block that the simplified form lacks.
    void Tile(Vec3 center, Vec2 size, Color color);  ///< A level rectangle.

    /// An upright rectangle that looks along `facing`, a level axis.
    void Pane(Vec3 center, Vec2 size, Vec3 facing, Color color);

    /// A grid of panes on each wall of a block; one column gives bands. Simplified, they are always bands.
    void Windows(Vec3 base, Vec3 size, int floors, glm::ivec2 columns, Color color = Paint::Glass);

    /// A block whose flat roof is sunk behind a rim.
    void Storeys(Vec3 base, Vec3 size, Color walls, Color roof);

    /// A pitched roof with its ridge along x, over walls of `size`; its y is the roof's height.
    void GableRoof(Vec3 base, Vec3 size, Color roof, Color gable);
    void HipRoof(Vec3 base, Vec3 size, Color roof);

    /// A striped cloth that slopes down toward -z from the middle of its top edge.
    void Awning(Vec3 top, Vec2 size, Color color);

    /// A solid turned about the upright axis, from (radius, height) points that go upward.
    void Turned(Vec3 base, std::initializer_list<Vec2> profile, Color color, int sides);

    /// A faceted lump, for crowns and rocks.
    void Blob(Vec3 base, float radius, float height, Color color, int sides = 6);

private:
    bool _fine = true;
};

/// The model that `draw` makes for `key`, built on first use. Each place that calls this has a cache of its own.
template <class Key, class Draw>
MeshRef Cached(const Key& key, Draw draw) {
    static std::map<Key, MeshRef> models;
    MeshRef& model = models[key];
    if (!model) model = ToyBuilder::Model(draw);
    return model;
}

template <class Draw>
MeshRef Cached(Draw draw) {
    static const MeshRef model = ToyBuilder::Model(draw);
    return model;
}

}  // namespace tolltown::Models
