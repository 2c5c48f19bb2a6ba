#include "levels/thread_checks.h"

#include "art/models/printer_machine.h"
#include "engine/core/text.h"

namespace tolltown {
namespace {

constexpr float OutsideMargin = 1;  // In the file's units, where the car is about 19 wide.
constexpr float JumpShare = 10;     // Of the line's usual step.
constexpr float InsideDepth = 1;    // How far within the car's bounds, on every axis, a jump's middle lies.

Bounds CarBounds() {
    const Bounds model = Models::PrinterPattern()->Extent;
    return {model.Min * Models::PrintScale, model.Max * Models::PrintScale};
}

float Median(std::vector<float> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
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
            std::vector<float> steps;
            for (std::size_t i = 1; i < path.size(); ++i) {
                if (const float step = glm::distance(path[i - 1].Position, path[i].Position); step > 1e-4f)
                    steps.push_back(step);
            }
            if (steps.empty()) continue;
            const float usual = Median(steps);
            for (std::size_t i = 1; i < path.size(); ++i) {
                const Vec3 from = path[i - 1].Position, to = path[i].Position;
                const float step = glm::distance(from, to);
                // Straight spans across a bonnet or a roof are meant; a jump across the whole car is not.
                if (step > usual * JumpShare && step > car.Size().x && depthInside((from + to) / 2.0f) > InsideDepth) {
                    warnings.push_back(fmt::format(
                        "{} line {}: a jump of {} through the car from point {} to {}, {} "
                        "times the line's usual step",
                        piece.Name, line, FormatTrimmed(step, 1), i - 1, i, FormatTrimmed(step / usual, 0)));
                    break;
                }
            }
        }
    }
    return warnings;
}

}  // namespace tolltown
