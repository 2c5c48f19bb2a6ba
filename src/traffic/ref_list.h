// Short lists of references that are kept free of duplicates.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace tolltown {

template <class T>
bool IsListed(const std::vector<Ref<T>>& list, const T& item) {
    return std::ranges::find(list, &item, &Ref<T>::Get) != list.end();
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (!IsListed(list, item)) list.emplace_back(item);
}

}  // namespace tolltown
