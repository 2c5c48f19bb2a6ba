// The shape of threads and wires. It has one ring per point, which is cheap enough to make anew in every frame.
#pragma once

#include "engine/render/mesh.h"
#include "printer/line/thread_path.h"

namespace tolltown {

/// For points without a colour of their own. The crest is the side that their look direction points to.
struct TubePaint {
    Color Crest;
    Color Flank;
};

/// A round tube with pointed ends, along a path of at least two points.
void AddTube(Mesh& mesh, const ThreadPathData& path, float radius, TubePaint paint);

}  // namespace tolltown
