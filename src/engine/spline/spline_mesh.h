#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/spline/spline.h"

namespace tolltown {

/// One strip of a mesh along a curve: a cross-section, and the stretch of the curve that it covers.
struct SplineChannel {
    std::vector<Vec2> Profile;  ///< x to the right and y up, from left to right over the top.
    Color Paint;
    bool Closed = false;   ///< The profile is a ring.
    float DashLength = 0;  ///< With a gap, the strip is broken into dashes.
    float GapLength = 0;
    double ClipFrom = 0;
    double ClipTo = 1;

    static SplineChannel Ribbon(float left, float right, float height, Color paint);
    static SplineChannel Tube(float diameter, int sides, Color paint);
};

/// The mesh of `channels` along `curve`.
Mesh SweepAlong(const Curve& curve, const std::vector<SplineChannel>& channels);

/// Keeps the MeshRenderer on its object showing its channels along a spline. It rebuilds at most once a frame, and
/// only after the spline or a clip has changed.
class SplineMesh : public Component {
public:
    Ref<Spline> Path;  ///< The spline on the same object when none.

    const std::vector<SplineChannel>& Channels() const;
    void SetChannels(std::vector<SplineChannel> channels);
    void SetClip(double from, double to);  ///< Of every channel.
    void SetChannelClip(int channel, double from, double to);
    void RebuildNow();

    void OnEnable() override;
    void LateUpdate() override;

private:
    std::vector<SplineChannel> _channels;
    bool _changed = true;
    int _builtVersion = 0;
};

}  // namespace tolltown
