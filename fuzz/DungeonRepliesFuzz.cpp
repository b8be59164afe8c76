// What the game server sends the dungeon screen: the status 500, the sweep 503, the merchant's 505 and
// the shop's 506 and 507, the closing 509 and the potion use 510. The first byte picks the reader, the
// rest is its input; a status read is then settled against a seen potion state the way the screen does.
#include "FuzzSupport.h"
#include "content/DbManager.h"
#include "modes/dungeon/DungeonLotionState.h"
#include "modes/dungeon/DungeonMerchant.h"
#include "modes/dungeon/DungeonReplies.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "state/bonus/BonusModel.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

// Settles the reply's potion counts against a state that already holds one potion in its first
// slot, so the run covers a reply that fits the seen state as well as one that does not.
void Status(const engine::Bytes& body) {
    auto status = DungeonReplies::ReadStatus(&body);
    if (!status) return;
    const std::vector<int> counts = status->potions.Counts();
    DungeonLotionState seen(std::vector<int>{1, 0, 0, 0, 0, 0});
    // Counts that are no valid step from the seen state replace it outright, so the comparison
    // below then sets the counts against themselves.
    if (!seen.IsLotionChangeValid(counts)) seen = DungeonLotionState(counts);
    const int won = seen.CheckLotionIdChange(counts);
    // A negative result names no potion and must not reach AddNumber as an id.
    if (won >= 0) seen.AddNumber(won, 1);
    for (const auto& hero : status->playerHeroes) (void)hero->IsDeath();
    // A status may come without a merchant, and a merchant without a prize, so both are tested
    // before use.
    if (status->merchant && status->merchant->m_BonusPrize)
        status->merchant->m_BonusPrize->ToListModelObject(false);
}

void Smashed(const engine::Bytes& body) {
    if (auto smashed = DungeonReplies::ReadSmashed(&body)) {
        BonusModel::ParseBonusReceived(smashed->reward, false);
        // Potion ids start at 1, so the loop includes kCount itself.
        for (int id = 1; id <= DungeonLotionState::kCount; ++id) smashed->potionState->GetNumberPotion(id);
    }
}

void Reward(const engine::Bytes& body) {
    if (auto reward = DungeonReplies::ReadReward(&body)) BonusModel::ParseBonusReceived(*reward, false);
}

// Reads in two steps: the payload must first parse as a ListCommonVector, then ParseShop turns it
// into items. Each item's m_BonusPrice is followed without a null check, so this relies on
// ParseShop setting it.
void Shop(const engine::Bytes& body) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(&body);
    if (!reply) return;
    auto items = MerchantShopItem::ParseShop(*reply);
    for (auto& item : items) item.m_BonusPrice->GetFirstItemConsumable();
}

// The order is part of the input format: with six entries, a first byte of 8 picks index 2,
// Reward. Adding or moving an entry changes which reader a saved input reaches.
constexpr Reader kReaders[] = {
    &Status,                                                                      // 500
    &Smashed,                                                                     // 503
    &Reward,                                                                      // 505 and 507
    &Shop,                                                                        // 506
    [](const engine::Bytes& b) { (void)DungeonReplies::ReadSecondsToOpen(&b); },  // 509
    [](const engine::Bytes& b) { (void)DungeonReplies::ReadPotionUse(&b); },      // 510
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without this, data[0] would be read past the end and size - 1 would wrap round to a huge
    // length.
    if (size < 1) return 0;
    fuzzsupport::Restart();
    // Cleared before the reference is taken, so the hero and monster added below do not pile up
    // from one input to the next.
    DbManager::ClearInstance();
    DbManager& db = DbManager::GetInstance();
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 1;
    db.m_ListHeroModel.push_back(hero);
    auto monster = std::make_shared<MonsterModel>();
    monster->m_MonsterId = 9001;
    // Ties monster 9001 to the hero with key 1 above; the two numbers have to change together.
    monster->m_HeroLink = 1;
    db.m_ListMonsterModel.push_back(monster);
    // An input of one byte is valid and hands the reader an empty body.
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    kReaders[data[0] % (sizeof(kReaders) / sizeof(kReaders[0]))](body);
    fuzzsupport::Stop();
    return 0;
}
