/*
 * Records the shape of splines in two lists and rebuilds the splines from them at start.
 * Cross-sections are stored as kinds from the catalogue, not as points. Stripping empties the
 * profiles but keeps the channels, so the saved kinds still match them by index. Saving has to
 * come before stripping, or the stripped state would be what is saved.
 */
#include "traffic/roads/save_load_splines.h"

#include "engine/physics/collider.h"

namespace tolltown {
namespace {

void Strip(SplineMesh& surface) {
    std::vector<SplineChannel> channels = surface.Channels();
    for (SplineChannel& channel : channels) channel.Profile.clear();
    surface.SetChannels(std::move(channels));
}

void DropCollider(const Spline& spline) {
    if (auto* collider = spline.Owner().Get<MeshCollider>()) collider->Destroy();
}

}  // namespace

void SaveLoadSplines::SaveSplineAndPoints(Object& root) {
    _points.clear();
    _meshes.clear();
    for (Spline* spline : root.GetAllInChildren<Spline>()) {
        const auto* collider = spline->Owner().Get<MeshCollider>();
        // Stripping destroys the collider, so this flag is what tells the loader to build a new
        // one. A disabled collider counts as none.
        _points.push_back({spline, collider && collider->Enabled()});
        for (int i = 0; i < spline->PointCount(); ++i) _points.back().Points.push_back(spline->PointPosition(i));
    }
}

void SaveLoadSplines::SaveSplineMeshes(Object& root) {
    for (SplineMesh* surface : root.GetAllInChildren<SplineMesh>()) {
        _meshes.push_back({surface});
        for (const SplineChannel& channel : surface->Channels())
            _meshes.back().Kinds.push_back(GetSplineChannelMeshes(channel.Profile));
    }
}

void SaveLoadSplines::SetSplinesToOnePoint() {
    for (Spline* spline : Owner().GetAllInChildren<Spline>()) {
        DropCollider(*spline);
        spline->SetPointPositions({Vec3()});
    }
}

void SaveLoadSplines::SetSplineMeshesToNull() {
    for (const SplineChannelsAndMeshes& saved : _meshes) {
        if (saved.Surface) Strip(*saved.Surface);
    }
}

void SaveLoadSplines::Start() {
    // Cross-sections go first, because the colliders built in the second step are swept from them.
    LoadSplineChannelsAndMeshesList();
    LoadSplineAndPoints();
}

void SaveLoadSplines::LoadSplineChannelsAndMeshesList() {
    for (const auto& [surface, kinds] : _meshes) {
        if (!surface) continue;
        std::vector<SplineChannel> channels = surface->Channels();
        // The surface may not have gained channels since it was saved, as at() throws for one
        // without a saved kind.
        for (std::size_t i = 0; i < channels.size(); ++i) channels[i].Profile = GetSplineMeshes(kinds.at(i));
        surface->SetChannels(std::move(channels));
    }
}

void SaveLoadSplines::LoadSplineAndPoints() {
    for (const auto& [spline, hadCollider, points] : _points) {
        if (!spline) continue;
        // Without this, a spline that was never stripped would end up with two colliders.
        DropCollider(*spline);
        spline->SetPointPositions(points);
        const auto* surface = spline->Owner().Get<SplineMesh>();
        if (!hadCollider || !surface) continue;
        spline->Owner().Add<MeshCollider>().Shape =
            std::make_shared<Mesh>(SweepAlong(spline->LocalCurve(), surface->Channels()));
    }
}

const SaveLoadSplines::Profile& SaveLoadSplines::GetSplineMeshes(SplineChannelMeshes kind) const {
    // The catalogue must hold at least one entry, since the fallback reads the first.
    const auto found = std::ranges::find(MeshAndEnums, kind, &MeshAndEnum::SplineChannelMesh);
    return found == MeshAndEnums.end() ? MeshAndEnums.at(0).Mesh : found->Mesh;
}

SplineChannelMeshes SaveLoadSplines::GetSplineChannelMeshes(const Profile& mesh) const {
    // A profile matches only with equal points in the same order; among equal entries the first
    // one counts.
    const auto found = std::ranges::find(MeshAndEnums, mesh, &MeshAndEnum::Mesh);
    return found == MeshAndEnums.end() ? SplineChannelMeshes::Road0 : found->SplineChannelMesh;
}

void DestroyDrawableChildren(Object& root) {
    for (SplineMesh* surface : root.GetAllInChildren<SplineMesh>()) Strip(*surface);
}

}  // namespace tolltown
