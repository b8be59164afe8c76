#pragma once
// Feature locks of the home and hero screens; the login screen unlocks them all.
#include <unordered_map>
#include <vector>

enum class FeatureLock {
    SHOME_RANK = 1,
    SHOME_FRIEND = 2,
    SHOME_MAIL = 3,
    SHOME_CHAT = 4,
    SHOME_SHOP = 101,
    SHOME_FORGE = 201,
    SHOME_WORLD = 202,
    SHOME_STORE = 203,
    PHEROINFO_ESKILL = 301,
    PHEROINFO_SPECIALEQUIP = 302,
    PHEROINFO_SLOT_ATIFACT = 303,
    PHEORINFO_BTN_REGRESS = 304,
    PSETTING_CHANGE_AVATAR = 401,
    PSETTING_CHANGER_SEVER = 402,
};

class FeatureManager {
public:
    // Sets the locked flag of key, adding the key when absent.
    void AddFeatureLock(FeatureLock key, bool value);
    // False for a key never added.
    bool FeatureIsLock(FeatureLock value) const;
    // Appends every element of list to lst.
    void Set(const std::vector<int>& list);

    std::unordered_map<FeatureLock, bool> m_data;
    std::vector<int> lst;
};
