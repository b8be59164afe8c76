/*
 * Drives the challenge list of one raid village from server replies. LoadData sets the raid type
 * and asks for the status; OnStatus fills the counters, the rows and the sweep target. A battle or
 * a sweep opens a line-up popup whose confirm button sends the request, and ProcessKEvent routes
 * the reply back to the matching handler. The turn counters are shared by these paths, and
 * m_SaveRaidType carries the village from request to reply.
 */
#include "modes/PopupListRaidChallenge.h"

#include <string>

#include "battle/record/BattleData.h"
#include "battle/record/ListBattleData.h"
#include "battle/ui/PopupBattleEnd.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "formation/HeroesFormation.h"
#include "formation/ModePlay.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupSmash.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "modes/CellRaidChallenge.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

PopupListRaidChallenge* PopupListRaidChallenge::Instance = nullptr;

namespace {

constexpr const char* kVillageScene = "VillageScene";
constexpr float kScrollSeconds = 0.3f;

// Types other than 1 and 2 fall to the rain village, which covers 0 and also the -1 that
// m_SaveRaidType holds before a first request.
ModePlay BattleModeOf(int raidType) {
    switch (raidType) {
        case 1:
            return ModePlay::MODE_RAID_SAND_VILLAGE;
        case 2:
            return ModePlay::MODE_RAID_MISTINESS_VILLAGE;
        default:
            return ModePlay::MODE_RAID_RAIN_VILLAGE;
    }
}

void OutOfTurns() { Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_YOU_HAVE_RUN_OUT_OF_TURNS")); }

// Gives null when the reply cannot be read, so both callers stop before they touch any state.
std::shared_ptr<ListBattleData> ReadBattle(const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    return record ? ListBattleData::Parse(*record, true) : nullptr;
}

}  // namespace

void PopupListRaidChallenge::Start() {
    MonoEventHandler::Start();
    Instance = this;
    if (!m_PoolGroup) return;
    // The pool calls this to fill a row, and a cell or item of another kind is passed over.
    m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<CellRaidChallenge>() : nullptr;
        const auto* info = item.As<RaidChallengeInfo>();
        if (cell && info) cell->SetData(*info);
    });
}

void PopupListRaidChallenge::OnDestroy() {
    // Another list may have registered itself in the meantime, and its entry must survive this
    // one's end.
    if (Instance == this) Instance = nullptr;
    MonoEventHandler::OnDestroy();
}

void PopupListRaidChallenge::ShowTurns() {
    if (m_TextBattleRemain)
        m_TextBattleRemain->SetText(std::to_string(m_NumAttackLeft) + "/" + std::to_string(m_MaxAttack));
}

void PopupListRaidChallenge::RemoveRedDotWhenNoTurn() {
    // The notification ids run on from type 0: type 2 has the id ID_NOTIFY_EVENTRAID_1 + 2.
    // Callers must update m_NumAttackLeft first.
    if (m_NumAttackLeft < 1)
        NotificationManager::Instance().RemoveNotifyId(NotificationManager::ID_NOTIFY_EVENTRAID_1 +
                                                       m_RaidType);
}

// Blanks the counter so that the previous village's turns are not on show while the status reply
// is awaited. The type has to be set before the reply comes, since OnStatus stamps it on the rows.
void PopupListRaidChallenge::LoadData(int raidType) {
    m_RaidType = raidType;
    if (m_TextBattleRemain) m_TextBattleRemain->SetText("");
    if (m_DataSender) m_DataSender->EventRaidStatus(raidType);
}

// Keeps a copy as the sweep target, so the target stays valid when m_ListRaid is rebuilt. The
// sweep button shows when the target's level requirement is met.
void PopupListRaidChallenge::SetDataReward(const RaidChallengeInfo& raidInfor) {
    m_SmashRaidInfo = raidInfor;
    if (m_GoButtonClear)
        m_GoButtonClear->SetActive(
            RaidChallengeInfo::IsOpen(raidInfor.m_LevelRequire, StaticData::m_LastCampaignLevelId));
}

// The first vector holds the purchases left, attacks left, maximum attacks and price of a turn;
// each later vector is one challenge. A short head leaves the earlier state untouched.
void PopupListRaidChallenge::OnStatus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply || reply->aVector().empty()) return;
    const auto& head = reply->aVector()[0].aLong();
    if (head.size() < 4) return;
    m_NumBuyLeft = static_cast<int>(head[0]);
    m_NumAttackLeft = static_cast<int>(head[1]);
    m_MaxAttack = static_cast<int>(head[2]);
    m_PrizeBuyAtk = head[3];
    RemoveRedDotWhenNoTurn();
    ShowTurns();
    const int cleared = StaticData::m_LastCampaignLevelId;
    m_ListRaid.clear();
    bool lastOpen = false;
    for (size_t k = 1; k < reply->aVector().size(); ++k) {
        const auto& v = reply->aVector()[k].aLong();
        if (v.size() < 2) continue;
        // A row is power, required level, reward numbers, -1, then monster ids. For 5000, 12, 3,
        // 7, -1, 101, 102 cut stops at 4: the reward is 3, 7 and the monsters are 101, 102.
        // Without a -1 everything after the level is reward and the team is empty.
        size_t cut = 2;
        while (cut < v.size() && v[cut] != -1) ++cut;
        auto bonus = BonusModel::ParseBonusPreview(
            std::vector<int64_t>(v.begin() + 2, v.begin() + static_cast<long>(cut)));
        std::vector<int64_t> monsters;
        if (cut < v.size()) monsters.assign(v.begin() + static_cast<long>(cut) + 1, v.end());
        // The raid index is the list's size before the row is added, so it counts from 0 over the
        // rows kept.
        m_ListRaid.emplace_back(m_RaidType, static_cast<int>(m_ListRaid.size()), static_cast<int>(v[1]),
                                static_cast<int>(v[0]), std::move(bonus), std::move(monsters));
        const RaidChallengeInfo& info = m_ListRaid.back();
        lastOpen = RaidChallengeInfo::IsOpen(info.m_LevelRequire, cleared);
        SetDataReward(lastOpen ? info : m_ListRaid.front());
    }
    if (!m_PoolGroup) return;
    m_PoolGroup->setAdapter(std::vector<PoolItem>(m_ListRaid.begin(), m_ListRaid.end()), true);
    // With the last challenge open the list scrolls to the row before it, for example index 3 of 5
    // rows. A single row has no such neighbour, hence the size check.
    if (lastOpen && m_ListRaid.size() >= 2)
        m_PoolGroup->scrollTo(static_cast<int>(m_ListRaid.size()) - 2, kScrollSeconds, false);
}

PopupFormationDynamic* PopupListRaidChallenge::Battle(const RaidChallengeInfo& raidInfo) {
    if (m_NumAttackLeft < 1) {
        OutOfTurns();
        return nullptr;
    }
    // OnBattle picks the battle mode from this value when the reply arrives.
    m_SaveRaidType = raidInfo.m_RaidType;
    auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormationRaid());
    auto enemy = std::make_shared<FormationEnemyData>(raidInfo.m_ListMonsterId, raidInfo.m_Power, false);
    // The rule comes in with a MODE_PLAY reply; until then the popup is opened with a null rule.
    auto it = m_Rule.find(m_RaidType);
    PopupFormationDynamic* popup =
        PopupFormationDynamic::ShowUp(saved, enemy, it == m_Rule.end() ? nullptr : it->second, nullptr);
    if (!popup) return nullptr;
    const int raidType = raidInfo.m_RaidType, raidIndex = raidInfo.m_RaidIndex;
    // The callback copies two numbers and takes the sender from the game context, so it does not
    // need this list to be alive when the player confirms.
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                             [raidType, raidIndex](std::shared_ptr<HeroesFormation> formation) {
                                 if (!formation) return;
                                 // Battles and sweeps share this saved line-up, so the next popup
                                 // of either kind starts from it.
                                 SettingManager::SaveFormationRaid(*formation);
                                 const std::vector<int64_t> lineUp = formation->ToListServerHeroId();
                                 const auto& sender = GameContext::GetIntance().dataSender;
                                 if (sender) sender->EventRaidBattle(raidType, raidIndex, lineUp);
                                 engine::Debug::Log("--- raid line-up: " + Utils::JoinTexts(lineUp));
                             });
    return popup;
}

void PopupListRaidChallenge::OnBattle(const engine::Bytes* data) {
    auto battle = ReadBattle(data);
    if (!battle) return;
    battle->m_Mode = BattleModeOf(m_SaveRaidType);
    Utils::LoadBattleScene(std::move(battle), kVillageScene, PopupId::PopupEvenRaid);
}

// Sweeping goes through two popups: the picker gives the count, at most the turns left, and the
// line-up popup then sends the request.
void PopupListRaidChallenge::OnSmashClick() {
    if (m_NumAttackLeft < 1) {
        OutOfTurns();
        return;
    }
    PopupSmash* picker = PopupSmash::ShowUp(m_NumAttackLeft, 1);
    if (!picker) return;
    // Both callbacks can run after the list is gone, so they hold a checked reference instead of a
    // bare this.
    engine::Ref<PopupListRaidChallenge> self(this);
    picker->SetSmashClickCallback([self](int count) {
        if (!self) return;
        auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormationRaid());
        auto it = self->m_Rule.find(self->m_RaidType);
        // No enemy team is passed, unlike in Battle.
        PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(
            saved, nullptr, it == self->m_Rule.end() ? nullptr : it->second, nullptr);
        if (!popup) return;
        engine::Ref<PopupFormationDynamic> lineUpPopup(popup);
        popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                                 [self, count, lineUpPopup](std::shared_ptr<HeroesFormation> formation) {
                                     if (!formation || !self) return;
                                     SettingManager::SaveFormationRaid(*formation);
                                     // The count is parked here because OnSmash needs it to take
                                     // the turns off once the reply is in.
                                     CellRaidChallenge::NumberSmashLastSelected = count;
                                     // Read on confirmation, so the sweep goes to the target set
                                     // at that moment and not the one from when the picker opened.
                                     const RaidChallengeInfo& target = self->m_SmashRaidInfo;
                                     self->m_SaveRaidType = target.m_RaidType;
                                     const auto& sender = GameContext::GetIntance().dataSender;
                                     if (sender)
                                         sender->EventRaidSmash(target.m_RaidType, target.m_RaidIndex, count,
                                                                formation->ToListServerHeroId());
                                     // The line-up popup may already be gone, so it is reached
                                     // through its own reference.
                                     if (lineUpPopup) engine::Destroy(lineUpPopup->sceneObject());
                                 });
    });
}

// The result is shown for a defeat as well, but turns are taken off only if the first battle was
// won: with 5 left and a count of 3, a win leaves 2.
void PopupListRaidChallenge::OnSmash(const engine::Bytes* data) {
    auto battle = ReadBattle(data);
    if (!battle) return;
    battle->m_Mode = BattleModeOf(m_SaveRaidType);
    PopupBattleEnd::ShowUp(*battle, battle->GetBattlePointDetail(0));
    if (battle->m_LstBattleData.empty() || !battle->m_LstBattleData[0] ||
        !battle->m_LstBattleData[0]->IsTeam1Win())
        return;
    m_NumAttackLeft -= CellRaidChallenge::NumberSmashLastSelected;
    // Cleared so that another sweep reply cannot take the same turns off again.
    CellRaidChallenge::NumberSmashLastSelected = 0;
    ShowTurns();
    RemoveRedDotWhenNoTurn();
}

void PopupListRaidChallenge::ButtonBuyTurnClick() {
    // A toast replaces the purchase popup when no purchases remain; otherwise m_NumBuyLeft is
    // handed to the popup.
    if (m_NumBuyLeft <= 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_TURN_BUY_NEED_UPGRADE_VIP"));
        return;
    }
    PopupBuyItem* popup = PopupBuyItem::ShowUp(
        Utils::createSprite(kIconTurn), m_PrizeBuyAtk, GameContext::GetIntance().m_Gem, ShopCurrencyType::GEM,
        m_NumBuyLeft, I2LanguagesHelper::GetTranslation("MSG_UPGRADE_VIP_TO_BONUS_PURCHASE"));
    if (!popup) return;
    popup->SetTitle(I2LanguagesHelper::GetTranslation("MSG_BUY_TURN"));
    engine::Ref<PopupListRaidChallenge> self(this);
    popup->m_BuyClickCb = [self](int number) {
        if (!self) return;
        engine::Debug::Log("--- buy turn: " + std::to_string(number));
        if (self->m_DataSender) self->m_DataSender->EventRaidBuyTurn(self->m_RaidType, number);
    };
}

// The reply holds purchases left, attacks left, maximum attacks and the new gem balance. A reply
// of 1, 6, 5, 900 shows 6/5 and sets the gems to 900. The price is not part of it, so
// m_PrizeBuyAtk stays as the last status gave it.
void PopupListRaidChallenge::OnBuyTurn(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply || reply->aLong().size() < 4) return;
    const auto& v = reply->aLong();
    m_NumBuyLeft = static_cast<int>(v[0]);
    m_NumAttackLeft = static_cast<int>(v[1]);
    m_MaxAttack = static_cast<int>(v[2]);
    ShowTurns();
    GameContext::GetIntance().m_Gem = v[3];
    engine::Debug::LogError("Data raid after buy " + std::to_string(m_NumBuyLeft) + "," +
                            std::to_string(m_PrizeBuyAtk) + "," + std::to_string(m_NumAttackLeft) + "," +
                            std::to_string(m_MaxAttack));
    engine::Debug::Log("--------- Num Atk: " + std::to_string(m_NumAttackLeft));
    engine::Debug::Log("--------- Max Atk: " + std::to_string(m_MaxAttack));
    engine::Debug::Log("--------- gem update: " + std::to_string(v[3]));
}

void PopupListRaidChallenge::ButtonCloseClicked() { engine::Destroy(sceneObject()); }

void PopupListRaidChallenge::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::MODE_PLAY: {
            // A rule is stored once per raid type and later replies do not replace it. When none
            // could be read the entry stays absent, so the next reply is tried.
            if (HasRule(m_RaidType)) break;
            auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
            if (!reply) break;
            if (auto rule = HeroesFormationRule::FromReply(*reply, false))
                m_Rule[m_RaidType] = std::make_shared<HeroesFormationRule>(std::move(*rule));
            break;
        }
        case DataSender::EVENT_RAID_STATUS:
            OnStatus(data);
            break;
        case DataSender::EVENT_RAID_BATTLE:
            OnBattle(data);
            break;
        case DataSender::EVENT_RAID_BUY_TURN:
            OnBuyTurn(data);
            break;
        case DataSender::EVENT_RAID_SMASH:
            OnSmash(data);
            break;
        default:
            break;
    }
}
