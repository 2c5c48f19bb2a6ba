// What the boards of both modes have in common.
#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace tolltown {

/// The side of an object on which something lies.
enum class CrashSide { Forward, Backward, Right, Left };

/// Front and back each take a quarter turn. A point on the object itself counts as in front.
CrashSide FindDirectionOfTwoVectors(const Object& object, Vec3 point);

/// The angles by which a body rocks when it is struck on that side.
Vec3 RockingFrom(CrashSide side, float degrees);

/// The car under a pointer that is not over the UI, or none.
Object* CarUnderPointer(const Camera& camera);

/// Grows a bubble of words over the board, keeps it a moment and shrinks it away again; one that is up stays.
void PopBubble(Object& bubble);

/// Takes a level's root out of the game at once, with every tween, routine and delay that belongs to it.
void DiscardBoard(Object* root);

}  // namespace tolltown
