#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace tolltown {

/// A feature switch. It holds its authored values until start-up initialises it, a quarter of a second into the scene.
class ABTest : public Component {
public:
    std::string TestString;

    virtual void Initialize() {}
};

/// The scene's switches, in the order in which they are initialised.
class ABSystemManager : public Manager<ABSystemManager> {
public:
    std::vector<Ref<ABTest>> ABTests;

    void InitializeABTests() {
        for (ABTest* test : ABTests) Log::Guarded(test, [&] { test->Initialize(); });
    }
};

}  // namespace tolltown
