/*
 * Fills the level list of one faction and carries a challenge from its row to the battle. A row's
 * callback reaches OnChallenge, which sends the mode request; the MODE_PLAY reply opens the
 * formation popup, whose action saves the line-up and sends the fight; the SEALED_LAND_CHALLENGE
 * reply is parsed and handed to the battle scene through StaticData. ShowPanelContent has to run
 * first, since it sets currFaction, and cbHeroFaction carries that choice from the request to its
 * reply.
 */
#include "modes/sealedland/PanelCenterSealedLand.h"

#include <string>
#include <vector>

#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "formation/HeroesFormation.h"
#include "formation/ModePlay.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/gates/GateWay.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "modes/sealedland/CellSealedLand.h"
#include "modes/sealedland/SealedLandFactions.h"
#include "modes/sealedland/SealedLandLevelInfo.h"
#include "modes/sealedland/SealedLandRewardMng.h"
#include "modes/sealedland/SealedLandScene.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

void PanelCenterSealedLand::Awake() {
    MonoEventHandler::Awake();
    if (!m_PoolGroup) return;
    engine::Ref<PanelCenterSealedLand> self(this);
    // Runs when the pool binds a cell to a row, so callback is set again with each bind. An object
    // without a CellSealedLand or an item of another type is passed over.
    m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<CellSealedLand>() : nullptr;
        const auto* info = item.As<SealedLandLevelInfo>();
        if (!cell || !info) return;
        cell->SetData(*info);
        cell->callback = [self](HeroFaction faction) {
            // Tested when the row calls, not when it is bound, as the panel may be gone by then.
            if (self) self->OnChallenge(faction);
        };
    });
}

void PanelCenterSealedLand::Start() {
    MonoEventHandler::Start();
    if (m_CellTemplate) m_CellTemplate->SetActive(false);
}

void PanelCenterSealedLand::ShowPanelContent(const SealedLandFactionReward& reward, int currentLevel,
                                             HeroFaction curFaction, int totalLevelToShow) {
    currFaction = curFaction;
    // The loop below indexes all three lists by level, so they must reach the last level shown:
    // the powers are measured against totalLevelToShow and the bonuses against the powers. On a
    // short table the rows already in the list stay.
    if (static_cast<int>(reward.m_ListPower.size()) < totalLevelToShow ||
        reward.m_ListBonusChallenge.size() < reward.m_ListPower.size() ||
        reward.m_ListBonusSmash.size() < reward.m_ListPower.size()) {
        engine::Debug::LogError("Data Rewards bi thieu");
        return;
    }
    std::vector<PoolItem> rows;
    for (int level = 1; level <= totalLevelToShow; ++level) {
        // Of the cleared levels only the latest is kept. With currentLevel 5 and totalLevelToShow
        // 8, levels 1 to 3 are skipped, 4 can be swept, 5 is the challenge and 6 to 8 are locked;
        // with currentLevel 1 nothing is skipped.
        if (level < currentLevel - 1) continue;
        // Levels count from 1, the lists of the table from 0.
        const auto index = static_cast<size_t>(level - 1);
        SealedLandLevelInfo info;
        info.m_Level = level;
        info.m_Power = reward.m_ListPower[index];
        info.m_BonusChallenge = reward.m_ListBonusChallenge[index];
        info.m_BonusSmash = reward.m_ListBonusSmash[index];
        info.m_LevelState = level == currentLevel  ? SealedLandLevelInfo::STATE_CHALLENGE
                            : level > currentLevel ? SealedLandLevelInfo::STATE_LOCKED
                                                   : SealedLandLevelInfo::STATE_SMASH;
        rows.emplace_back(std::move(info));
    }
    if (m_PoolGroup) m_PoolGroup->setAdapter(rows, true);
}

const char* PanelCenterSealedLand::GetKeyToSaveLineUpAttack(HeroFaction faction) {
    return SealedLandFactions::LineUpKeyOf(faction);
}

void PanelCenterSealedLand::OnChallenge(HeroFaction faction) {
    (void)faction;
    if (!m_DataSender) return;
    m_DataSender->ModePlay(ModePlay::MODE_SEAL_LAND, static_cast<int>(currFaction));
    engine::Debug::Log("Send CurrenFaction :" + std::string(HeroFactionName(currFaction)));
    cbHeroFaction = currFaction;
}

void PanelCenterSealedLand::OnModePlay(const engine::Bytes* data) {
    // Still UNKNOWN means this panel has sent no challenge, so the reply opens no popup.
    if (cbHeroFaction == HeroFaction::UNKNOWN) return;
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    auto rule = HeroesFormationRule::FromReply(*reply, true);
    if (!rule) return;
    // Copied so that the popup's action keeps the faction asked for, even if a later challenge
    // changes cbHeroFaction.
    const HeroFaction faction = cbHeroFaction;
    auto saved =
        std::make_shared<HeroesFormation>(SettingManager::GetFormation(GetKeyToSaveLineUpAttack(faction)));
    auto formationRule = std::make_shared<HeroesFormationRule>(std::move(*rule));
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, nullptr, formationRule, nullptr);
    if (!popup) return;
    popup->SetActionCallback(
        I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
        [faction](std::shared_ptr<HeroesFormation> formation) {
            if (!formation) return;
            // Saved before sending, so the line-up is kept whatever the server answers.
            SettingManager::SaveFormation(GetKeyToSaveLineUpAttack(faction), *formation);
            const int serverId = SealedLandFactions::ConvertHeroFactionToServerFactionId(faction);
            engine::Debug::Log("-------- Battle with faction: " + std::to_string(serverId));
            // The action captures only the faction, not the panel, so the sender comes from
            // GameContext.
            const auto& sender = GameContext::GetIntance().dataSender;
            if (sender) sender->SealedLandChallenge(serverId, formation->ToListServerHeroId());
        });
}

void PanelCenterSealedLand::OnChallengeReply(const engine::Bytes* data) {
    engine::Debug::Log("NHAN RESPONSE");
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    auto battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    battle->m_Mode = ModePlay::MODE_MAZE;
    LoadAttackScene(std::move(battle), SealedLandScene::kSceneName);
}

void PanelCenterSealedLand::LoadAttackScene(std::shared_ptr<ListBattleData> lstBattleData,
                                            const std::string& sceneBackAfterBattle) {
    StaticData::m_ListBattleData = std::move(lstBattleData);
    StaticData::m_SceneBackAfterBattle = sceneBackAfterBattle;
    // Set on the scene because its OnDisable writes m_ShowListLevel to the settings, where
    // StoredListLevel can read it after the battle.
    if (SealedLandScene::Instance)
        SealedLandScene::Instance->m_ShowListLevel = SealedLandScene::PANEL_LIST_LEVEL_ACTIVE;
    TeleportEx::GateWays::GWScene(TeleportEx::GateWayID::BattleScene).Go();
}

void PanelCenterSealedLand::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::MODE_PLAY) OnModePlay(data);
    if (eventId == DataSender::SEALED_LAND_CHALLENGE) OnChallengeReply(data);
}
