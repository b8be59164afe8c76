#pragma once
// Look-ups in the loaded lists of table rows; a null entry never matches. For the DbManager sources.
#include <memory>
#include <vector>

namespace dbrows {

template <class T, class Match>
std::shared_ptr<T> FirstMatch(const std::vector<std::shared_ptr<T>>& rows, Match&& match) {
    for (const auto& row : rows)
        if (row && match(*row)) return row;
    return nullptr;
}

// The last row that matches.
template <class T, class Match>
std::shared_ptr<T> LastMatch(const std::vector<std::shared_ptr<T>>& rows, Match&& match) {
    std::shared_ptr<T> found;
    for (const auto& row : rows)
        if (row && match(*row)) found = row;
    return found;
}

// The first item of the key.
template <class T>
std::shared_ptr<T> FirstOfKey(const std::vector<std::shared_ptr<T>>& list, int key) {
    return FirstMatch(list, [key](const T& item) { return item.m_ItemKey == key; });
}

}  // namespace dbrows
