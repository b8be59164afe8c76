#pragma once
// A floor cell with separate reward widgets: the guardian's figure, the floor label, gold and promotion
// stones, then the floor's other fixed rewards. No screen of the client uses it.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class CanvasHero;
class GameItem;
class ItemConsumableUI;
class TowerLevelInfo;

class TowerHeroNew : public engine::Behaviour {
public:
    void SetHeroInfo(int heroKeyTower, int towerLevelId);
    void LoadRewardLevel(std::shared_ptr<TowerLevelInfo> levelInfo);

    engine::Ref<CanvasHero> m_CanvasHero;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::SceneObject> m_GroupReward;
    engine::Ref<ItemConsumableUI> m_ItemGoldUI;
    engine::Ref<ItemConsumableUI> m_ItemPromoStoneUI;
    std::vector<engine::Ref<GameItem>> lstRewardCreate;
    std::shared_ptr<TowerLevelInfo> _levelInfo;
};
