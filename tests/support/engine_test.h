#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/platform/app.h"
#include "engine/scene/scene.h"
#include "engine/storage/temporary_folder.h"

namespace tolltown {

/// A running app with an empty scene, an empty save, a fixed seed and a fixed clock, and an SDK that has not been
/// initialised, whatever the tests before it in the process did. The test fails when the app logs more or fewer errors
/// than ExpectedErrors.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Quits, and starts again on the same save with `scene`. Statics keep their values.
    void Launch(const Template& scene = [](Object&) {});

    /// Builds an object at the top of the scene and lets it come alive.
    Object& Spawn(const Template& build) { return Scene::Root().Spawn("Test", build); }

    void Step(int frames = 1);
    void Run(float seconds);
    void Press(Vec2 pixel);  ///< These three take a frame each.
    void MovePointer(Vec2 pixel);
    void Release();
    void Tap(Vec2 pixel);
    std::string LogText() const;

    /// No file may grow while `full` is set.
    static void SetDiskFull(bool full);

    TemporaryFolder Folder;
    LaunchOptions Options;
    std::optional<App> Running;
    int ExpectedErrors = 0;

private:
    void Quit();

    int _errors = 0;
};

}  // namespace tolltown
