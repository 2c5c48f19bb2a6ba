#pragma once

#include "engine/scene/component.h"

namespace tolltown {

/// The number under which a save knows this object.
class InstanceIDKeeper : public Component {
public:
    int InstanceID = 0;
};

/// Hands out such numbers while content is built.
struct InstanceIdSO {
    int LastId = 0;

    int GetNewID() { return ++LastId; }
};

}  // namespace tolltown
