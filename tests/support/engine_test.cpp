/*
 * Starts, steps and stops the app for each test, adding up the errors of every launch until the
 * destructor compares them with the expected number. Input is posted first and then taken in by a
 * step.
 */
#include "support/engine_test.h"

#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "engine/net/web_request.h"
#include "engine/platform/input.h"
#include "sdk/hrm.h"

namespace tolltown {

EngineTest::EngineTest() {
    HRM::Shutdown();  // Whatever the tests before it did to the SDK, this one starts it as a fresh process would.
    Options.DataFolder = Folder.Path();
    Options.Network = NetworkMode::On;
    Options.FixedClock = ParseDateTime("2026-01-05T09:00:00");
    Launch();
}

EngineTest::~EngineTest() {
    Quit();
    EXPECT_EQ(_errors, ExpectedErrors) << "errors in the log";
}

void EngineTest::Quit() {
    if (!Running) return;
    // The app is destroyed before the count is read, so errors logged on the way out are included.
    Running.reset();
    _errors += Log::ErrorCount();
}

void EngineTest::Launch(const Template& scene) {
    Quit();
    Running.emplace(Options).Open(scene);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Running->Step(FrameTime);
        WebRequest::Settle(FrameTime);
    }
}

void EngineTest::Run(float seconds) {
    // Rounds to the nearest frame, as cutting could lose one to float error: 2.6 seconds are 156
    // frames.
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

void EngineTest::Press(Vec2 pixel) {
    Input::Post({Input::Report::Kind::PointerDown, pixel});
    Step();
}

void EngineTest::MovePointer(Vec2 pixel) {
    Input::Post({Input::Report::Kind::PointerMove, pixel});
    Step();
}

void EngineTest::Release() {
    Input::Post({Input::Report::Kind::PointerUp});
    Step();
}

void EngineTest::SetDiskFull(bool full) {
    // By default this signal ends the process; ignored, it lets the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0, so it can be raised again later.
    const rlimit limit{full ? 0 : RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

std::string EngineTest::LogText() const {
    std::ifstream file(Folder.Path() / "log.txt");
    return {std::istreambuf_iterator<char>(file), {}};
}

void EngineTest::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

}  // namespace tolltown
