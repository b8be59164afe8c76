#pragma once
// An older form of the idle battle's set-up: the heroes in a wedge from a start point, each under the
// hero transform of its index. Nothing in the client starts it; a scene that places it does.
#include <string>
#include <vector>

#include "battle/actions/BattleAction.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
class TreeBuilder;
}  // namespace engine

class BattleHero;
class KvPool;

class AutoBattleCampaign : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Campaign/AutoBattleCampaign";
    static constexpr const char* PATH_HERO_EMERGE = "Prefab/Battle/SpineHeroEmerge";

    static void Build(engine::TreeBuilder& b, const std::string& path);
    static void RegisterTemplate();

    static engine::Ref<AutoBattleCampaign> m_Instace;

    std::vector<engine::Ref<engine::SceneObject>> m_ListTfHeroes;
    std::vector<engine::Ref<engine::SceneObject>> m_ListTfBoss;
    engine::Ref<engine::SceneObject> m_GoPointHeroStart;
    engine::Ref<engine::SceneObject> m_GoPointHeroBoss;
    std::vector<engine::Ref<BattleHero>> m_ListGoAutoHero;
    std::vector<engine::Ref<BattleHero>> m_ListGoAutoBoss;
    engine::Vec2 m_PointHeroAutoNow{};
    engine::Ref<KvPool> m_PoolObject;

    void Start() override;
    void OnDestroy() override;

    void DelayInitPlayerHeroes(const std::vector<int>& lstAutoHeroKey);
    void BossDropLoot();
    void DoChainBattleAction(BattleAction::ActionList lstBa);

private:
    engine::Routine InitPlayerHeroesRoutine(std::vector<int> lstAutoHeroKey);
};
