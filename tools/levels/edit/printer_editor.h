// The printer editor: a car model with the tools that trace its thread lines, and the lines saved for the printer.
#pragma once

#include "levels/edit/editor_kind.h"
#include "printer/line/thread_path.h"
#include "scenes/printer/printer.h"

namespace tolltown {

/// The scene, at the machine's size:
/// - "Model", the car that the printer prints, which the rays of "DetectPoints" hit; "SurfacePoints" holds the same
///   mesh for the surface-point tool, and "SplinePaths" two guide splines along the sills.
/// - "PrintArea", where baked lines belong: it stands at the bone and the muscle vectors from the model, as the tools
///   that bake a line shift it there. Under "Pieces" each piece of the car holds its lines, loaded from the threads
///   file; each line is drawn as a thin strip, which the mesh reader can read again, and carries the sort helper and
///   the line's own data.
/// A line that a tool bakes inside its own objects, such as a ring of the surface tool or a rib between the spline
/// guides, joins its piece's lines at once, named as the file will number it.
/// Saving writes every line with a path under the pieces, in tree order, into the threads file, in the machine's
/// coordinates (from the print area).
class PrinterEditor : public EditorKind {
public:
    explicit PrinterEditor(const EditorRequest& request);

    std::string Title() const override;
    void BuildScene(Object& scene, EditorCamera& camera) override;
    std::vector<ToolPanel> Panels() override;
    std::filesystem::path Save() override;
    std::string Keeps(const Object& object) const override;
    std::string Snapshot() const override;
    void Restore(const std::string& snapshot) override;
    void AfterEdit() override;
    /// The tools' marker spheres, unbaked rings and the points under lines stay through Ctrl+Z and Ctrl+Y: they are
    /// the tools' scratch, which the threads file does not hold.
    std::string ScratchNote(bool restoring) const override;

    /// The pieces as they would be saved now.
    std::vector<ThreadPiece> Pieces() const;

private:
    EditorRequest _request;
    const PrinterModel* _model = nullptr;
    Ref<Object> _modelObject;
    Ref<Object> _printArea;
    Ref<Object> _pieces;
};

std::unique_ptr<EditorKind> MakePrinterEditor(const EditorRequest& request);

/// The inspector's panels of the printer's tools.
std::vector<ToolPanel> PrinterPanels();

}  // namespace tolltown
