// The threads that have been laid, as meshes.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "printer/line/thread_path.h"

namespace tolltown {

/// The colours of the threads of one model. The shadow colours are those of a thread's flanks, and of its cooling glow.
struct ThreadColors {
    Color Printing;
    Color PrintingShadow;
    Color Finished;
    Color FinishedShadow;
};

/// One layer of one line: a tube that glows while it is being laid.
class PrinterSplineHandler : public Component {
public:
    /// `path` must outlive this.
    PrinterSplineHandler(const ThreadPathData& path, float width) : _path(&path), _width(width) {}

    const ThreadPathData& Path() const { return *_path; }
    float Width() const { return _width; }

    /// Shows the line from its start up to `distance`. It glows as long as that is short of its end.
    void ShowUpTo(float distance);
    void TurnNormalColor();
    void Remove();

private:
    const ThreadPathData* _path;
    float _width;
};

/// The parent of all printed lines. Now and then it folds those that no head is working on into one mesh.
class MeshCombine : public Manager<MeshCombine> {
public:
    ThreadColors Palette;

    /// A line of which nothing shows yet.
    PrinterSplineHandler& AddLine(const ThreadPathData& path, float width);
    void Combine();

    /// Fades all lines out, to make way for the solid car.
    void DisappearThread();
    void OnReset();

    void Start() override;
};

}  // namespace tolltown
