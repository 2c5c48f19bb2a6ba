// Small values on the publisher's storage service, per app and user. It needs an initialised SDK. Every callback is
// optional, and exactly one of the two runs.
#pragma once

#include <functional>
#include <string>

#include "sdk/utilities.h"

namespace tolltown::CloudStorage {

void Save(std::string key, std::string data, Action onSuccess = {}, Action onFail = {});
void LoadString(std::string key, std::function<void(const std::string&)> onSuccess, Action onFail = {});

template <Record T>
void Save(std::string key, const T& data, Action onSuccess = {}, Action onFail = {}) {
    Save(std::move(key), JsonExtension::Serialize(data), std::move(onSuccess), std::move(onFail));
}

template <Record T>
void Load(std::string key, std::function<void(const T&)> onSuccess, Action onFail = {}) {
    const auto parse = [=](const std::string& text) {
        if (!onSuccess) return;
        if (const std::optional<T> record = ParseRecord<T>(text)) return onSuccess(*record);
        DevLog::Error("[CloudStorage] Load failed: the stored text is not the record that was expected");
        Notify(onFail);
    };
    LoadString(std::move(key), parse, onFail);
}

}  // namespace tolltown::CloudStorage
