#pragma once
// Keys of the CacheManager entries.

class CacheDataKey {
public:
    static constexpr int HOME2_LIST_SPECIAL_EVENT = 1;
    static constexpr int HOME2_LIST_POPUP_EVENT = 2;
    static constexpr int POPUP_CHECK_IN_LIST_EVENT = 3;
};
