#include "engine/platform/app.h"

#include "engine/net/web_request.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/modal.h"
#include "engine/ui/ui.h"

namespace tolltown {
namespace {

constexpr float FarewellSeconds = 0.5f;  // For a request that is sent at quit.

}  // namespace

App::App(LaunchOptions options) {
    std::error_code ignored;  // Saving reports a folder that cannot be had.
    std::filesystem::create_directories(options.DataFolder, ignored);
    Log::Open(options.DataFolder / "log.txt", options.Verbose);
    try {
        Prefs::Open(options.DataFolder);
    } catch (...) {
        Log::Close();
        throw;
    }
    Random = RandomStream(options.Seed);
    Clock::Fix(options.FixedClock);
    Time::Reset();
    Input::Reset();
    Device::Configure(std::move(options));
}

App::~App() {
    Scene::Broadcast([](Component& component) { component.OnAppQuit(); });
    Scene::Close();
    WebRequest::Settle(FarewellSeconds);
    Scheduler::Clear();
    Tweens::Clear();
    Physics::Reset();
    Ui::Reset();
    Prefs::Close();
    Log::Close();
}

void App::Open(Template scene) {
    Scene::Open(std::move(scene));
    Ui::Layout();
}

void App::Step(float seconds) {
    // Starts run before time moves, so that what they schedule counts from the start of the scene.
    Scene::RunStarts();
    Clock::Skip(seconds);
    Time::Advance(seconds, Scene::IsSuspended());

    Input::BeginFrame();
    if (!Scene::IsSuspended()) {
        // A press on a thing in the world asks for what it opens, as a click does.
        Modal::SetPlayerActing(true);
        Physics::DispatchPresses();
        Modal::SetPlayerActing(false);
    }
    Ui::DispatchInput();

    _physicsDebt += Time::Delta();
    for (; _physicsDebt >= Time::PhysicsStep && !Scene::IsReloadPending(); _physicsDebt -= Time::PhysicsStep) {
        Scene::Run(Component::HookPhysicsUpdate);
        Physics::Step();
    }

    Scene::Run(Component::HookUpdate);
    Scheduler::Advance();
    if (!Scene::IsReloadPending()) Tweens::Advance();
    Scene::Run(Component::HookLateUpdate);

    Scene::DestroyPending();
    Scene::ReloadIfPending();
    Ui::Layout();
    Prefs::Commit();
}

void App::SetInBackground(bool inBackground) {
    if (std::exchange(_inBackground, inBackground) == inBackground) return;
    Scene::Broadcast([&](Component& component) { component.OnAppFocus(!inBackground); });
    Scene::Broadcast([&](Component& component) { component.OnAppPause(inBackground); });
    Prefs::Commit();
}

}  // namespace tolltown
