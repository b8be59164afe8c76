#pragma once
// The loot coins of the idle battle: a drop throws a few coins from a canvas point, they bounce on a
// floor and fly to the collect point; collected coins rest hidden in the panel's pool for the next drop.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
class TreeBuilder;
}  // namespace engine

class ItemLootDrop;

enum class ItemLoot : int { GOLD = 0, SILVER = 1, GOLD_SPIRIT = 2, CHIP = 3 };

class PanelLootDrop : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Campaign/PanelLootDrop";
    static constexpr const char* PATH_LOOT = "Prefabs/Campaign/LootGold";

    // The panel on b (stretched over its canvas) with its collect point; path is b's path from the
    // template root.
    static void Build(engine::TreeBuilder& b, const std::string& path);
    // kTemplatePath and the coin at PATH_LOOT.
    static void RegisterTemplates();

    // The started panel; null once it is gone.
    static engine::Ref<PanelLootDrop> Instance;

    engine::Ref<engine::SceneObject> m_GoPointCollect;
    engine::Transform* m_Transform = nullptr;  // the panel's own: lives as long as the component
    bool m_CollectCoinAfterDrop = true;
    ItemLoot m_ItemsDrop = ItemLoot::GOLD_SPIRIT;
    std::shared_ptr<const engine::Template> m_PrefabLoot;
    std::vector<engine::Ref<ItemLootDrop>> m_LstPoolItem;
    int m_minDrop = 2;
    int m_maxDrop = 6;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddLootDrop(engine::Vec2 pointDrop);
    void EnableCollectCoinAfterDrop(bool collectAfterDrop) { m_CollectCoinAfterDrop = collectAfterDrop; }
    void SetDropItems(ItemLoot itemDrop) { m_ItemsDrop = itemDrop; }
    void setMinMaxDropItem(int min, int max) {
        m_minDrop = min;
        m_maxDrop = max;
    }
    // The first idle coin, else a new one under the panel; null without the coin template.
    ItemLootDrop* GetGoLoot();
    void PoolGoLoot(ItemLootDrop* goLoot);
    // Where coins fly: the collect point's anchored position moved by half the canvas "Canvas".
    engine::Vec2 GetPointCollect() const;

private:
    engine::Routine DropRoutine(engine::Vec2 pointDrop);
};
