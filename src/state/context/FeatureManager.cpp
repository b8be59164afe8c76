/*
 * Keeps a locked flag per feature, an absent key reading as unlocked, beside a list of ints that
 * grows by appending.
 */
#include "state/context/FeatureManager.h"

void FeatureManager::AddFeatureLock(FeatureLock key, bool value) { m_data[key] = value; }

bool FeatureManager::FeatureIsLock(FeatureLock value) const {
    auto it = m_data.find(value);
    return it != m_data.end() && it->second;
}

// The argument must not be lst itself, since a vector cannot insert a range of its own elements.
void FeatureManager::Set(const std::vector<int>& list) { lst.insert(lst.end(), list.begin(), list.end()); }
