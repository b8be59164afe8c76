#pragma once
// The challenge list of the open event-raid village: its turns, the rows, the sweep of the sweep
// target, the battle and the turn purchase.
#include <map>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "modes/RaidChallengeInfo.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class HeroesFormationRule;
class PopupFormationDynamic;
class VerticalPoolGroup;

// A part of the event-raid popup rather than a popup of its own: it takes no sorting, animation or
// close control, so it is a plain handler.
class PopupListRaidChallenge : public MonoEventHandler {
public:
    static constexpr const char* kIconTurn = "Images/Common/icon_turn_attack";
    // The open list; null once it is gone.
    static PopupListRaidChallenge* Instance;

    void Start() override;
    void OnDestroy() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void LoadData(int raidType);
    void SetDataReward(const RaidChallengeInfo& raidInfor);
    void OnSmashClick();
    void ButtonBuyTurnClick();
    void ButtonCloseClicked();
    // The battle of a row: the line-up popup against the challenge's team, or null when refused.
    PopupFormationDynamic* Battle(const RaidChallengeInfo& raidInfo);
    bool HasRule(int raidType) const { return m_Rule.count(raidType) > 0; }

    engine::Ref<engine::Text> m_TextBattleRemain;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> Content;
    int m_RaidType = 0;
    int m_NumAttackLeft = 0;
    int m_MaxAttack = 1;
    int m_NumBuyLeft = 0;
    int64_t m_PrizeBuyAtk = 0;
    engine::Ref<engine::SceneObject> m_GoButtonClear;
    RaidChallengeInfo m_SmashRaidInfo;
    std::map<int, std::shared_ptr<HeroesFormationRule>> m_Rule;
    int m_SaveRaidType = -1;
    std::vector<RaidChallengeInfo> m_ListRaid;

private:
    void ShowTurns();
    void RemoveRedDotWhenNoTurn();
    void OnStatus(const engine::Bytes* data);
    void OnBattle(const engine::Bytes* data);
    void OnSmash(const engine::Bytes* data);
    void OnBuyTurn(const engine::Bytes* data);
};
