#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace tolltown::LoadingScene {

/// Replaces the scene with the template of that name, and reports in the log. The game is a single scene and never
/// asks. Start it with StartDetached, since an object's routines end with the old scene.
inline Routine<> LoadSceneAsync(std::string name) {
    const Template* build = Scene::FindTemplate(name);
    if (!build) {
        Log::Warning("There is no scene {}", name);
        co_return;
    }
    Scene::Replace(*build);
    while (Scene::IsReloadPending()) {
        Log::Info("已经加载了:{} %", 0);  // A scene is built in one go.
        co_await NextFrame();
    }
    Log::Info("场景{}加载完成", name);
}

}  // namespace tolltown::LoadingScene
