#include "levels/edit/printer_editor.h"

#include <fstream>

#include <fmt/ranges.h>

#include "art/models/printer_machine.h"
#include "challenges/authoring/selection_base_helper.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"
#include "engine/storage/content.h"
#include "levels/challenges/level_writer.h"
#include "levels/edit/selection.h"
#include "levels/thread_checks.h"
#include "printer/tools/detect_points.h"
#include "printer/tools/dress_sort_helper.h"
#include "printer/tools/path_tools.h"
#include "printer/tools/printer_thread_data.h"
#include "printer/tools/spline_path_creator.h"
#include "printer/tools/surface_points_generator.h"

namespace tolltown {
namespace {

constexpr int TracedLayer = 20;      // The model alone, so that the rays see nothing else.
constexpr float StripWidth = 0.35f;  // Of a drawn line, in the machine's units.
constexpr float MarkSize = 0.3f;     // Of the marks on a selected sort helper's points.
constexpr float SilhouetteAlpha = 0.25f;
constexpr Vec3 PrintAreaOffset =
    PrinterThreadData::BONE_AREA_ADDITION_VECTOR + PrinterThreadData::MUSCLE_ADDITION_VECTOR;
constexpr Vec3 NoseTool{0, 5.4f, 40};  // In front of the bonnet; its rays go back through the car and out again.
constexpr float NoseWidth = 18;
constexpr float PrintAreaViewDistance = 75;

const PrinterModel& FindModel(const std::string& asset) {
    const std::vector<PrinterModel>& models = PrinterModels();
    if (const std::optional<int> index = ParseInt(asset); index && *index >= 0 && *index < std::ssize(models)) {
        return models[*index];
    }
    const auto named = std::ranges::find(models, asset, &PrinterModel::Name);
    if (named != models.end()) return *named;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < models.size(); ++i) names.push_back(fmt::format("{} {}", i, models[i].Name));
    throw std::runtime_error(fmt::format("no printer model \"{}\"; choose from {}", asset, fmt::join(names, ", ")));
}

/// A flat strip along the path, facing where the path looks: one quad for each stretch, which the mesh reader reads
/// back as one point in its middle, looking the way that the path looked there. In the space of the line's object,
/// which the path is not.
MeshRef Strip(const ThreadPathData& path, const Object& line) {
    Mesh strip;
    const Quat turn = glm::inverse(line.Rotation());
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 a = line.ToLocal(path[i].Position), b = line.ToLocal(path[i + 1].Position);
        const Vec3 lookA = turn * path[i].LookDirection, lookB = turn * path[i + 1].LookDirection;
        const Vec3 across = glm::cross(Normalized(lookA + lookB), b - a);
        if (glm::length(across) < 1e-6f) continue;
        const Vec3 half = Normalized(across) * (StripWidth / 2);
        const auto first = static_cast<std::uint32_t>(strip.Vertices.size());
        for (auto [place, look] :
             {std::pair{a - half, lookA}, {b - half, lookB}, {b + half, lookB}, {a + half, lookA}}) {
            strip.Vertices.push_back({place, look, ToRgba(Colors::White)});
            strip.Extent.Include(place);
        }
        strip.Indices.insert(strip.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return std::make_shared<const Mesh>(std::move(strip));
}

/// Draws every line of the scene from its path whenever the path changes, and marks the points of a selected line.
class ThreadLineStrips : public Component {
public:
    Ref<Object> Scene;
    Ref<Object> Marks;
    Color Body;

    void Update() override {
        Scene->Walk([&](Object& object) {
            if (auto* line = object.Get<PrinterThreadData>()) Redraw(*line);
        });
        MarkSelected();
    }

private:
    void Redraw(PrinterThreadData& line) {
        const std::size_t signature = Signature(line);
        auto [place, isNew] = _drawn.try_emplace(line.Owner().Id(), 0);
        if (!isNew && place->second == signature) return;
        place->second = signature;
        auto* renderer = line.Owner().Get<MeshRenderer>();
        if (!renderer) {
            renderer = &line.Owner().Add<MeshRenderer>();
            if (auto* sort = line.Owner().Get<DressSortHelper>()) sort->OnValidate();
        }
        if (line.path.size() >= 2) renderer->Shape = Strip(line.path, line.Owner());
        renderer->Look.Paint = line.color == Colors::White ? Body : line.color;
    }

    static std::size_t Signature(const PrinterThreadData& line) {
        // The strip is drawn in the line's own space, which changes when a tool's line joins its piece.
        const Vec3 place = line.Owner().Position(), size = line.Owner().LocalScale();
        std::size_t signature = std::hash<float>()(place.x + place.y * 7 + place.z * 13 + size.x * 17);
        signature = signature * 31 + line.path.size();
        for (const ThreadPoint& point : line.path) {
            signature =
                signature * 31 + std::hash<float>()(point.Position.x + point.Position.y * 7 + point.Position.z * 13);
        }
        return signature * 31 + std::hash<float>()(line.color.R + line.color.G * 3 + line.color.B * 5);
    }

    void MarkSelected() {
        const Ref<Object> selected = Selection::Instance ? Selection::Instance->Selected() : Ref<Object>();
        const int count = selected && selected->Get<DressSortHelper>() ? selected->ChildCount() : 0;
        while (Marks->ChildCount() > count) Marks->Child(Marks->ChildCount() - 1).DestroyAtOnce();
        while (Marks->ChildCount() < count) CreateMarkerSphere(*Marks, "Mark", DressSortHelper::MarkColor);
        for (int i = 0; i < count; ++i) {
            Marks->Child(i).SetPosition(selected->Child(i).Position()).SetLocalScale(MarkSize);
        }
    }

    std::unordered_map<int, std::size_t> _drawn;  // The signature of each line's path as last drawn, by object id.
};

Object& AddLine(Object& piece, const std::string& name, const ThreadPathData& path) {
    Object& object = piece.AddChild(name);
    object.Add<SelectionBaseHelper>();
    auto& line = object.Add<PrinterThreadData>();
    line.path = path;
    const auto trim = path.empty() ? std::nullopt : path.front().Trim;
    if (trim && std::ranges::all_of(path, [&](const ThreadPoint& point) { return point.Trim == trim; })) {
        line.color = *trim;
    }
    auto& sort = object.Add<DressSortHelper>();
    sort.isInLoop = path.size() > 2 && glm::distance(path.front().Position, path.back().Position) < StripWidth;
    return object;
}

void AddNoseTool(Object& piece, Object& model) {
    Object& object = piece.AddChild("DetectPoints");
    object.Add<SelectionBaseHelper>();
    object.SetPosition(model.ToWorld(NoseTool / Models::PrintScale)).SetRotation(LookRotation(-AxisZ));
    auto& tool = object.Add<DetectPoints>();
    tool._layer = MaskOf(TracedLayer);
    tool._printedObject = model;
    tool._baseColor = Colors::White;  // The model's own colour.
    tool.density = static_cast<float>(tool.count) / NoseWidth;
    tool.lineHeightIncrement = 0.5f;
    tool.sphereScale = MarkSize;
}

/// The floor's tools stand in the print area, over the pale copy of the car, so that the lines that they make are
/// where the printer draws them, as the ray tool's are once baked.
void AddFloorTools(Object& piece, const Object& area) {
    // Guides along the two sills, from the rear to the front, for the ribs between them.
    Object& paths = piece.AddChild("SplinePaths");
    paths.Add<SelectionBaseHelper>();
    auto& creator = paths.Add<SplinePathCreator>();
    const auto guide = [&](const char* name, float side) -> Spline& {
        auto& spline = paths.AddChild(name).Add<Spline>();
        spline.SetCurve({SplineKind::Linear, {Vec3{side * 7.5f, 2.5f, -13}, Vec3{side * 7.5f, 2.5f, 13}}});
        return spline;
    };
    creator._left = guide("Left", -1);
    creator._right = guide("Right", 1);
    paths.SetPosition(area.Position());

    Object& surface = piece.AddChild("SurfacePoints");
    surface.Add<SelectionBaseHelper>();
    surface.SetPosition(area.Position()).SetLocalScale(Models::PrintScale);
    auto& shown = surface.Add<MeshRenderer>(Models::PrinterPattern());
    shown.Look.Paint = Colors::Clear;  // The silhouette shows it already; this copy is what the tool reads.
    shown.Look.CastsShadow = false;
    auto& generator = surface.Add<SurfacePointsGenerator>();
    generator.sphereScale = MarkSize / Models::PrintScale;
}

}  // namespace

PrinterEditor::PrinterEditor(const EditorRequest& request) : _request(request), _model(&FindModel(request.Asset)) {}

std::string PrinterEditor::Title() const {
    return "打印机 · " + _model->Name;
}

void PrinterEditor::BuildScene(Object& scene, EditorCamera& camera) {
    const Content file = Content::FromText(ReadTextFile(_request.Assets / ThreadsFile), ThreadsFile);
    const std::vector<ThreadPiece> pieces = ReadThreadPieces(file);
    const Color body = Models::VehicleColor(_model->Look);

    Object& model = scene.AddChild("Model");
    _modelObject = model;
    model.Add<SelectionBaseHelper>();
    model.SetLocalScale(Models::PrintScale).SetLayerOfTree(TracedLayer);
    model.Add<MeshRenderer>(Models::PrinterPattern()).Look.Paint = body;
    model.Add<MeshCollider>().Shape = Models::PrinterPattern();

    Object& area = scene.AddChild("PrintArea", PrintAreaOffset);
    _printArea = area;
    Object& ghost = area.AddChild("Silhouette");
    ghost.SetLocalScale(Models::PrintScale);
    ghost.Add<MeshRenderer>(Models::PrinterSilhouette()).Look.Paint = body.Lighter(0.6f).WithAlpha(SilhouetteAlpha);

    Object& holder = area.AddChild("Pieces");
    _pieces = holder;
    for (const ThreadPiece& piece : pieces) {
        Object& pieceObject = holder.AddChild(piece.Name);
        for (std::size_t i = 0; i < piece.Lines.size(); ++i) {
            ThreadPathData path = piece.Lines[i];
            PathTools::AddVector(path, area.Position());
            AddLine(pieceObject, fmt::format("Line_{}", i), path);
        }
        if (piece.Name == "Nose") AddNoseTool(pieceObject, model);
        if (piece.Name == "Floor") AddFloorTools(pieceObject, area);
    }

    auto& strips = scene.Add<ThreadLineStrips>();
    strips.Scene = scene;
    strips.Marks = scene.Parent()->AddChild("SelectionMarks");
    strips.Body = body;

    // The lines, close enough to tell them apart; the model stands a drag to the right.
    camera.Frame(area.Position() + AxisY * Models::PrintScale * 0.5f, PrintAreaViewDistance, 55, 30);
}

std::vector<ThreadPiece> PrinterEditor::Pieces() const {
    std::vector<ThreadPiece> pieces;
    const Vec3 origin = _printArea->Position();
    for (Object& pieceObject : _pieces->Children()) {
        ThreadPiece& piece = pieces.emplace_back(ThreadPiece{.Name = pieceObject.Name});
        pieceObject.Walk([&](Object& object) {
            const auto* line = object.Get<PrinterThreadData>();
            if (!line || line->path.size() < 2) return;
            ThreadPathData path = line->path;
            for (ThreadPoint& point : path) {
                point.Position -= origin;
                if (!point.Trim && line->color != Colors::White) point.Trim = line->color;
            }
            piece.Lines.push_back(std::move(path));
        });
    }
    return pieces;
}

std::string PrinterEditor::Snapshot() const {
    return ThreadPiecesToText(Pieces());
}

void PrinterEditor::Restore(const std::string& snapshot) {
    const std::vector<ThreadPiece> pieces = ReadThreadPieces(Content::FromText(snapshot, ThreadsFile));
    for (Object& pieceObject : _pieces->Children()) {
        std::vector<Object*> lines;  // Those that the file holds; the tools and their unbaked points stay.
        pieceObject.Walk([&](Object& object) {
            if (const auto* line = object.Get<PrinterThreadData>(); line && line->path.size() >= 2)
                lines.push_back(&object);
        });
        for (Object* line : lines) line->DestroyAtOnce();
        const auto piece = std::ranges::find(pieces, pieceObject.Name, &ThreadPiece::Name);
        if (piece == pieces.end()) continue;
        for (std::size_t i = 0; i < piece->Lines.size(); ++i) {
            ThreadPathData path = piece->Lines[i];
            PathTools::AddVector(path, _printArea->Position());
            AddLine(pieceObject, fmt::format("Line_{}", i), path);
        }
    }
}

void PrinterEditor::AfterEdit() {
    for (Object& piece : _pieces->Children()) {
        int lines = 0;
        std::vector<Object*> baked;  // In the tools' objects, in the order in which the file will hold them.
        piece.Walk([&](Object& object) {
            const auto* line = object.Get<PrinterThreadData>();
            if (!line || line->path.size() < 2) return;
            ++lines;
            if (object.Parent() != &piece) baked.push_back(&object);
        });
        if (baked.empty()) continue;
        const int first = lines - static_cast<int>(baked.size());
        for (std::size_t i = 0; i < baked.size(); ++i) {
            Object* holder = baked[i]->Parent();
            baked[i]->Name = fmt::format("Line_{}", first + static_cast<int>(i));
            // As a line read from the file stands, so that its strip has the width of the others.
            baked[i]->SetParent(piece, false);
            baked[i]->SetLocalPosition({}).SetLocalRotation(NoRotation).SetLocalScale(1);
            // A holder that a tool made for its lines alone, such as the spline tool's, goes with the last of them.
            if (holder->Parent() != &piece && holder->ChildCount() == 0) holder->DestroyAtOnce();
        }
        const std::string names =
            baked.size() == 1 ? baked[0]->Name : fmt::format("{} to {}", baked.front()->Name, baked.back()->Name);
        Log::Info("{}, which {} {} as {}", Log::LastLine(), baked.size() == 1 ? "joins" : "join", piece.Path(), names);
    }
}

std::string PrinterEditor::ScratchNote(bool /*restoring*/) const {
    std::vector<std::string> scratch;
    _pieces->Walk([&](Object& object) {
        if (object.ChildCount() == 0) return;
        if (object.Get<DetectPoints>()) {
            int spheres = 0;
            for (const Object& row : object.Children()) spheres += row.ChildCount();
            scratch.push_back(
                fmt::format("{} marker spheres in {} rows under {}", spheres, object.ChildCount(), object.Path()));
        } else if (object.Get<SurfacePointsGenerator>()) {
            scratch.push_back(fmt::format("{} unbaked rings under {}", object.ChildCount(), object.Path()));
        } else if (const auto* line = object.Get<PrinterThreadData>(); line && line->path.size() >= 2) {
            scratch.push_back(fmt::format("{} points under {}", object.ChildCount(), object.Path()));
        }
    });
    if (scratch.empty()) return {};
    return fmt::format("the tools' scratch stays as it is, which {} does not hold: {}", ThreadsFile,
                       fmt::join(scratch, ", "));
}

std::filesystem::path PrinterEditor::Save() {
    const std::vector<ThreadPiece> pieces = Pieces();
    for (const ThreadPiece& piece : pieces) {
        if (piece.Lines.empty()) throw std::runtime_error(fmt::format("{} has no line with a path left", piece.Name));
    }
    const std::vector<std::string> warnings = CheckThreadLines(pieces);
    const std::string text = ThreadPiecesToText(pieces);
    ReadThreadPieces(Content::FromText(text, ThreadsFile));  // As the printer will read it.
    const std::filesystem::path file = _request.Assets / ThreadsFile;
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
    Log::Info("{} kaydedildi", ThreadsFile);
    // Saved, since the line may be meant; the status line keeps the warning in sight.
    for (const std::string& warning : warnings) Log::Warning("{}", warning);
    return file;
}

std::string PrinterEditor::Keeps(const Object& object) const {
    if (&object == _modelObject.Get() || &object == _printArea.Get() || object.Parent() == _printArea.Get())
        return "the model and the print area stay";
    if (object.Parent() == _pieces.Get())
        return "every piece stays, for the printer prints all of them; delete its lines";
    return {};
}

std::unique_ptr<EditorKind> MakePrinterEditor(const EditorRequest& request) {
    return std::make_unique<PrinterEditor>(request);
}

}  // namespace tolltown
