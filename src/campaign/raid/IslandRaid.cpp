/*
 * Turns the number lists of the raid replies into island and boss models, and carries the steps
 * shared by the code that attacks them. A reader yields an IslandModel, MakeMonsters turns its
 * creeps into monsters for the enemy side, and OpenLineUp lets the player pick a team and hands
 * its hero ids to the caller, who sends the attack. Nothing is stored here: daffodils, islands and
 * tower level sit in the session's CelestialModel, the last line-up in SettingManager.
 */
#include "campaign/raid/IslandRaid.h"

#include <string>

#include "campaign/CelestialModel.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "formation/HeroesFormation.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/proto/Envelope.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemShowToast.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/models/MonsterModel.h"

namespace IslandRaid {

// Guards fill indices 4 to 27 and the reward preview starts at 28. A vector of 14 numbers gives
// two guards (4 to 7 and 8 to 11); the loose numbers at 12 and 13 are dropped and bonus stays
// empty.
std::optional<IslandModel> ReadIsland(const std::vector<int64_t>& v) {
    if (v.size() < kIslandHeader) return std::nullopt;
    IslandModel island;
    island.m_IslandId = static_cast<int>(v[0]);
    island.m_IslandPower = static_cast<int>(v[1]);
    island.m_EnableAtk = static_cast<int>(v[2]);
    island.m_TimeCountdown = TimeStruct(v[3]);
    for (size_t g = 0; g < kGuards; ++g) {
        const size_t at = kIslandHeader + g * kGuardLongs;
        // Tests the end of the guard before reading it, so the four reads below stay inside the
        // vector.
        if (at + kGuardLongs > v.size()) break;
        CreepIslandModel creep;
        creep.m_CreepId = static_cast<int>(v[at]);
        creep.m_Level = static_cast<int>(v[at + 1]);
        creep.m_CurrHp = static_cast<int>(v[at + 2]);
        creep.m_MaxHp = static_cast<int>(v[at + 3]);
        island.listCreep.push_back(creep);
    }
    const size_t preview = kIslandHeader + kGuards * kGuardLongs;
    if (v.size() > preview) island.bonus.assign(v.begin() + static_cast<long>(preview), v.end());
    return island;
}

bool ReadIslands(const pbdson::ListCommonVector& reply, CelestialModel& model, TimeStruct& zoneTimer) {
    // Vector 0 is the zone's header and the islands start at vector 1. Either header number may be
    // absent, and the model then keeps its old value for it.
    const auto& vectors = reply.aVector();
    if (vectors.empty()) return false;
    const auto& head = vectors[0].aLong();
    if (!head.empty()) model.m_NumberDaffodil = static_cast<int>(head[0]);
    if (head.size() > 1) model.m_TimeCountdown = TimeStruct(head[1]);
    // Cleared only after the empty-reply test, so a reply without vectors leaves the earlier
    // islands in place.
    model.m_ListIslandModel.clear();
    for (size_t i = 1; i < vectors.size(); ++i) {
        auto island = ReadIsland(vectors[i].aLong());
        // A skipped vector closes the gap, so an island's place in the list need not match its
        // place in the reply; identify it by m_IslandId.
        if (!island) continue;
        // Overwritten on each round. If no island could be read, the caller's timer keeps its
        // value.
        zoneTimer = island->m_TimeCountdown;
        model.m_ListIslandModel.push_back(std::move(*island));
    }
    return true;
}

// Same first four numbers as an island, then a single creep at 4 to 7 and the assist counts at 8
// and 9. Numbers past the tenth are ignored.
std::optional<IslandModel> ReadBoss(const std::vector<int64_t>& v) {
    if (v.size() < kBossLongs) return std::nullopt;
    IslandModel boss;
    boss.m_IslandId = static_cast<int>(v[0]);
    boss.m_IslandPower = static_cast<int>(v[1]);
    boss.m_EnableAtk = static_cast<int>(v[2]);
    boss.m_TimeCountdown = TimeStruct(v[3]);
    CreepIslandModel creep;
    creep.m_CreepId = static_cast<int>(v[4]);
    creep.m_Level = static_cast<int>(v[5]);
    creep.m_CurrHp = static_cast<int>(v[6]);
    creep.m_MaxHp = static_cast<int>(v[7]);
    boss.listCreep.push_back(creep);
    boss.m_Assist = static_cast<int>(v[8]);
    boss.m_MaxAssist = static_cast<int>(v[9]);
    return boss;
}

std::vector<std::shared_ptr<MonsterModel>> MakeMonsters(const IslandModel& island) {
    std::vector<std::shared_ptr<MonsterModel>> out;
    for (const CreepIslandModel& creep : island.listCreep) {
        auto monster = DbManager::GetInstance().GetMonsterModelCopy(creep.m_CreepId);
        // Skipping nulls here lets callers such as HpRatio dereference each entry untested. The
        // result can be shorter than listCreep.
        if (!monster) continue;
        monster->m_Level = creep.m_Level;
        monster->m_Hp = creep.m_CurrHp;
        monster->m_MaxHp = creep.m_MaxHp;
        monster->Init();
        out.push_back(std::move(monster));
    }
    return out;
}

bool CheckSweep(int vip, int towerLevel) {
    // One condition is enough: VIP 6 with tower level 5 passes, VIP 6 with level 4 gets the toast.
    if (vip >= kRequirePlayerVip || towerLevel >= kRequireTowerLevel) return true;
    Toast::ShowToast("Yêu cầu đạt Vip " + std::to_string(kRequirePlayerVip) +
                     " trở lên hoăc nhà chính đạt cấp " + std::to_string(kRequireTowerLevel) +
                     " trở lên để sử dụng tính năng này!");
    return false;
}

PopupFormationDynamic* OpenLineUp(std::shared_ptr<FormationEnemyData> enemy,
                                  std::function<void(const std::vector<int64_t>& lineUp)> onConfirm) {
    auto saved = std::make_shared<HeroesFormation>(SettingManager::GetFormationCelestial());
    PopupFormationDynamic* popup = PopupFormationDynamic::ShowUp(saved, std::move(enemy), nullptr, nullptr);
    // Without a popup no action is attached, so onConfirm will not run.
    if (!popup) return nullptr;
    popup->SetActionCallback(I2LanguagesHelper::GetTranslation("LBL_TITLE_ATTACK"),
                             [onConfirm = std::move(onConfirm)](std::shared_ptr<HeroesFormation> formation) {
                                 if (!formation) return;
                                 // The ids are taken into a local before the callback, so they
                                 // stay valid even if onConfirm destroys popups.
                                 const std::vector<int64_t> lineUp = formation->ToListServerHeroId();
                                 SettingManager::SaveFormationCelestial(*formation);
                                 if (onConfirm) onConfirm(lineUp);
                             });
    return popup;
}

void DaffodilHint() {
    if (Model().m_NumberDaffodil >= 1) return;
    if (auto item = DbManager::GetInstance().GetItemConsumableCopy(kDaffodilKey)) ItemShowToast::ShowUp(item);
}

void ShowSweepReward(const std::vector<int64_t>& rewards) {
    // The parse runs whether or not anything is shown; only the popup depends on an item above
    // zero.
    auto bonus = BonusModel::ParseBonusReceived(rewards, true);
    if (bonus && bonus->HasGreaterThanZeroItem()) PopupShowBonusEffect::ShowUp(bonus);
}

CelestialModel& Model() {
    auto& model = GameContext::GetIntance().m_CelestialIsland;
    // Created on first use, so callers get a reference without a null test, even before any reply
    // was read.
    if (!model) model = std::make_shared<CelestialModel>();
    return *model;
}

}  // namespace IslandRaid
