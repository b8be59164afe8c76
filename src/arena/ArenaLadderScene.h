#pragma once
// The ladder arenas (crystal crown and trial of champion, each with its newbie form): the player's
// panel, the season countdown, the defence editor, search, offer and attack, the battle reply and the
// return, the top list and the new-record push. One flow; each form's constants come from its arena
// type's row and the form table of the source.
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaType.h"
#include "engine/Ref.h"
#include "frame/base/BaseScene.h"

namespace engine {
class SceneObject;
}  // namespace engine
namespace pbdson {
class ListCommonVector;
class PbListBattleResult;
class PbListUser;
}  // namespace pbdson
class ArenaPlayer;
class ArenaRivalManager;
class VerticalPoolGroup;
class HeroesFormation;
class PanelPlayerArenaInfo;
class PopupFormationDynamic;
class TextCountdown;

class ArenaLadderScene : public BaseScene {
public:
    explicit ArenaLadderScene(ArenaType arenaType);
    ~ArenaLadderScene() override;

    // The four scenes, their layouts and the cells and popups they open.
    static void RegisterScenes();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonBackClick();
    void ButtonRefreshAndBattleClick();
    void OnClickShowRankDetail();
    void ButtonShopClick();
    void HelpClick();

    // The editor of the defence line-up; afterStatus also asks the status once it is saved.
    void OpenDefenceEditor(std::shared_ptr<HeroesFormation> saved, bool afterStatus);

    ArenaType Type() const { return m_ArenaType; }
    const ArenaTypeInfo& Info() const;
    bool IsTrial() const;
    // The attack popup's starting line-up: the form's saved one, or the defence when none is saved.
    std::shared_ptr<HeroesFormation> SavedAttackTeam() const;
    // The form's rival manager in StaticData.
    std::shared_ptr<ArenaRivalManager>& RivalManager() const;

    engine::Ref<PanelPlayerArenaInfo> m_PanelInfo;
    engine::Ref<TextCountdown> m_TextCountdown;
    // Normal forms: the season's top list.
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_GoCellPrefab;
    // Newbie forms: the season reward row.
    engine::Ref<engine::SceneObject> m_RewardGroup;
    std::string m_PathGameItem = "Prefabs/ItemInfo/GameItem";

    int64_t m_PlayerPower = 123;
    int m_TicketPerBattle = 2;
    int m_CurrRank = 0;
    int m_PlayerPoint = 0;
    int m_NumberAttack = 0;
    int m_MaxNumberAttack = 0;
    float m_TimeCountdown = 0;
    // Trial forms: the energy one attack costs.
    float m_EnergyBattle = 0;
    std::shared_ptr<HeroesFormation> m_DefensiveFormation;
    engine::Ref<PopupFormationDynamic> pop;
    std::vector<std::shared_ptr<ArenaPlayer>> m_TopPlayers;

protected:
    void OnRule(const engine::Bytes* data);
    void OnStatus(const engine::Bytes* data);
    void OnArenaStatus(const engine::Bytes* data);
    void OnSearch(const engine::Bytes* data);
    void OnBattle(const engine::Bytes* data);
    void OnTopList(const engine::Bytes* data);
    void ArmDefenceButton(bool afterStatus);
    void ShowSeasonReward(const std::vector<int64_t>& reward);
    void OfferNextRival();
    void Attack(std::shared_ptr<ArenaPlayer> rival, std::shared_ptr<HeroesFormation> formation);
    void SendStatus();

    ArenaType m_ArenaType;
};
