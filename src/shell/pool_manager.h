#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace tolltown {

/// Keeps reusable objects in named pools. A copy is named like its key, and nothing resets it: whoever takes one sets
/// its place and state.
///
///     PoolManager::Instance->AddPool("MapMoney", [](Object& coin) { ... });  // While the scene is built.
class PoolManager : public Manager<PoolManager> {
public:
    int StartCount = 0;  ///< Copies per pool at the start.

    /// Throws when the key is taken.
    void AddPool(std::string key, Template build);

    /// An active copy, or none when no pool has that key.
    Object* GetObjectFromPool(std::string_view key);

    /// Hides the object and files it under `key`. Does nothing when no pool has that key.
    void SendObjectToPool(Object& object, std::string_view key);

    void InstantiateObjectForPool(std::string_view key, int amount);
    int CountInPool(std::string_view key) const;

    void Start() override;

private:
    struct PoolObjects {
        std::string Key;
        Template Build;
        std::vector<Ref<Object>> PoolList;  // The front is taken next.
    };

    static constexpr int GrowthStep = 5;

    PoolObjects* Find(std::string_view key);
    void Grow(PoolObjects& pool, int amount);

    std::deque<PoolObjects> _pools;
    std::unordered_map<std::string_view, PoolObjects*> _byKey;
};

}  // namespace tolltown
