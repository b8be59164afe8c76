/*
 * Turns a picker's answer into hero ids, refusing one that holds more heroes than required.
 */
#include "items/fusion/MaterialWidgetParts.h"

#include "engine/Debug.h"
#include "state/models/HeroModel.h"

namespace MaterialWidgetParts {

bool PickedIds(const std::vector<std::shared_ptr<HeroModel>>& heroes, int numRequire,
               std::vector<int64_t>& ids) {
    if (static_cast<int>(heroes.size()) > numRequire) {
        engine::Debug::LogError(kTooManyLog);
        return false;
    }
    ids.clear();
    // Null entries count towards the limit above but add no id, so ids can be shorter than heroes.
    for (const auto& hero : heroes)
        if (hero) ids.push_back(hero->m_HeroId);
    return true;
}

}  // namespace MaterialWidgetParts
