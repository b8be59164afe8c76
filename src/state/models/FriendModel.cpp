#include "state/models/FriendModel.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "state/models/BodyGenes.h"
#include "state/models/HeroStatList.h"

namespace {

// Friend records: bosses start at number 5, four numbers each (monster, level, HP, full HP).
constexpr size_t kMinInfoWithBoss = 8;
constexpr size_t kFirstBossNumber = 5;
constexpr size_t kNumbersPerBoss = 4;

void ApplyStats(HeroModel& hero, const std::vector<int64_t>& points) {
    // Whole stats are truncated to 32 bits, as the server's own heroes are.
    HeroStatList::Apply(hero, points, [](int64_t v) { return static_cast<int32_t>(v); });
}

std::shared_ptr<HeroModel> TeamHero(const pbdson::PbTeamHeroInfo& entry) {
    auto hero = DbManager::GetInstance().GetHeroModelCopy(entry.heroId());
    // An unknown hero keeps its place as an empty slot.
    if (!hero) return HeroModel::GenNullHeroModel();
    // Set directly: the friend's hero shows as sent, whatever the level cap.
    hero->m_Star = entry.star();
    hero->m_Level = entry.level();
    if (const auto& body = entry.bodyPart()) {
        TakeBodyGenes(*hero, *body);
        hero->m_IsHeroNFT = true;
    }
    ApplyStats(*hero, entry.point());
    return hero;
}

int64_t NumberAt(const std::vector<int64_t>& numbers, size_t index) {
    return index < numbers.size() ? numbers[index] : 0;
}

std::string Joined(const std::vector<int64_t>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) text += (i ? "," : "") + std::to_string(numbers[i]);
    return text;
}

}  // namespace

FriendModel::FriendModel(const pbdson::PbUser& pbUser) : userInfo(pbUser) {
    if (!pbUser.info()) return;

    for (const auto& entry : pbUser.team()) listHero.push_back(TeamHero(entry));
    power = static_cast<int>(pbUser.power());
    const auto& pets = pbUser.teamPet();
    for (size_t i = 0; i + 1 < pets.size(); i += 2) {
        lstPetModel.push_back(std::make_shared<PetModel>(pets[i], pets[i + 1], 123, -1));
    }

    // A short vector reads its missing heart and login numbers as 0.
    const auto& info = pbUser.info()->aLong();
    receiveHeartStt = static_cast<int>(NumberAt(info, 0));
    giveHeartStatus = static_cast<int>(NumberAt(info, 1));
    timeLastLogin = NumberAt(info, 2);
    engine::Debug::Log("------- Friend boss: " + pbUser.name() + " - " + Joined(info));

    if (info.size() < kMinInfoWithBoss) return;
    limitLevelAtkBoss = static_cast<int>(info[3]);
    boss.power = static_cast<int>(info[4]);
    for (size_t i = kFirstBossNumber; i + kNumbersPerBoss <= info.size(); i += kNumbersPerBoss) {
        boss.bossIds.push_back(static_cast<int>(info[i]));
        boss.levelBoss.push_back(static_cast<int>(info[i + 1]));
        boss.currHp.push_back(info[i + 2]);
        boss.hp.push_back(info[i + 3]);
    }
    engine::Debug::Log("------ Number boss hero:" + std::to_string(boss.bossIds.size()));
}
