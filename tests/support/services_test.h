/*
 * Runs the app against services in the same process and records the requests they receive. A test
 * starts the services, which launches the app at their address, then initialises the SDK and steps
 * until a condition holds.
 */
#pragma once

#include <mutex>

#include "sdk/debug/debugging_ui.h"
#include "sdk/hrm.h"
#include "sdk_services/services.h"
#include "support/engine_test.h"

namespace tolltown {

/// An app that talks to real services over loopback.
class ServicesTest : public EngineTest {
protected:
    void StartServices(const Template& scene = [](Object&) {}) {
        _services.emplace(Folder.Path(), 0, [this](const SdkServices::Received& request) {
            const std::scoped_lock lock(_mutex);
            _received.push_back(request);
        });
        PointAt(_services->Address(), scene);
    }

    void PointAt(
        std::string address, const Template& scene = [](Object&) {}) {
        Options.Services = std::move(address);
        Launch(scene);
    }

    void InitSdk() {
        Scene::RegisterTemplate("DebuggingUI", AddOverlay);
        StartDetached(HRM::Init());
        // A failed ASSERT leaves only this function, so the calling test carries on.
        ASSERT_TRUE(RunUntil(HRM::IsInitialized));
        Step(2);
    }

    bool RunUntil(const std::function<bool()>& condition) {
        // Gives up after 3000 frames, which is 50 seconds of app time.
        for (int frame = 0; frame < 3000 && !condition(); ++frame) Step();
        return condition();
    }

    std::vector<SdkServices::Received> RequestsTo(std::string_view path) {
        const std::scoped_lock lock(_mutex);
        std::vector<SdkServices::Received> requests = _received;
        // Matches by prefix, so a longer path or a query counts too.
        std::erase_if(requests, [&](const auto& request) { return !request.Target.starts_with(path); });
        return requests;
    }

private:
    static void AddOverlay(Object& object) {
        auto& overlay = object.Add<DebuggingUI>();
        overlay.Container = object.AddChild("Panel");
        overlay.FakeAdState = AddElement(object, "State").Add<Text>();
    }

    // Declared before the services and so destroyed after them, as their callback uses both the
    // lock and the list.
    std::mutex _mutex;
    std::vector<SdkServices::Received> _received;
    std::optional<SdkServices> _services;
};

}  // namespace tolltown
