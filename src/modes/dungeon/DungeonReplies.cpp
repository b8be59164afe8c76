/*
 * Decodes dungeon replies into plain structs the screen can use. The readers that take raw bytes
 * decode the protobuf first and return nullopt when that fails; the rest pick numbers by position.
 * ReadStatus is the widest: it passes vector 0 to DungeonMerchant, vector 1 to ReadStageHeroes,
 * vector 2 to ReadPotions and the others to ReadPlayerHero, building heroes from copies of the
 * static tables that DbManager hands out.
 */
#include "modes/dungeon/DungeonReplies.h"

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "modes/dungeon/DungeonLotionState.h"
#include "modes/dungeon/DungeonMerchant.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace DungeonReplies {

namespace {

using Longs = std::vector<int64_t>;

constexpr int kNumbersPerMonster = 4;
constexpr size_t kFirstHeroVector = 3;
constexpr size_t kSmashedVectors = 3;
constexpr int kHpMax = 100;
// The template every player hero copies; its genes make its picture.
constexpr int kHeroTemplateKey = 0;

int Int(const Longs& v, int index) { return static_cast<int>(Utils::GetListValue(v, index)); }

const Longs& VectorAt(const pbdson::ListCommonVector& reply, size_t index) {
    // A static empty list lets the missing case return a reference that stays valid after the
    // call.
    static const Longs kEmpty;
    return index < reply.aVector().size() ? reply.aVector()[index].aLong() : kEmpty;
}

}  // namespace

// The order matches the indexes of DungeonLotionState, so the screen can compare the two directly.
std::vector<int> Potions::Counts() const { return {hp[0], hp[1], hp[2], buff[0], buff[1], buff[2]}; }

std::vector<std::shared_ptr<HeroModel>> ReadStageHeroes(const Longs& vector1) {
    std::vector<std::shared_ptr<HeroModel>> heroes;
    // On an empty list the unsigned size minus one would wrap to a huge count.
    if (vector1.empty()) return heroes;
    // Ten numbers give (10 - 1) / 4 = 2 monsters, starting at 1 and 5; the tenth number is left
    // unread.
    const int count = static_cast<int>((vector1.size() - 1) / kNumbersPerMonster);
    const DbManager& db = DbManager::GetInstance();
    for (int i = 0; i < count; ++i) {
        const int at = 1 + i * kNumbersPerMonster;
        auto monster = db.GetMonsterModelCopy(Int(vector1, at));
        auto hero = monster ? db.GetHeroModelCopy(monster->m_HeroLink) : nullptr;
        if (!hero) continue;
        // The tag is the monster's place in the vector, so it does not shift when an earlier
        // monster was skipped.
        hero->m_ExtraTag = i;
        hero->m_Star = Int(vector1, at + 1);
        hero->m_Level = Int(vector1, at + 2);
        hero->SetHpPercent(Int(vector1, at + 3));
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

std::shared_ptr<HeroModel> ReadPlayerHero(const Longs& v, int slot) {
    // Numbers 0, 3, 11 and 13 are read below without a bounds check, so the length has to be
    // tested first.
    if (v.size() < kHeroNumbers) {
        engine::Debug::LogWarning("------- Dungeon hero skipped, " + std::to_string(v.size()) +
                                  " numbers: " + Utils::JoinTexts(v));
        return nullptr;
    }
    auto hero = DbManager::GetInstance().GetHeroModelCopy(kHeroTemplateKey);
    if (!hero) hero = std::make_shared<HeroModel>();
    // A key below 0 would read as an empty model.
    if (hero->m_HeroKey < 0) hero->m_HeroKey = kHeroTemplateKey;
    hero->m_ExtraTag = slot;
    hero->m_HeroName = "#" + std::to_string(v[0]);
    hero->m_Star = Int(v, 1);
    hero->m_Level = Int(v, 2);
    // Health arrives on a scale of 100: 35 here is 35 out of kHpMax, and 0 counts as a fallen hero
    // on the screen.
    hero->mp_Hp = v[3];
    hero->mp_HpMax = kHpMax;
    hero->genEar = Int(v, 4);
    hero->genEye = Int(v, 5);
    hero->genHat = Int(v, 6);
    hero->genMouth = Int(v, 7);
    hero->genWeapon = Int(v, 8);
    hero->genTail = Int(v, 9);
    hero->shirtID = Int(v, 10);
    hero->m_Faction = Utils::ParseFaction(v[11]);
    hero->bodyColor = Int(v, 12);
    hero->m_Class = Utils::ParseClass(v[13]);
    return hero;
}

Potions ReadPotions(const pbdson::CommonVector& vector2) {
    Potions potions;
    const Longs& n = vector2.aLong();
    const auto& texts = vector2.aString();
    auto text = [&texts](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    for (int i = 0; i < kPotionKinds; ++i) {
        const auto k = static_cast<size_t>(i);
        potions.hp[k] = Int(n, i);
        // Each buff is a pair of count and maximum after the three HP counts: the third buff has
        // its count at 7 and its maximum at 8.
        potions.buff[k] = Int(n, 3 + 2 * i);
        potions.buffMax[k] = Int(n, 4 + 2 * i);
        potions.hpDesc[k] = text(k);
        potions.buffDesc[k] = text(k + 3);
    }
    return potions;
}

std::optional<Status> ReadStatus(const pbdson::ListCommonVector& reply) {
    Status status;
    for (size_t i = 0; i < reply.aVector().size(); ++i) {
        const Longs& v = reply.aVector()[i].aLong();
        if (i >= kFirstHeroVector)
            engine::Debug::Log("------- Data hero:" + Utils::JoinTexts(v));
        else if (i == 2)
            engine::Debug::Log("--- Data potion" + Utils::JoinTexts(v));
        else
            engine::Debug::Log(Utils::JoinTexts(v));
    }
    const Longs& head = VectorAt(reply, 0);
    status.secondsToClose = Utils::GetListValue(head, 0);
    status.stage = Int(head, 1);
    status.smashedMerchantFlag = Utils::GetListValue(head, 2);
    status.merchant = DungeonMerchant::FromStatusVector(head);
    status.selectedIndex = Int(VectorAt(reply, 1), 0);
    status.stageHeroes = ReadStageHeroes(VectorAt(reply, 1));
    if (reply.aVector().size() > 2) status.potions = ReadPotions(reply.aVector()[2]);
    // Vector 3 becomes slot 0 and vector 5 slot 2; a vector that ReadPlayerHero refuses adds
    // nothing to the list.
    for (size_t i = kFirstHeroVector; i < reply.aVector().size(); ++i)
        if (auto hero = ReadPlayerHero(reply.aVector()[i].aLong(), static_cast<int>(i - kFirstHeroVector)))
            status.playerHeroes.push_back(std::move(hero));
    return status;
}

std::optional<Status> ReadStatus(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return std::nullopt;
    return ReadStatus(*reply);
}

std::optional<Smashed> ReadSmashed(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply || reply->aVector().size() != kSmashedVectors) return std::nullopt;
    const Longs& hp = reply->aVector()[1].aLong();
    const Longs& buff = reply->aVector()[2].aLong();
    auto state = std::make_shared<DungeonLotionState>();
    for (int i = 0; i < kPotionKinds; ++i) {
        state->m_ArrLotionNumber[static_cast<size_t>(i)] = Int(hp, i);
        // Buff gains lie side by side here, without the maximums that ReadPotions steps over, and
        // go to indexes 3 to 5.
        state->m_ArrLotionNumber[static_cast<size_t>(i + 3)] = Int(buff, i);
    }
    return Smashed{reply->aVector()[0].aLong(), std::move(state)};
}

std::optional<PotionUse> ReadPotionUse(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return std::nullopt;
    // Both numbers are needed, since a missing one would read as 0 and look like an empty health
    // bar or no potions left.
    if (reply->aLong().size() < 2) {
        engine::Debug::LogWarning("------- Potion reply too short: " + Utils::JoinTexts(reply->aLong()));
        return std::nullopt;
    }
    return PotionUse{Int(reply->aLong(), 0), Int(reply->aLong(), 1)};
}

std::optional<std::vector<int64_t>> ReadReward(const engine::Bytes* data) {
    // An empty list travels as no payload at all.
    if (!data) return std::vector<int64_t>{};
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return std::nullopt;
    return reply->aLong();
}

std::optional<int64_t> ReadSecondsToOpen(const engine::Bytes* data) {
    // No payload counts as zero seconds, while a payload that does not decode gives nullopt.
    if (!data) return int64_t{0};
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return std::nullopt;
    return Utils::GetListValue(reply->aLong(), 0);
}

}  // namespace DungeonReplies
