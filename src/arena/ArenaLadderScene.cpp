/*
 * Runs the ladder screen shared by four arena forms, taking requests and limits from a kForms row
 * and event ids from the arena type's info. Start asks for the rule if needed and for the status;
 * ProcessKEvent routes each reply to its handler, and a saved defence leads to a new status. A
 * search fills a rival manager kept in StaticData, OfferNextRival draws from it and opens the
 * line-up popup, and the popup's action calls Attack. The battle reply ends the path by loading
 * the battle scene.
 */
#include "arena/ArenaLadderScene.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "arena/ArenaPlayer.h"
#include "arena/ArenaRivalManager.h"
#include "arena/CellTopArena.h"
#include "arena/PanelPlayerArenaInfo.h"
#include "arena/PlayerInfoData.h"
#include "arena/PopupArenaBattleRecord.h"
#include "arena/PopupArenaRewardNew.h"
#include "arena/PopupRankDetail.h"
#include "battle/record/ListBattleData.h"
#include "engine/Debug.h"
#include "engine/LayoutElement.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "formation/HeroesFormation.h"
#include "formation/ModeButtonFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/RuleManeger.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/gates/Teleport.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupHelp.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"

namespace {

using Sender = void (DataSender::*)();
using LineupSender = void (DataSender::*)(const std::vector<int64_t>&);
using BattleSender = void (DataSender::*)(int, const std::vector<int64_t>&);

// What differs between the four forms beyond the arena type's row.
struct LadderForm {
    // The key FormOf searches by; each row needs its own type, since the first match wins.
    ArenaType type;
    Sender status;
    LineupSender defence;
    Sender search;
    BattleSender battle;
    Sender topList;  // null: the form shows its season reward instead
    // Points at the StaticData slot, not at the manager in it, so a search can replace the manager
    // and later reads through the row see the new one.
    std::shared_ptr<ArenaRivalManager>* rivals;
    // Longest defence vector taken as a defence; longer or empty opens the editor.
    size_t maxDefenceIds;
    // Selects the two-team behaviour: its own saved attack line-up, its own hero locks, the energy
    // value and the trial version of the popup.
    bool trial;
    // Newbie crystal crown captions are plain English words.
    bool plainCaptions;
    const char* emptySearchLog;
};

// The limits count ids in groups of seven, six heroes and a pet: 7 is one team and 14 is two. Rows
// are filled by position, so a new field in LadderForm must be added at the same place in all
// four.
const std::array<LadderForm, 4> kForms = {{
    {ArenaType::CRYSTAL_CROWN, &DataSender::CrystalStatus, &DataSender::CrystalSaveDefensiveLineup,
     &DataSender::CrystalSearchRival, &DataSender::CrystalBattle, &DataSender::CrystalTopPlayer,
     &StaticData::m_ArenaRivalCrystal, 7, false, false, "============= Error to find player!"},
    {ArenaType::CRYSTAL_CROWN_NEWBIE, &DataSender::CrystalNewbieStatus,
     &DataSender::CrystalNewbieSaveDefensive, &DataSender::CrystalNewbieSearchRival,
     &DataSender::CrystalNewbieBattle, nullptr, &StaticData::m_ArenaRivalCrystalNewbie, 7, false, true,
     "=================== Error to find user!"},
    {ArenaType::TRIAL_OF_CHAMPION, &DataSender::TrialChampStatus, &DataSender::TrialChampSaveDefensiveLineup,
     &DataSender::TrialChampSearchRival, &DataSender::TrialChampBattle, &DataSender::TrialChampTopPlayer,
     &StaticData::m_ArenaRivalTrial, 14, true, false, "============ Error to find player!"},
    {ArenaType::TRIAL_OF_NEWBIE, &DataSender::TrialChampNewbieStatus,
     &DataSender::TrialChampNewbieSaveDefensiveLineup, &DataSender::TrialChampNewbieSearchRival,
     &DataSender::TrialChampNewbieBattle, nullptr, &StaticData::m_ArenaRivalTrialNewbie, 14, true, false,
     "============ Error to find player!"},
}};

const LadderForm& FormOf(ArenaType type) {
    for (const LadderForm& form : kForms)
        if (form.type == type) return form;
    // A type without a row gets the crystal crown's, so callers can use the reference without a
    // check.
    return kForms[0];
}

std::string Caption(const LadderForm& form, const char* key, const char* plain) {
    return form.plainCaptions ? std::string(plain) : I2LanguagesHelper::GetTranslation(key);
}

// Saturates instead of wrapping: 4294967297 becomes 2147483647. CutTo32Bits keeps the low 32 bits
// and makes the same number 1, so the two are not interchangeable: this one suits amounts, the
// other matches how defence ids are kept.
int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// An index past the end yields a shared empty vector, so a short reply reads as missing data. The
// static gives that reference a lasting target; in the other case it refers into the list, which
// must outlive its use.
const std::vector<int64_t>& VectorAt(const pbdson::ListCommonVector& list, size_t index) {
    static const std::vector<int64_t> kEmpty;
    return index < list.aVector().size() ? list.aVector()[index].aLong() : kEmpty;
}

// With VectorAt this makes absent numbers 0, so the reply handlers can read fixed positions
// without testing the length first.
int64_t ValueAt(const std::vector<int64_t>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

// The rival's profile as the line-up popup's enemy side.
std::shared_ptr<FormationEnemyData> EnemyOf(const ArenaPlayer& rival) {
    const PlayerInfoData profile = rival.ToPlayerInfoData();
    auto enemy =
        std::make_shared<FormationEnemyData>(profile.m_LstHeroModel, ClampToInt(profile.m_Power), false);
    // Replaced only when the profile has a pet list, so a null one does not overwrite what the
    // constructor set.
    if (profile.m_LstPetModel) enemy->m_LstPetModel = profile.m_LstPetModel;
    enemy->m_GuildSkillState = profile.m_GuildSkillState;
    return enemy;
}

// The server ids cut to 32 bits, as the defence keeps them.
std::vector<int64_t> CutTo32Bits(const std::vector<int64_t>& ids) {
    std::vector<int64_t> out;
    out.reserve(ids.size());
    for (int64_t id : ids) out.push_back(static_cast<int32_t>(id));
    return out;
}

}  // namespace

ArenaLadderScene::ArenaLadderScene(ArenaType arenaType) : m_ArenaType(arenaType) {
    // One ticket per battle in the newbie crystal crown, two in the other three forms, both trials
    // included.
    m_TicketPerBattle = arenaType == ArenaType::CRYSTAL_CROWN_NEWBIE ? 1 : 2;
}

ArenaLadderScene::~ArenaLadderScene() = default;

const ArenaTypeInfo& ArenaLadderScene::Info() const { return GetArenaTypeInfo(m_ArenaType); }

bool ArenaLadderScene::IsTrial() const { return FormOf(m_ArenaType).trial; }

// Returns the static slot by reference, so assigning to the result replaces the stored manager. As
// the slot is outside the scene, rivals left from one visit are still on offer when the screen is
// opened again.
std::shared_ptr<ArenaRivalManager>& ArenaLadderScene::RivalManager() const {
    return *FormOf(m_ArenaType).rivals;
}

// Prepares the callbacks before sending the status requests. The top list cells and panel buttons
// capture the arena type by value and not the scene, so those callbacks do not depend on its
// lifetime.
void ArenaLadderScene::Start() {
    BaseScene::Start();
    const LadderForm& form = FormOf(m_ArenaType);
    const ModePlay mode = Info().mode;
    // A rule already in StaticData makes the defence button usable at once. Otherwise the rule is
    // requested and the button is armed in OnRule, when the reply has been read.
    if (StaticData::m_RuleManager && StaticData::m_RuleManager->GetRule(mode))
        ArmDefenceButton(false);
    else if (m_DataSender)
        m_DataSender->ModePlay(mode, -1);

    if (form.topList) {
        if (m_GoCellPrefab) m_GoCellPrefab->SetActive(false);
        // The adapter in OnTopList must hold the same std::shared_ptr<ArenaPlayer> that As asks
        // for here; with another item type the cell would be skipped.
        if (m_PoolGroup)
            m_PoolGroup->howToUseCellData(
                [type = m_ArenaType](engine::SceneObject* go, const PoolItem& item) {
                    auto* cell = go ? go->Get<CellTopArena>() : nullptr;
                    const auto* player = item.As<std::shared_ptr<ArenaPlayer>>();
                    if (!cell || !player) return;
                    go->SetActive(true);
                    cell->SetData(*player, type);
                });
    }
    if (m_PanelInfo) {
        m_PanelInfo->m_RecordClickCb = [type = m_ArenaType] { PopupArenaBattleRecord::ShowUp(type); };
        m_PanelInfo->m_RewardViewClick = [type = m_ArenaType] { PopupArenaRewardNew::ShowUp(type); };
    }
    if (m_ArenaType == ArenaType::CRYSTAL_CROWN) LoadCurrentTutorial();

    SendStatus();
    if (m_DataSender) m_DataSender->ArenaStatus();

    if (!form.trial) {
        const HeroesFormation saved = SettingManager::GetFormationArena1();
        // Asks for the heroes of the first team in the saved attack line-up, the one
        // SavedAttackTeam later offers. Without a saved team there is nothing to ask for, and
        // m_Team[0] would be out of range.
        if (!saved.m_Team.empty() && m_DataSender) {
            const auto& slots = saved.m_Team[0].m_LineUpHeroID;
            m_DataSender->HeroRequestInfo(std::vector<int64_t>(slots.begin(), slots.end()));
        }
    }
}

void ArenaLadderScene::SendStatus() {
    if (m_DataSender) (m_DataSender.get()->*FormOf(m_ArenaType).status)();
}

// The first two ids are common to all forms and the rest come from this form's info row. At most
// one branch runs, so the order decides if two ids should ever be equal.
void ArenaLadderScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    const ArenaTypeInfo& info = Info();
    if (eventId == DataSender::MODE_PLAY) {
        OnRule(data);
    } else if (eventId == DataSender::ARENA_STATUS) {
        OnArenaStatus(data);
    } else if (eventId == info.status) {
        OnStatus(data);
    } else if (eventId == info.defence) {
        // The reply itself is not read. The new status brings the stored defence back, and
        // OnStatus then updates m_DefensiveFormation and the hero locks from it.
        SendStatus();
    } else if (eventId == info.search) {
        OnSearch(data);
    } else if (eventId == info.battle || eventId == info.revenge) {
        OnBattle(data);
    } else if (eventId == info.newRecordPush) {
        PopupArenaBattleRecord::ShowUp(m_ArenaType);
    } else if (FormOf(m_ArenaType).topList && eventId == info.topList) {
        // Reached only in forms with a top list request; the newbie forms have none and show their
        // season reward instead.
        OnTopList(data);
    }
}

// ---- Rule and defence

void ArenaLadderScene::OnRule(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    // A reply that yields no rule ends here, leaving the stored rules and the defence button
    // untouched.
    auto rule = HeroesFormationRule::FromReply(*reply, false);
    if (!rule) return;
    // The manager is created on first need and shared through StaticData, so the next Start for
    // this mode finds the rule and skips the request.
    if (!StaticData::m_RuleManager) StaticData::m_RuleManager = std::make_shared<RuleManeger>();
    StaticData::m_RuleManager->AddRule(Info().mode, std::make_shared<HeroesFormationRule>(std::move(*rule)));
    ArmDefenceButton(true);
}

// With afterStatus a save is followed at once by a status request, besides the one sent when the
// save is answered.
void ArenaLadderScene::ArmDefenceButton(bool afterStatus) {
    if (!m_PanelInfo) return;
    engine::Ref<ArenaLadderScene> self(this);
    m_PanelInfo->m_DefensiveClickCb = [self, afterStatus] {
        // Reads m_DefensiveFormation at click time, so the editor opens on the defence from the
        // latest usable status, not on the one known when the button was armed.
        if (self) self->OpenDefenceEditor(self->m_DefensiveFormation, afterStatus);
    };
}

// A null saved line-up opens the editor without a team, as OnStatus does when no usable defence
// came. The new defence goes from the popup to the server and returns through the next status.
void ArenaLadderScene::OpenDefenceEditor(std::shared_ptr<HeroesFormation> saved, bool afterStatus) {
    const LadderForm& form = FormOf(m_ArenaType);
    StaticData::m_ModeButton = ModeButtonFormation::SAVE;
    auto rule = StaticData::m_RuleManager ? StaticData::m_RuleManager->GetRule(Info().mode) : nullptr;
    // The popup edits the line-up it is given in place; the kept defence changes only with the next status.
    auto team = saved ? std::make_shared<HeroesFormation>(*saved) : nullptr;
    PopupFormationDynamic* popup =
        PopupFormationDynamic::ShowUp(Info().mode, std::move(team), nullptr, rule, nullptr, 0);
    if (!popup) return;
    engine::Ref<ArenaLadderScene> self(this);
    popup->SetActionCallback(Caption(form, "LBL_SAVE", "Save"),
                             [self, afterStatus](std::shared_ptr<HeroesFormation> formation) {
                                 // The popup can call this later, so the scene, the line-up and
                                 // the sender are each tested again before the save is sent.
                                 if (!self || !formation || !self->m_DataSender) return;
                                 const LadderForm& f = FormOf(self->m_ArenaType);
                                 (self->m_DataSender.get()->*f.defence)(formation->ToListServerHeroId());
                                 if (afterStatus) self->SendStatus();
                             });
}

// ---- Replies

void ArenaLadderScene::OnStatus(const engine::Bytes* data) {
    // An unreadable reply changes nothing: the numbers, defence and locks of the previous status
    // stay.
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    const LadderForm& form = FormOf(m_ArenaType);
    // The first vector holds power, rank, points, attacks, maximum attacks and, for the trials,
    // energy, in that order. Missing numbers become 0.
    const std::vector<int64_t>& head = VectorAt(*reply, 0);
    m_PlayerPower = ValueAt(head, 0);
    m_CurrRank = ClampToInt(ValueAt(head, 1));
    m_PlayerPoint = ClampToInt(ValueAt(head, 2));
    m_NumberAttack = ClampToInt(ValueAt(head, 3));
    m_MaxNumberAttack = ClampToInt(ValueAt(head, 4));
    if (form.trial) m_EnergyBattle = static_cast<float>(ValueAt(head, 5));
    if (m_PanelInfo)
        m_PanelInfo->SetPlayerInfo(m_ArenaType, m_CurrRank, m_PlayerPower, m_PlayerPoint, m_NumberAttack,
                                   m_MaxNumberAttack);

    const bool newbie = Info().newbie;
    if (newbie) ShowSeasonReward(VectorAt(*reply, 1));
    // Newbie replies carry the season reward in vector 1, which moves the defence to vector 2; in
    // the other forms the defence is vector 1.
    const std::vector<int64_t>& defence = VectorAt(*reply, newbie ? 2 : 1);
    if (defence.empty() || defence.size() > form.maxDefenceIds) {
        // The kept m_DefensiveFormation is not cleared here. The editor starts without a team, and
        // the top list below is still requested.
        OpenDefenceEditor(nullptr, false);
    } else {
        m_DefensiveFormation = std::make_shared<HeroesFormation>();
        m_DefensiveFormation->ImportFromListServerHeroId(CutTo32Bits(defence));
        // Collects hero ids only. A full trial defence has 14 ids; indexes 6 and 13 are pets, so
        // 12 are locked. A full crystal crown defence has 7, of which 6 are locked.
        std::vector<int64_t> locked;
        for (size_t i = 0; i < defence.size(); ++i) {
            // Every seventh id is a team's pet.
            if (i % 7 == 6) continue;
            if (!form.trial && i >= 6) break;
            locked.push_back(static_cast<int32_t>(defence[i]));
        }
        // The trials and the crystal crown each update their own lock status, so a change in one
        // does not go through the other's call.
        if (form.trial)
            PlayerInventory::GetInstance().UpdateLockStatusTrialOfChampion(locked);
        else
            PlayerInventory::GetInstance().UpdateLockStatusCrystalCrown(locked);
    }
    if (form.topList) {
        if (m_PoolGroup) m_PoolGroup->reloadDataToVisibleCell();
        // Every readable status in these forms fetches the top list again, so it is also refreshed
        // after a saved defence or a successful search.
        if (m_DataSender) (m_DataSender.get()->*form.topList)();
    }
}

void ArenaLadderScene::ShowSeasonReward(const std::vector<int64_t>& reward) {
    if (!m_RewardGroup) return;
    // Runs on each newbie status, so the old cells must go first or rewards would pile up.
    // Counting down keeps the remaining indexes valid if a child leaves the group at once. A
    // reward that cannot be parsed leaves the group empty.
    for (int i = m_RewardGroup->childCount() - 1; i >= 0; --i) engine::Destroy(m_RewardGroup->GetChild(i));
    auto bonus = BonusModel::ParseBonusPreview(reward);
    if (!bonus) return;
    for (const ModelObject& model : bonus->ToListModelObject(false)) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(m_PathGameItem, m_RewardGroup.get());
        auto* cell = go ? go->Get<GameItem>() : nullptr;
        if (!cell) continue;
        cell->SetItem(model, false);
        if (auto* element = go->Get<engine::LayoutElement>()) engine::Destroy(element);
        go->transform()->SetLocalScale({0.85f, 0.85f, 0.85f});
    }
}

void ArenaLadderScene::OnArenaStatus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    const int index = Info().countdownIndex;
    // A negative index means no countdown for this form. It must be caught before the cast to
    // size_t: -1 would become a huge index, ValueAt would return 0 and the countdown would be set
    // to 0.
    if (!reply || index < 0 || !m_TextCountdown) return;
    m_TextCountdown->SetCountdownTime(ClampToInt(ValueAt(reply->aLong(), static_cast<size_t>(index))), "", "",
                                      false);
}

void ArenaLadderScene::OnTopList(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::PbListUser>(data);
    if (!reply) return;
    // Cleared only after the reply has been parsed, so a failed one leaves the previous players in
    // place.
    m_TopPlayers.clear();
    int rank = 1;
    for (const pbdson::PbUser& user : reply->aUser()) {
        auto player = std::make_shared<ArenaPlayer>();
        player->ImportFromPbUser(user);
        if (user.userInfo() && !user.userInfo()->aLong().empty())
            player->m_AvatarFrameId = ClampToInt(user.userInfo()->aLong()[0]);
        player->m_ArenaPointCaption = I2LanguagesHelper::GetTranslation("LBL_POINT");
        // The rank is the position in the reply, starting at 1, so the order of the users must be
        // kept.
        player->m_Rank = rank++;
        m_TopPlayers.push_back(std::move(player));
    }
    if (m_PoolGroup)
        m_PoolGroup->setAdapter(std::vector<PoolItem>(m_TopPlayers.begin(), m_TopPlayers.end()), true);
}

// ---- Search, offer, attack

void ArenaLadderScene::ButtonRefreshAndBattleClick() {
    const auto& rivals = RivalManager();
    // Uses up the rivals already found before searching again. The search branch returns at once
    // because OnSearch makes the offer when its reply arrives.
    if (!rivals || !rivals->HasNextList()) {
        if (m_DataSender) (m_DataSender.get()->*FormOf(m_ArenaType).search)();
        return;
    }
    OfferNextRival();
}

void ArenaLadderScene::OnSearch(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::PbListUser>(data);
    if (!reply) return;
    const LadderForm& form = FormOf(m_ArenaType);
    auto list = std::make_shared<ArenaPlayerList>();
    int rank = 1;
    for (const pbdson::PbUser& user : reply->aUser()) {
        auto player = std::make_shared<ArenaPlayer>(user);
        player->m_Rank = rank++;
        if (!form.trial && user.userInfo() && !user.userInfo()->aLong().empty())
            player->m_AvatarFrameId = ClampToInt(user.userInfo()->aLong()[0]);
        player->m_ArenaPointCaption = Caption(form, "LBL_POINT", "Point");
        player->m_ArenaPoint =
            user.info() && !user.info()->aLong().empty() ? ClampToInt(user.info()->aLong()[0]) : 0;
        list->push_back(std::move(player));
    }
    // This reply's myRank is used as the countdown handed to the line-up popup, not as a rank. It
    // is stored before the empty test, so it changes even when no rival was found.
    m_TimeCountdown = static_cast<float>(reply->myRank());
    if (list->empty()) {
        engine::Debug::LogError(form.emptySearchLog);
        // The previous manager stays in its slot, and no popup opens.
        return;
    }
    auto manager = std::make_shared<ArenaRivalManager>();
    manager->SetListArenaPlayer(std::move(list));
    // Must come before OfferNextRival, which reads its rivals from this slot.
    RivalManager() = std::move(manager);
    SendStatus();
    OfferNextRival();
}

// Never returns null. The trials and the crystal crown have separate saved line-ups; an empty one
// falls back to the defence, and if no defence is known either, the empty line-up itself is
// returned.
std::shared_ptr<HeroesFormation> ArenaLadderScene::SavedAttackTeam() const {
    auto saved = std::make_shared<HeroesFormation>(IsTrial() ? SettingManager::GetFormationArena3()
                                                             : SettingManager::GetFormationArena1());
    // A copy: the popup edits the line-up it is given in place.
    if (saved->IsFormationEmpty() && m_DefensiveFormation)
        return std::make_shared<HeroesFormation>(*m_DefensiveFormation);
    return saved;
}

void ArenaLadderScene::OfferNextRival() {
    const auto& rivals = RivalManager();
    auto chunk = rivals ? rivals->GetNextList() : nullptr;
    // Only the first rival of the chunk is offered; an exhausted manager or a null entry ends the
    // offer without a popup.
    if (!chunk || chunk->empty() || !chunk->front()) return;
    std::shared_ptr<ArenaPlayer> rival = chunk->front();
    const LadderForm& form = FormOf(m_ArenaType);
    const ModePlay mode = Info().mode;
    // Keeps a second popup from opening over one still in use. The open one stays, and its action
    // is set below to attack the rival just drawn.
    if (!pop || pop->IsDestroying()) {
        StaticData::m_ModeButton = ModeButtonFormation::ATTACK;
        auto rule = StaticData::m_RuleManager ? StaticData::m_RuleManager->GetRule(mode) : nullptr;
        PopupFormationDynamic* opened =
            form.trial ? PopupFormationDynamic::ShowUpForTrial(mode, SavedAttackTeam(), EnemyOf(*rival), rule,
                                                               nullptr, m_TimeCountdown, m_EnergyBattle)
                       : PopupFormationDynamic::ShowUp(mode, SavedAttackTeam(), EnemyOf(*rival), rule,
                                                       nullptr, m_TimeCountdown);
        pop = engine::Ref<PopupFormationDynamic>(opened);
    }
    // Covers a popup that failed to open, since the Ref then holds null.
    if (!pop) return;
    engine::Ref<ArenaLadderScene> self(this);
    // The callback holds the rival by shared_ptr, so it stays alive even if a new search replaces
    // the manager it came from.
    pop->SetActionCallback(Caption(form, "LBL_TITLE_ATTACK", "Attack"),
                           [self, rival](std::shared_ptr<HeroesFormation> formation) {
                               if (self) self->Attack(rival, std::move(formation));
                           });
}

void ArenaLadderScene::Attack(std::shared_ptr<ArenaPlayer> rival,
                              std::shared_ptr<HeroesFormation> formation) {
    // The line-up is stored before the request goes out, so SavedAttackTeam offers it next time
    // even if no sender was there. Outside the trials it also becomes the home line-up.
    if (!rival || !formation) return;
    const LadderForm& form = FormOf(m_ArenaType);
    if (form.trial) {
        SettingManager::SaveFormationArena3(*formation);
    } else {
        SettingManager::SaveFormationArena1(*formation);
        SettingManager::SaveFormationHome(*formation);
    }
    if (m_DataSender)
        (m_DataSender.get()->*form.battle)(ClampToInt(rival->m_UserId), formation->ToListServerHeroId());
}

// Serves both attack and revenge replies. The info vector holds the player's points and change,
// the rival's points and change, the Pelk total and the Pelk gained, at indexes 0 to 5.
void ArenaLadderScene::OnBattle(const engine::Bytes* data) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
    if (!record) return;
    auto battle = ListBattleData::Parse(*record, true);
    if (!battle) return;
    const std::vector<int64_t> info = record->info() ? record->info()->aLong() : std::vector<int64_t>();
    const bool trial = IsTrial();
    if (trial) engine::Debug::Log("----- Count num value: " + std::to_string(info.size()));
    // The crystal crown shows points only for a full six-number vector; the trial for any it gets.
    const bool withPoints = trial ? !info.empty() : info.size() == 6;
    // A trial reply with three numbers still makes a result, with the rest 0, and leaves the Pelk
    // total alone. A crystal crown reply with five makes no result, yet its entry 4 updates the
    // total.
    if (withPoints) {
        auto points = std::make_shared<ArenaPointResult>();
        points->m_MyArenaPoint = ClampToInt(ValueAt(info, 0));
        points->m_MyAreaPointAdd = ClampToInt(ValueAt(info, 1));
        points->m_RivalArenaPoint = ClampToInt(ValueAt(info, 2));
        points->m_RivalArenaPointAdd = ClampToInt(ValueAt(info, 3));
        points->m_NumberPelkAdd = ClampToInt(ValueAt(info, 5));
        battle->m_ArenaPointResult = std::move(points);
    }
    // A vector too short to hold the total leaves the player's Pelk as it is.
    if (info.size() > 4) GameContext::GetIntance().m_PelkToken = info[4];
    battle->m_Mode = Info().mode;
    // Comes last because it moves the battle away: the mode and the point result have to be set on
    // it before.
    Utils::LoadBattleScene(std::move(battle), Info().scene, PopupId::PopupNone);
}

// ---- Buttons

void ArenaLadderScene::ButtonBackClick() { TeleportEx::Teleport::To(TeleportEx::GateWayID::ArenaScene); }

// The rank details and the help popup share the form's one help key, so changing that key affects
// both.
void ArenaLadderScene::OnClickShowRankDetail() { PopupRankDetail::ShowUp(Info().helpKey, m_ArenaType); }

// The one-number form offers only the three currency tabs; the list form opens on the arena shop.
void ArenaLadderScene::ButtonShopClick() { PopupShop::ShowUp(std::vector<int>{PopupShop::SHOP_ARENA}); }

void ArenaLadderScene::HelpClick() { PopupHelp::showYourselfWithKey(Info().helpKey); }
