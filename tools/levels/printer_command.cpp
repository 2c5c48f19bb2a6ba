// levels printer: makes the car printer's thread lines from the saloon's mesh. Lengths are the machine's, ten to one
// of the mesh's.

#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "art/models/palette.h"
#include "art/models/printer_machine.h"
#include "engine/render/mesh_builder.h"
#include "engine/storage/content.h"
#include "levels/subcommands.h"
#include "printer/tools/path_tools.h"
#include "printer/tools/surface_tools.h"

namespace tolltown {
namespace {

using namespace PathTools;
using Lines = std::vector<ThreadPathData>;

// Casts rays at the car's mesh and turns what they meet into named pieces of thread lines.
// CarTracer traces rows over the body, rings on the wheels and ribs under the floor; WriteThreads
// then bakes each line, drops the short ones and writes all pieces to one text file. The rows and
// the floor use a copy of the mesh without wheels, and the wheels use the whole car.
constexpr float ThreadSpacing = 0.6f;
constexpr float RaysPerUnit = 5;
constexpr float Outside = 40;          // Where rays start.
constexpr float BodyHalfWidth = 8.7f;  // Only wheels reach beyond.
constexpr float Left = -1, Right = 1, Rear = -1, Front = 1;

/// `count` points (two or more) at even distances along the line, from its first point to its last.
ThreadPathData EvenlySpaced(const ThreadPathData& line, int count) {
    const float spacing = CalculateTotalLength(line) / static_cast<float>(count - 1);
    ThreadPathData even{line.front()};
    for (int i = 1; i + 1 < count; ++i) even.push_back(FirstStretch(line, spacing * static_cast<float>(i)).back());
    even.push_back(line.back());
    return even;
}

// Drops each triangle that has a corner at or beyond BodyHalfWidth, even if its other corners lie
// within. The vertices all stay, so the kept indices remain valid.
Mesh WithoutWheels(Mesh car) {
    std::vector<std::uint32_t> kept;
    for (auto triangle = car.Indices.begin(); triangle != car.Indices.end(); triangle += 3) {
        const auto isOnBody = [&](std::uint32_t i) { return std::abs(car.Vertices[i].Position.x) < BodyHalfWidth; };
        if (std::all_of(triangle, triangle + 3, isOnBody)) kept.insert(kept.end(), triangle, triangle + 3);
    }
    car.Indices = std::move(kept);
    return car;
}

class CarTracer {
public:
    std::vector<ThreadPiece> Trace() const {
        return {
            {"FrontLeftWheel", Wheel(Left, Front)},
            {"RearLeftWheel", Wheel(Left, Rear)},
            {"FrontRightWheel", Wheel(Right, Front)},
            {"RearRightWheel", Wheel(Right, Rear)},
            {"Floor", Floor()},
            {"Nose", Rows(-AxisZ, {0, 5.4f, 0}, {17, 5.2f})},
            {"FrontLeftSide", Side(Left, Front)},
            {"FrontRightSide", Side(Right, Front)},
            {"RearLeftSide", Side(Left, Rear)},
            {"RearRightSide", Side(Right, Rear)},
            {"Tail", Rows(AxisZ, {0, 5.5f, 0}, {17, 5.4f})},
            {"Bonnet", Rows(-AxisY, {0, 0, 13.4f}, {16, 9.3f})},
            {"Boot", Rows(-AxisY, {0, 0, -14.6f}, {16, 6.3f})},
            {"Windscreen", Rows(-AxisZ, {0, 12.2f, 0}, {16, 5.7f})},
            {"LeftWindows", Rows(AxisX, {0, 12.3f, -1.5f}, {21, 5.7f})},
            {"RightWindows", Rows(-AxisX, {0, 12.3f, -1.5f}, {21, 5.7f})},
            {"RearWindow", Rows(AxisZ, {0, 12.2f, 0}, {16, 5.7f})},
            {"Roof", Rows(-AxisY, {0, 0, -1.6f}, {13, 11.1f})},
        };
    }

private:
    /// Level lines on whatever the body shows through a window of that size, looking along `direction`.
    Lines Rows(Vec3 direction, Vec3 middle, Vec2 window) const {
        // The nose, looking along -Z, has its rays start at z = 40. Its window of 17 by 5.2 gives
        // a Count of 85 and a Reach of 2.6. A vertical direction takes Z as its up axis, because Y
        // would be parallel to it.
        const SurfaceTools::RayRows rays{.Center = middle - direction * Outside,
                                         .Rotation = LookRotation(direction, direction.y == 0 ? AxisY : AxisZ),
                                         .Count = ToInt(window.x * RaysPerUnit),
                                         .Density = RaysPerUnit,
                                         .VectorFactor = 1,
                                         .LineHeightIncrement = ThreadSpacing,
                                         .Reach = window.y / 2,
                                         .GetReverse = false};
        return rays.DetectXAxis(_body);
    }

    Lines Side(float side, float end) const { return Rows(AxisX * -side, {0, 6, end * 9}, {18, 6.3f}); }

    /// Rings from the hub outward, then the tread.
    Lines Wheel(float side, float end) const {
        constexpr int RingPoints = 16;
        constexpr int TreadRings = 3;
        constexpr float Proud = 0.4f;  // So that the body's threads do not show through.
        Lines rings;
        for (float radius : {0.4f, 1.0f, 1.6f, 2.4f, 3.15f}) {
            ThreadPathData& ring = rings.emplace_back();
            for (Vec3 spot : MeshBuilder::Ring({}, radius, RingPoints)) {
                const Vec3 origin{side * Outside, 3.5f + spot.x, end * 11 + spot.z};
                // A ring needs all its points, so a ray that misses the car throws here.
                ring.push_back(SurfaceTools::Raycast(*_car, {origin, AxisX * -side}).value());
            }
            AddVector(ring, AxisX * side * Proud);
            CreateLoop(ring);
        }
        // Each tread ring copies the one before it and moves it towards the car's middle, so the
        // three lie 0.6, 1.2 and 1.8 in from the widest ring.
        for (int i = 0; i < TreadRings; ++i) AddVector(rings.emplace_back(rings.back()), AxisX * -side * ThreadSpacing);
        return rings;
    }

    /// Ribs between the two sills, which are found in the slice that holds the body's lower edge.
    Lines Floor() const {
        constexpr int Ribs = 14;
        constexpr float SillHeight = 2.5f;
        const std::vector<SurfaceTools::PointGroup> slices = SurfaceTools::CreateSlicedGroups(_body, 0.01f);
        const auto sills = std::ranges::min_element(slices, {}, [](const SurfaceTools::PointGroup& slice) {
            return std::abs(slice.Points.front().Position.y - SillHeight);
        });
        const auto sill = [&](float side) {
            ThreadPathData guide;
            for (const auto& marker : sills->Markers) {
                const Vec3 place = marker.Point.Position;
                // The sills are pulled in from the body's edge, by a tenth across and a twentieth
                // along. A marker at x = 0 belongs to neither side.
                if (place.x * side > 0) guide.push_back({place * Vec3(0.9f, 1, 0.95f), AxisY, Models::Paint::Steel});
            }
            // Both sills are sorted from their rearmost point and get the same number of points,
            // so that a rib joins matching places and does not cross the floor aslant.
            const auto rearmost = std::ranges::min_element(guide, {}, [](auto& point) { return point.Position.z; });
            guide = IncreasePointDensity(SortByNearest(guide, rearmost - guide.begin()), Ribs);
            return EvenlySpaced(guide, Ribs);
        };
        return CreatePathsBetween(sill(Left), sill(Right));
    }

    // Members are initialized in the order of their declaration, so _car must stay above _body,
    // which is made from it.
    MeshRef _car = MeshBuilder().Add(*Models::PrinterPattern(), {.Scale = Vec3(Models::PrintScale)}).Build();
    Mesh _body = WithoutWheels(*_car);
};

void Bake(ThreadPathData& line) {
    constexpr float Lean = 0.6f;  // Upward, which keeps a head off the bed.
    for (ThreadPoint& point : line) {
        // A level direction (1, 0, 0) becomes about (0.86, 0.51, 0), while one straight down still
        // points down, as the lean is shorter than 1.
        point.LookDirection = Normalized(point.LookDirection + AxisY * Lean);
        // White is stored as no trim at all.
        if (point.Trim == Models::Paint::White) point.Trim.reset();
    }
    ChangeLastElement(line);
    DeleteDuplication(line);
    DeleteStraightPoints(line);
}

void WriteThreads(const std::filesystem::path& file) {
    std::vector<ThreadPiece> pieces = CarTracer().Trace();
    // Tracing ends before the file is opened, so a failed trace leaves an earlier file as it was.
    for (ThreadPiece& piece : pieces) {
        std::ranges::for_each(piece.Lines, Bake);
        DeleteSmallLength(piece.Lines, ThreadSpacing);
        fmt::print("{:<16}{:>3} lines\n", piece.Name, piece.Lines.size());
    }
    // The flush brings write errors out while the stream can still be tested; its destructor would
    // swallow them.
    if (!(std::ofstream(file) << ThreadPiecesToText(pieces) << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

void AddPrinterCommand(CLI::App& levels) {
    CLI::App& command = *levels.add_subcommand("printer", "Makes the car printer's thread lines from the car's mesh");
    // The path is set before the option is added, because capture_default_str shows the value held
    // at that moment.
    const auto file = std::make_shared<std::string>((Content::Folder() / ThreadsFile).string());
    command.add_option("--out", *file, "The file to write")->capture_default_str();
    command.callback([file] { WriteThreads(*file); });
}

}  // namespace tolltown
