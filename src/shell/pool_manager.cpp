/*
 * Lends out hidden copies by key and builds more when a pool runs low. A copy leaves its list when
 * taken and is listed again only through SendObjectToPool, so a pool does not track what is in
 * use. AddPool builds no copies; Start or the first request does.
 */
#include "shell/pool_manager.h"

#include <stdexcept>

namespace tolltown {

void PoolManager::AddPool(std::string key, Template build) {
    if (Find(key)) throw std::logic_error("there is already a pool named " + key);
    // The map holds a pointer to this element and a view of its key. A deque keeps its elements in
    // place when it grows at the end; a vector would move them and leave both dangling.
    PoolObjects& pool = _pools.emplace_back(PoolObjects{std::move(key), std::move(build), {}});
    _byKey.emplace(pool.Key, &pool);
}

Object* PoolManager::GetObjectFromPool(std::string_view key) {
    PoolObjects* pool = Find(key);
    if (!pool) return nullptr;

    auto& copies = pool->PoolList;
    if (std::ssize(copies) < GrowthStep) Grow(*pool, GrowthStep);

    // A copy that somebody showed again while it was listed is theirs now.
    auto isFree = [](const Object* copy) { return copy && !copy->IsActive(); };
    // Drops only the unusable copies at the front. If none is free this empties the list, hence
    // the second check.
    copies.erase(copies.begin(), std::ranges::find_if(copies, isFree));
    if (copies.empty()) Grow(*pool, GrowthStep);

    Object* copy = copies.front();
    copies.erase(copies.begin());
    copy->Show();
    return copy;
}

void PoolManager::SendObjectToPool(Object& object, std::string_view key) {
    PoolObjects* pool = Find(key);
    if (!pool) return;
    object.Hide();
    if (object.Parent() != &Owner()) object.SetParent(Owner());
    // An object filed twice is listed twice, but while the first taker shows it, the second entry
    // is skipped.
    pool->PoolList.emplace_back(object);
}

void PoolManager::InstantiateObjectForPool(std::string_view key, int amount) {
    if (PoolObjects* pool = Find(key)) Grow(*pool, amount);
}

int PoolManager::CountInPool(std::string_view key) const {
    auto found = _byKey.find(key);
    return found == _byKey.end() ? 0 : static_cast<int>(found->second->PoolList.size());
}

void PoolManager::Start() {
    for (PoolObjects& pool : _pools) Grow(pool, StartCount);
}

PoolManager::PoolObjects* PoolManager::Find(std::string_view key) {
    auto found = _byKey.find(key);
    return found == _byKey.end() ? nullptr : found->second;
}

void PoolManager::Grow(PoolObjects& pool, int amount) {
    for (int i = 0; i < amount; ++i) {
        pool.PoolList.emplace_back(Owner().Spawn(pool.Key, [&](Object& copy) {
            pool.Build(copy);
            copy.Hide();
        }));
    }
}

}  // namespace tolltown
