// Campaign and challenge-mode requests: the campaign with its idle and quick rewards, the dungeon, the two
// towers and the tower boss, the old and new brave trial, the event raid, the Zirurer configuration, the
// labyrinth map mode, the sealed land and the broken-space event.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "formation/HeroesFormation.h"
#include "frame/utils/Utils.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "requests/PayloadPacking.h"

namespace {

// The broken-space attacks' two vectors: the attack's numbers, then the line-up.
pbdson::ListCommonVector BrokenSpacePayload(int32_t eventId, int32_t idMission, int32_t numbAtk,
                                            const std::vector<int64_t>& heroIds) {
    // The numbers and the line-up stay in separate vectors, so the hero ids need no offset. Event
    // 12, mission 3, two attacks and heroes 101 and 102 give {12, 3, 2} and {101, 102}. An empty
    // line-up still adds its own empty vector, which keeps the numbers at index 0 and the heroes
    // at index 1.
    pbdson::ListCommonVector payload;
    payload.aVector().push_back(requests::Vector({eventId, idMission, numbAtk}));
    payload.aVector().push_back(requests::Vector(heroIds));
    // Counts the vectors, not the heroes, so it prints 2 whatever the line-up holds.
    engine::Debug::Log("count===>" + std::to_string(payload.aVector().size()));
    return payload;
}

// A test battle: the line-up, then the screen's battle type.
void SendLineUpThenType(DataSender& sender, int32_t id, const std::vector<int64_t>& lineUp, int32_t type) {
    // The line-up arrives as a const reference and the type has to be added behind it, hence the
    // copy. Heroes 11 and 12 with type 4 give 11, 12, 4. The type is the last number here, whereas
    // requests built with Numbers put their own values before the heroes.
    std::vector<int64_t> longs = lineUp;
    longs.push_back(type);
    requests::SendCommon(sender, id, std::move(longs));
}

}  // namespace

// ---- Campaign

void DataSender::CampaignStatus() { SendProtoPackage(CAMPAIGN_STATUS); }

void DataSender::CampaignCollectAutoAwards() { SendProtoPackage(CAMPAIGN_COLLECT_AUTO_AWARDS); }

void DataSender::CampaignCollectAutoLoots() { SendProtoPackage(CAMPAIGN_COLLECT_AUTO_LOOTS); }

// The formation is turned into server hero ids once, and that one list is both printed and sent,
// so the log matches the payload. No number is added to it: the message is the line-up alone.
void DataSender::CampaginBattle(const HeroesFormation& formation) {
    const std::vector<int64_t> lineUp = formation.ToListServerHeroId();
    Utils::PrintList(lineUp);
    requests::SendCommon(*this, CAMPAIGN_BATTLE, lineUp);
}

void DataSender::CampaignAutoLevel(int32_t levelId) {
    requests::SendCommon(*this, CAMPAIGN_AUTO_LEVEL, {levelId});
}

void DataSender::CampaignCollectGetQuickBonus() { SendProtoPackage(CAMPAIGN_GET_QUICK_BONUS); }

// Works like CampaginBattle up to the log, then hands the ids to SendLineUpThenType. The printed
// list therefore lacks the trailing type that the message carries.
void DataSender::CampaginBattleTest(const HeroesFormation& formation, int32_t type) {
    const std::vector<int64_t> lineUp = formation.ToListServerHeroId();
    Utils::PrintList(lineUp);
    SendLineUpThenType(*this, CAMPAIGN_BATTLE_TEST, lineUp, type);
}

void DataSender::CampaignCollectGetQuickBonusStatus() { SendProtoPackage(CAMPAIGN_QUICK_BONUS_STATUS); }

// ---- Dungeon

void DataSender::DungeonStatus() { SendProtoPackage(DUNGEON_STATUS); }

// The chosen hero ids go out in the order given, and neither their count nor repeats are checked
// here.
void DataSender::DungeonSelectHero(const std::vector<int64_t>& lstHeroId) {
    requests::SendCommon(*this, DUNGEON_SELECT_HERO, lstHeroId);
}

// Sends one slot index instead of a line-up, unlike the battles of the other modes.
// DungeonUsePotionHp leads with the same kind of index.
void DataSender::DungeonBattle(int32_t heroSlotIdx) {
    requests::SendCommon(*this, DUNGEON_BATTLE, {heroSlotIdx});
}

void DataSender::DungeonResponeMerchantInBattle(bool purchased) {
    // The payload holds integers, so the flag is written out as 1 for a purchase and 0 for a
    // refusal. A refusal is sent too, not skipped.
    requests::SendCommon(*this, DUNGEON_BUY_MERCHANT_IN_BATTLE, {purchased ? 1 : 0});
}

void DataSender::DungeonRequestedSmashedMerchant(int32_t merchantId) {
    requests::SendCommon(*this, DUNGEON_REQUEST_SMASHED_MERCHANT, {merchantId});
}

// The merchant comes before the item. DungeonRequestedSmashedMerchant sends the merchant id alone,
// under another action.
void DataSender::DungeonBuySmashedMerchantItem(int32_t merchantId, int32_t itemId) {
    requests::SendCommon(*this, DUNGEON_BUY_SMASHED_MERCHANT, {merchantId, itemId});
}

void DataSender::DungeonUsePotionHp(int32_t heroSlotIdx, int32_t potionId) {
    requests::SendCommon(*this, DUNGEON_USE_POTION, {heroSlotIdx, potionId});
}

// ---- Towers

void DataSender::TowerStatus() { SendProtoPackage(TOWER_STATUS); }

// The line-up is the whole payload: the request names no floor or level.
void DataSender::TowerBattle(const std::vector<int64_t>& lstPlayerHeroId) {
    requests::SendCommon(*this, TOWER_BATTLE, lstPlayerHeroId);
}

void DataSender::TowerBuyTurn(int32_t numTurn) { requests::SendCommon(*this, TOWER_BUY_TURN, {numTurn}); }

// The battle id is 64 bits wide and must stay so on its way here; narrowing it to int would name a
// different battle once it passes 2147483647.
void DataSender::TowerPlayHistoryLog(int64_t battleId) {
    requests::SendCommon(*this, TOWER_PLAY_HISTORY_LOG, {battleId});
}

// Differs from TowerBattle by its own action id and by the type placed after the last hero. With
// an empty line-up the type would be the only number.
void DataSender::TowerBattleTest(const std::vector<int64_t>& lstPlayerHeroId, int32_t type) {
    SendLineUpThenType(*this, TOWER_BATTLE_TEST, lstPlayerHeroId, type);
}

void DataSender::Tower2Status() { SendProtoPackage(TOWER_2_STATUS); }

// Same payload as TowerBattle. The two towers are told apart by action id alone, so a call to the
// wrong method would send a well-formed request to the other tower.
void DataSender::Tower2Battle(const std::vector<int64_t>& lstPlayerHeroId) {
    requests::SendCommon(*this, TOWER_2_ATTACK, lstPlayerHeroId);
}

void DataSender::Tower2BuyTurn(int32_t numTurn) { requests::SendCommon(*this, TOWER_2_BUY_TURN, {numTurn}); }

void DataSender::Tower2PlayHistoryLog(int64_t battleId) {
    requests::SendCommon(*this, TOWER_2_PLAY_HISTORY_LOG, {battleId});
}

void DataSender::Tower2CollectDailyBonus() { SendProtoPackage(TOWER_2_COLLECT_DAILY_REWARDS); }

// Shares the trailing-type layout with TowerBattleTest, so a change in SendLineUpThenType reaches
// both towers and the campaign test at once.
void DataSender::Tower2BattleTest(const std::vector<int64_t>& lstPlayerHeroId, int32_t type) {
    SendLineUpThenType(*this, TOWER_2_ATTACK_TEST, lstPlayerHeroId, type);
}

void DataSender::TowerBossAttack(const std::vector<int64_t>& lstPlayerHeroId) {
    requests::SendCommon(*this, TOWER_BOSS_ATTACK, lstPlayerHeroId);
}

// ---- Brave trial, old and new

void DataSender::BraveCheckOpening() { SendProtoPackage(BRAVE_CHECK_OPENING); }

void DataSender::BraveStatus() { SendProtoPackage(BRAVE_STATUS); }

void DataSender::BraveOpenChest() { SendProtoPackage(BRAVE_OPEN_CHEST); }

// Logs a heading and the ids before sending; BraveNewAttack sends the same shape of message under
// its own action without logging.
void DataSender::BraveAttack(const std::vector<int64_t>& lstPlayerHeroId) {
    engine::Debug::Log("---- List hero id battle: ");
    Utils::PrintList(lstPlayerHeroId);
    requests::SendCommon(*this, BRAVE_ATTACK, lstPlayerHeroId);
}

void DataSender::BraveNewCheckOpening() { SendProtoPackage(BRAVE_NEW_CHECK_OPENING); }

void DataSender::BraveNewStatus() { SendProtoPackage(BRAVE_NEW_STATUS); }

void DataSender::BraveNewBuyBadge(int64_t number) {
    requests::SendCommon(*this, BRAVE_NEW_BUY_BADGE, {number});
}

void DataSender::BraveNewAttack(const std::vector<int64_t>& lstPlayerHeroId) {
    requests::SendCommon(*this, BRAVE_NEW_ATTACK, lstPlayerHeroId);
}

// Takes one hero key, as BraveNewHealHero does; the action id decides between reviving and
// healing.
void DataSender::BraveNewReviveHero(int64_t heroKey) {
    requests::SendCommon(*this, BRAVE_NEW_REVIVE_HERO, {heroKey});
}

void DataSender::BraveNewHealHero(int64_t heroKey) {
    requests::SendCommon(*this, BRAVE_NEW_HEAL_HERO, {heroKey});
}

void DataSender::BraveNewBuff() { SendProtoPackage(BRAVE_NEW_BUFF); }

// Level first, then index. Both are 64-bit integers, so the compiler cannot notice if a caller
// swaps them.
void DataSender::BraveNewOpenChest(int64_t level, int64_t index) {
    requests::SendCommon(*this, BRAVE_NEW_OPEN_CHEST, {level, index});
}

// ---- Event raid and Zirurer

void DataSender::EventRaidStatus(int32_t raidType) {
    requests::SendCommon(*this, EVENT_RAID_STATUS, {raidType});
}

// Raid type and level lead, and the heroes follow in the same flat list. Type 1, level 4 and
// heroes 501 and 502 give 1, 4, 501, 502. Nothing marks where the heroes begin, so the head must
// stay exactly two numbers long.
void DataSender::EventRaidBattle(int32_t raidType, int32_t levelIndex,
                                 const std::vector<int64_t>& lstHeroIdServer) {
    requests::SendCommon(*this, EVENT_RAID_BATTLE,
                         requests::Numbers({raidType, levelIndex}, lstHeroIdServer));
}

void DataSender::EventRaidBuyTurn(int32_t raidType, int32_t numBuy) {
    requests::SendCommon(*this, EVENT_RAID_BUY_TURN, {raidType, numBuy});
}

// Adds the number of smashes between the level and the heroes, which makes the head three long,
// one more than in EventRaidBattle. Type 1, level 4, three smashes and hero 501 give 1, 4, 3, 501.
void DataSender::EventRaidSmash(int32_t raidType, int32_t levelIndex, int32_t numberSmash,
                                const std::vector<int64_t>& lstHeroIdServer) {
    engine::Debug::Log("--------- Smash Raid type/level:" + std::to_string(raidType) + " - " +
                       std::to_string(levelIndex));
    requests::SendCommon(*this, EVENT_RAID_SMASH,
                         requests::Numbers({raidType, levelIndex, numberSmash}, lstHeroIdServer));
}

void DataSender::ZirurerGetConfig() { SendProtoPackage(ZIRURER_GET_CONFIG); }

// ---- Labyrinth map mode

void DataSender::MFGetStatus() { SendProtoPackage(MF_GET_STATUS); }

// Row and slot name the map node, then the heroes follow. Row 2, slot 0 and heroes 71 and 72 give
// 2, 0, 71, 72. A slot of 0 is sent like any other number, so the heroes begin at the third place.
void DataSender::MFAttack(int32_t rowIdx, int32_t slotIdx, const std::vector<int64_t>& lstHeroId) {
    requests::SendCommon(*this, MF_ATTACK, requests::Numbers({rowIdx, slotIdx}, lstHeroId));
}

// Names the node the same way as MFAttack, but takes a single 64-bit hero value, so the payload is
// three numbers long.
void DataSender::MFChooseSupport(int32_t rowIdx, int32_t slotIdx, int64_t heroIdx) {
    requests::SendCommon(*this, MF_CHOOSE_SUPPORT, {rowIdx, slotIdx, heroIdx});
}

void DataSender::MFChooseRelic(int32_t relicIndex) {
    requests::SendCommon(*this, MF_CHOOSE_RELIC, {relicIndex});
}

void DataSender::MFHealing(int32_t rowIdx, int32_t slotIdx) {
    requests::SendCommon(*this, MF_HEALING, {rowIdx, slotIdx});
}

void DataSender::MFAdvanceFloor(int32_t type) { requests::SendCommon(*this, MF_ADVANCE_NEXT_FLOOR, {type}); }

// Needs the node's row and slot, whereas MFRevineAll sends no payload with its action.
void DataSender::MFRevineRandom(int32_t rowIdx, int32_t slotIdx) {
    requests::SendCommon(*this, MF_CHOOSE_REVINE_RANDOM, {rowIdx, slotIdx});
}

void DataSender::MFRevineAll() { SendProtoPackage(MF_REVINE_ALL); }

void DataSender::MFGetItemDescription() { SendProtoPackage(MF_GET_ITEM_DESC); }

// ---- Sealed land

void DataSender::SealedLandGetStatus() { SendProtoPackage(SEALED_LAND_STATUS); }

// Three plain numbers and no line-up: type, level, then how many times. SealedLandChallenge is the
// request that carries heroes.
void DataSender::SealedLandSmash(int32_t type, int32_t level, int32_t number) {
    requests::SendCommon(*this, SEALED_LAND_SMASH, {type, level, number});
}

// The type is put before the heroes and the joined list is printed, so the first number in the log
// is the type, not a hero id. Type 2 with heroes 31 and 32 prints and sends 2, 31, 32.
void DataSender::SealedLandChallenge(int32_t type, const std::vector<int64_t>& lstPlayerHeroId) {
    const std::vector<int64_t> longs = requests::Numbers({type}, lstPlayerHeroId);
    Utils::PrintList(longs);
    requests::SendCommon(*this, SEALED_LAND_CHALLENGE, longs);
}

void DataSender::SealedLandBuyAttack(int32_t type, int32_t number) {
    requests::SendCommon(*this, SEALED_LAND_BUYATTACK, {type, number});
}

void DataSender::SealedLandGetReward() { SendProtoPackage(SEALED_LAND_REWARD); }

// ---- Broken-space event

void DataSender::AtkBrokenSpace(int32_t eventId, int32_t idMission, int32_t numbAtk,
                                const std::vector<int64_t>& heroIds) {
    // The payload is a local passed by address, so the pointer is good only until this method
    // returns.
    const auto payload = BrokenSpacePayload(eventId, idMission, numbAtk, heroIds);
    SendProtoPackage(ATK_BROKEN_SPACE, &payload);
}

// Builds the same two vectors as AtkBrokenSpace and differs in the action id alone. A change to
// BrokenSpacePayload therefore alters both attacks.
void DataSender::AtkBrokenSpaceNew(int32_t eventId, int32_t idMission, int32_t numbAtk,
                                   const std::vector<int64_t>& heroIds) {
    const auto payload = BrokenSpacePayload(eventId, idMission, numbAtk, heroIds);
    SendProtoPackage(ATK_BROKEN_SPACE_NEW, &payload);
}
