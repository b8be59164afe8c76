#pragma once
// The item keys of a list of item records, in order.
#include <memory>
#include <vector>

namespace itemtest {

template <class T>
std::vector<int> Keys(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<int> keys;
    for (const auto& item : list) keys.push_back(item->m_ItemKey);
    return keys;
}

}  // namespace itemtest
