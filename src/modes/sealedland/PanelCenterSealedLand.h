#pragma once
// The level list of one faction and the challenge that starts from its current level: 279, the
// line-up popup, 652 and the battle scene, which comes back to this list.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "state/models/HeroFaction.h"

namespace engine {
class SceneObject;
}
class ListBattleData;
class SealedLandFactionReward;
class VerticalPoolGroup;

class PanelCenterSealedLand : public MonoEventHandler {
public:
    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ShowPanelContent(const SealedLandFactionReward& reward, int currentLevel, HeroFaction curFaction,
                          int totalLevelToShow);
    static const char* GetKeyToSaveLineUpAttack(HeroFaction faction);
    void LoadAttackScene(std::shared_ptr<ListBattleData> lstBattleData,
                         const std::string& sceneBackAfterBattle);
    // The row's challenge: 279 for the open faction.
    void OnChallenge(HeroFaction faction);

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_CellTemplate;
    HeroFaction currFaction = HeroFaction::UNKNOWN;
    HeroFaction cbHeroFaction = HeroFaction::UNKNOWN;

private:
    void OnModePlay(const engine::Bytes* data);
    void OnChallengeReply(const engine::Bytes* data);
};
