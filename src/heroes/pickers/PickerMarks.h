#pragma once
// The marks the pickers leave on the caller's objects: m_ExtraTag 1 picked, -1 not.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace PickerMarks {

// Marks each entry 1 when key(entry) is among the earlier picks, -1 otherwise.
template <class T, class Key>
void MarkEarlierPicks(const std::vector<std::shared_ptr<T>>& list, const std::vector<int64_t>& before,
                      Key key) {
    for (const auto& entry : list)
        if (entry)
            entry->m_ExtraTag = std::find(before.begin(), before.end(), key(*entry)) != before.end() ? 1 : -1;
}

// The marked entries, in list order.
template <class T>
std::vector<std::shared_ptr<T>> Picked(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> picked;
    for (const auto& entry : list)
        if (entry && entry->m_ExtraTag == 1) picked.push_back(entry);
    return picked;
}

// A marked entry becomes unmarked; an unmarked one becomes marked while fewer than max are marked.
template <class T>
void Toggle(T& entry, const std::vector<std::shared_ptr<T>>& list, int max) {
    if (entry.m_ExtraTag == 1) {
        entry.m_ExtraTag = -1;
    } else if (static_cast<int>(Picked(list).size()) < max) {
        entry.m_ExtraTag = 1;
    }
}

}  // namespace PickerMarks
