#pragma once
// The shard fusion scene: a grid of the faction cards; choosing one shows its two input cards in the
// box, whose Fuse sends 150; the reply's reward goes to the bag and shows after the effect. No gateway
// leads here: the scene is loaded by its name.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"
#include "items/fusion/BoxFusingShard.h"

namespace engine {
class SceneObject;
}  // namespace engine
class GridPoolGroup;
class ItemShard;
class SpineObject;

class FusingHeroSceneNew : public BaseScene {
public:
    static constexpr const char* kSceneName = "FusingHeroSceneNew";
    static constexpr const char* kLayoutPath = "Prefabs/FusingHero/FusingHeroSceneNew";
    static constexpr const char* kEffectPath = "Spine/FusingHero/EffectFusingShard";
    static constexpr float kRewardDelay = 0.6f;
    static constexpr const char* kHelpText =
        "30 four star card  faction A = 60 four star random card + 900 three star random card \n"
        "50 five star card faction A = 50 five star random card + 90 four star card faction A";
    static constexpr const char* kErrorToast = "----- Error fusing item";

    static void RegisterScene();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void LoadListItemShard();
    void OnClickItemShardToFusing(std::shared_ptr<ItemShard> itemOutput);
    void CostPerItemOutput(const ItemShard& itemOutput);
    void ButtonBackClick();
    void HelpClick();

    engine::Ref<GridPoolGroup> m_GridPool;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    engine::Ref<BoxFusingShard> m_BoxFusingShard;
    engine::Ref<engine::SceneObject> m_GoItemInFake_1;
    engine::Ref<engine::SceneObject> m_GoItemInFake_2;
    engine::Ref<engine::SceneObject> m_GoItemOutFake;
    engine::Ref<engine::SceneObject> m_GoItemInReal_1;
    engine::Ref<engine::SceneObject> m_GoItemInReal_2;
    engine::Ref<engine::SceneObject> m_GoItemOutReal;
    engine::Ref<SpineObject> m_EffectFusing;
    std::shared_ptr<ItemShard> m_CurrentOutputItem;
    std::vector<std::shared_ptr<ItemShard>> m_ListItemShardFilter;
    static constexpr const auto& lstItemShardHero4Star = BoxFusingShard::lstItemShardHero4Star;
    static constexpr const auto& lstItemShardHero5Star = BoxFusingShard::lstItemShardHero5Star;
    std::shared_ptr<ItemShard> m_ItemInput_1;
    std::shared_ptr<ItemShard> m_ItemInput_2;

private:
    void ShowRealCells(bool real);
};
