#pragma once
// The container of an effect built from a stored template: the template sits under the scale node, and
// its callback component gives the container back to the pool when its time is over.
#include <string>

#include "battle/units/BattleObject.h"

namespace engine {
class SortingGroup;
}

class PrefabsEffect : public BattleObject {
public:
    engine::Ref<engine::SortingGroup> sortingGroup;

    void Start() override;
    void SetLayerOrder(int orderInLayer);
    void SetSortingLayer(const std::string& sortingLayer);
    // Instantiates the template under m_GoScale and makes this container the owner of its callback;
    // false when nothing is instantiated.
    bool LoadPrefabEffect(const std::string& m_PathPrefab, const std::string& keyToPool);
    // Receives the template's animation event of that name.
    void AnimationDone(const std::string&) {}

private:
    engine::SortingGroup& EnsureSortingGroup();
};
