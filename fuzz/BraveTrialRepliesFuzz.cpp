// What the game server sends the brave trials: the status PbBraveTrial (656 and 312) read into the
// trial heroes, the line-up list, the ladder and the chests; the numbers of 655, 657, 659-661, 311 and
// 313; the received list of 662 and the battle of 658. The first byte picks the reader, the rest is its
// input, against a few static heroes and the badge.
#include "FuzzSupport.h"
#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "modes/trial/BadgeInfo.h"
#include "modes/trial/BraveTrialReader.h"
#include "modes/trial/TrialBadges.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

void Status(const engine::Bytes& body) {
    auto status = NetworkController::ParsePb<pbdson::PbBraveTrial>(&body);
    if (!status) return;
    auto heroes = BraveTrialReader::ReadTrialHeroes(status->aHero());
    BraveTrialReader::ComposeLineUp(*heroes.fullHp, *heroes.healing, *heroes.revival);
    BraveTrialReader::ReadHeroesSorted(status->aHero());
    const int current = status->stage() >= 15 ? status->stage() - 15 : status->stage();
    BraveTrialReader::ReadStages(status->aStage(), current);
    BraveTrialReader::ReadOlderStages(status->aStage(), status->stage());
    BraveTrialReader::ReadMarket(status->aMarket());
    BadgeInfo::FromValues(status->badgeInfo());
}

template <int Id, size_t Count>
void Numbers(const engine::Bytes& body) {
    TrialBadges::ReadReply(Id, &body, Count);
}

void Chest(const engine::Bytes& body) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(&body);
    if (reply && !reply->aLong().empty()) BonusModel::ParseBonusReceived(reply->aLong(), true);
}

void Battle(const engine::Bytes& body) {
    auto record = NetworkController::ParsePb<pbdson::PbListBattleResult>(&body);
    if (record) ListBattleData::Parse(*record, true);
}

constexpr Reader kReaders[] = {
    Status,           // 656, 312
    Numbers<655, 2>,  // opening
    Numbers<657, 2>,  // badges bought
    Numbers<659, 2>,  // revival
    Numbers<660, 2>,  // healing
    Numbers<661, 4>,  // blessing
    Numbers<311, 2>,  // older opening
    Numbers<313, 2>,  // older chest
    Chest,            // 662
    Battle,           // 658, 314
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    DbManager::ClearInstance();
    DbManager& db = DbManager::GetInstance();
    for (int key = 1; key <= 3; ++key) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = key;
        db.m_ListHeroModel.push_back(hero);
    }
    auto badge = std::make_shared<ItemConsumable>();
    badge->m_ItemKey = 57;
    db.m_ListItemConsumable.push_back(badge);
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    kReaders[data[0] % (sizeof(kReaders) / sizeof(kReaders[0]))](body);
    fuzzsupport::Stop();
    return 0;
}
