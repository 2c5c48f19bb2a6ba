#include "sdk/utilities.h"

#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"

namespace tolltown {

CoroutineRunnerMb& CoroutineRunner::Runner() {
    static Ref<CoroutineRunnerMb> runner;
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
        if (digit == 'x') digit = Random.Pick(std::string_view("0123456789abcdef"));
    }
    return guid;
}

std::string StoredGuid(std::string_view key) {
    if (Prefs::GetString(key).empty()) Prefs::SetString(key, NewGuid());
    return Prefs::GetString(key);
}

std::string_view Masked(std::string_view secret) {
    return secret.empty() ? "" : "***";
}

std::string WithSecretsMasked(std::string_view json) {
    std::string text(json);
    for (std::string_view member : {"\"accessToken\"", "\"sessionKey\""}) {
        for (std::size_t at = text.find(member); at != text.npos; at = text.find(member, at)) {
            at = text.find_first_not_of(": \t\r\n", at + member.size());
            if (at == text.npos || text[at] != '"') continue;
            std::size_t end = ++at;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            text.replace(at, end - at, Masked(std::string_view(text).substr(at, end - at)));
        }
    }
    return text;
}

Object& SpawnFromPath(Object& parent, const std::string& path) {
    const Template* build = Scene::FindTemplate(path);
    if (!build) throw std::runtime_error(fmt::format("there is no template \"{}\"", path));
    return parent.Spawn(path, *build);
}

}  // namespace tolltown
