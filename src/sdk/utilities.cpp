/*
 * Provides a shared runner for routines, GUIDs made or remembered in the preferences, and spawning
 * of templates by path.
 */
#include "sdk/utilities.h"

#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"

namespace tolltown {

CoroutineRunnerMb& CoroutineRunner::Runner() {
    static Ref<CoroutineRunnerMb> runner;
    // Made on first use, and again if the reference has become empty. The persistent root keeps it
    // across scene reloads.
    if (!runner) runner = Scene::PersistentRoot().AddChild("CoroutineRunner").Add<CoroutineRunnerMb>();
    return *runner;
}

void CoroutineRunner::StartCoroutine(Routine<> routine, std::string_view name) {
    Runner().StartRoutine(std::move(routine), name);
}

void CoroutineRunner::StopCoroutine(std::string_view name) {
    Runner().StopRoutines(name);
}

void CoroutineRunner::StopAllCoroutines() {
    Runner().StopRoutines();
}

std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        // Only the x places are drawn; the fixed 4 and a mark a random (version 4) GUID.
        if (digit == 'x') digit = Random.Pick(std::string_view("0123456789abcdef"));
    }
    return guid;
}

std::string StoredGuid(std::string_view key) {
    // An empty stored text counts as none, so it is replaced once and later calls return the same
    // GUID.
    if (Prefs::GetString(key).empty()) Prefs::SetString(key, NewGuid());
    return Prefs::GetString(key);
}

Object& SpawnFromPath(Object& parent, const std::string& path) {
    const Template* build = Scene::FindTemplate(path);
    if (!build) throw std::runtime_error(fmt::format("there is no template \"{}\"", path));
    return parent.Spawn(path, *build);
}

}  // namespace tolltown
