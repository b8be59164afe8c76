/*
 * Keeps one owner per action id in a map; a predicate claim is turned into an id list first, so
 * both kinds of claim meet the same conflict check.
 */
#include "ActionOwners.h"

namespace devserver {

void ActionOwners::Claim(const std::string& owner, const std::vector<int>& ids) {
    for (int id : ids) {
        // An existing entry is left as it is, so a repeated claim by the same owner passes.
        auto [it, added] = m_owners.emplace(id, owner);
        if (!added && it->second != owner)
            throw Conflict("action " + std::to_string(id) + " is claimed by " + it->second + " and by " +
                           owner);
    }
}

void ActionOwners::ClaimWhere(const std::string& owner, bool (*answers)(int)) {
    std::vector<int> ids;
    for (int id = 0; id < kIdsBelow; ++id)
        if (answers(id)) ids.push_back(id);
    Claim(owner, ids);
}

const std::string* ActionOwners::OwnerOf(int actionId) const {
    auto it = m_owners.find(actionId);
    return it == m_owners.end() ? nullptr : &it->second;
}

}  // namespace devserver
