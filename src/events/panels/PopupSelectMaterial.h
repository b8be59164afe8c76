#pragma once
// The equipment-set picker of an equipment exchange row: the row's targets cut into sets of 12 numbers
// (four equipment rewards); the chosen set goes back to the row as [set index, its numbers].
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class GridPoolGroup;
class TweenPopup;
class VerticalPoolGroup;

class PopupSelectMaterial : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupSelectMaterial";
    static constexpr size_t kSetSize = 12;

    static PopupSelectMaterial* ShowUpSetItem(const std::vector<int64_t>& listItem, int currIndexSelect);
    // Whole sets of 12 in order; a trailing incomplete set is dropped.
    static std::vector<std::vector<int64_t>> CutSets(const std::vector<int64_t>& listItem);
    void FillSets(const std::vector<int64_t>& listItem, int currIndexSelect);
    void SelectSet(int index);
    void SelectClick();

    engine::Ref<GridPoolGroup> m_PoolMaterial;
    engine::Ref<VerticalPoolGroup> m_PoolSetMaterial;
    engine::Ref<engine::SceneObject> m_GroupNoItems;
    engine::Ref<TweenPopup> m_Tween;
    std::function<void(const std::vector<int64_t>&)> m_ItemSelectedCb;
    std::vector<int64_t> listItemSelected;
    int currItemSelected = -1;
    std::vector<std::vector<int64_t>> listSet;

private:
    void ShowSets(bool toFirst);
};
