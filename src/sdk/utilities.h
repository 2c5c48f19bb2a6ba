// The small things that the rest of the SDK leans on.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/object.h"
#include "sdk/log_text.h"

namespace tolltown {

namespace DevLog {

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    tolltown::Log::Info(format, std::forward<Args>(args)...);
}

template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    tolltown::Log::Warning(format, std::forward<Args>(args)...);
}

/// Something outside failed, such as a server. The engine counts only the program's own faults as errors, so this is
/// a marked warning.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    tolltown::Log::Warning("(error) {}", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace DevLog

namespace JsonExtension {

template <class T>
std::string Serialize(const T& value) {
    return RecordToText(value);
}

/// Throws std::invalid_argument for a text that is not a T.
template <class T>
T Deserialize(std::string_view text) {
    std::optional<T> value = ParseRecord<T>(text);
    if (!value) throw std::invalid_argument("the text is not the JSON that was expected");
    return std::move(*value);
}

}  // namespace JsonExtension

namespace StringExtension {

/// The log is plain text, so the colour is dropped.
inline std::string Color(std::string text, std::string_view /*color*/) {
    return text;
}

}  // namespace StringExtension

/// The component behind CoroutineRunner.
class CoroutineRunnerMb : public Component {};

/// Runs the routines that belong to no caller's component, across scene reloads.
namespace CoroutineRunner {

CoroutineRunnerMb& Runner();
void StartCoroutine(Routine<> routine, std::string_view name = {});
void StopCoroutine(std::string_view name);
void StopAllCoroutines();

}  // namespace CoroutineRunner

inline const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

/// Calls a callback that may be absent.
template <class Callback, class... Args>
void Notify(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// 36 lower-case characters, such as "1b4e28ba-2fa1-41d2-883f-0016d3cca427".
std::string NewGuid();

/// The text stored under `key`; when that is empty, a new GUID, which is stored there.
std::string StoredGuid(std::string_view key);

/// Makes a copy of the template registered under `path`; throws when there is none.
Object& SpawnFromPath(Object& parent, const std::string& path);

}  // namespace tolltown
