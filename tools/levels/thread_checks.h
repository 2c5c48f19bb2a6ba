// What a threads file must be for the printer to draw the car that it means: the checks of the printer editor's save
// and of `levels check`.
#pragma once

#include "printer/line/thread_path.h"

namespace tolltown {

/// Throws std::runtime_error, naming the piece and the line, for a line with a point that lies outside the car's bounds
/// by more than a small margin: the printer's head would fly off the car to reach it. Returns a warning for each
/// line with a step through the car: one of half the car's width or more whose middle lies well inside the car's
/// bounds, which prints as a thread across the body, however long the line's other steps are.
std::vector<std::string> CheckThreadLines(const std::vector<ThreadPiece>& pieces);

}  // namespace tolltown
