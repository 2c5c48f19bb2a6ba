#include "levels/thread_checks.h"

#include "art/models/printer_machine.h"
#include "engine/core/text.h"

namespace tolltown {
namespace {

constexpr float OutsideMargin = 1;     // In the file's units, where the car is about 19 wide.
constexpr float CrossingShare = 0.5f;  // Of the car's extent along an axis: a step that covers this along two goes
                                       // through the body, where a span over a bonnet or a roof covers one.
constexpr float InsideDepth = 1;       // How far within the car's bounds, on every axis, a crossing's middle lies.

Bounds CarBounds() {
    const Bounds model = Models::PrinterPattern()->Extent;
    return {model.Min * Models::PrintScale, model.Max * Models::PrintScale};
}

}  // namespace

std::vector<std::string> CheckThreadLines(const std::vector<ThreadPiece>& pieces) {
    const Bounds car = CarBounds();
    const auto depthInside = [&](Vec3 point) {
        const Vec3 depth = glm::min(point - car.Min, car.Max - point);
        return std::min({depth.x, depth.y, depth.z});
    };
    std::vector<std::string> warnings;
    for (const ThreadPiece& piece : pieces) {
        for (std::size_t line = 0; line < piece.Lines.size(); ++line) {
            const ThreadPathData& path = piece.Lines[line];
            for (std::size_t i = 0; i < path.size(); ++i) {
                if (depthInside(path[i].Position) < -OutsideMargin) {
                    const Vec3 at = path[i].Position;
                    throw std::runtime_error(fmt::format(
                        "{} line {}: point {} at ({}, {}, {}) lies outside the car, which spans x {} to {}, y {} to "
                        "{}, z {} to {}",
                        piece.Name, line, i, FormatTrimmed(at.x, 1), FormatTrimmed(at.y, 1), FormatTrimmed(at.z, 1),
                        FormatTrimmed(car.Min.x, 1), FormatTrimmed(car.Max.x, 1), FormatTrimmed(car.Min.y, 1),
                        FormatTrimmed(car.Max.y, 1), FormatTrimmed(car.Min.z, 1), FormatTrimmed(car.Max.z, 1)));
                }
            }
            for (std::size_t i = 1; i < path.size(); ++i) {
                const Vec3 from = path[i - 1].Position, to = path[i].Position;
                // A thread lies on the body: a straight span over a bonnet, a roof or a side runs along one of the
                // car's axes, while a step that cuts through the body covers much of it along two at once.
                const Vec3 covered = glm::abs(to - from) / car.Size();
                const int across =
                    (covered.x >= CrossingShare) + (covered.y >= CrossingShare) + (covered.z >= CrossingShare);
                if (across >= 2 && depthInside((from + to) / 2.0f) > InsideDepth) {
                    warnings.push_back(fmt::format(
                        "{} line {}: a jump of {} through the car from point {} at ({}, {}, {}) to point {} at ({}, "
                        "{}, {}), across a car {} wide and {} long",
                        piece.Name, line, FormatTrimmed(glm::distance(from, to), 1), i - 1, FormatTrimmed(from.x, 1),
                        FormatTrimmed(from.y, 1), FormatTrimmed(from.z, 1), i, FormatTrimmed(to.x, 1),
                        FormatTrimmed(to.y, 1), FormatTrimmed(to.z, 1), FormatTrimmed(car.Size().x, 1),
                        FormatTrimmed(car.Size().z, 1)));
                    break;
                }
            }
        }
    }
    return warnings;
}

}  // namespace tolltown
