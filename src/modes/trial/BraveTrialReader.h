#pragma once
// Reading the trial's status reply into what the trial screens show: the trial heroes by health, the
// ladder's opponents and the chests' offers. Both trial scenes and the stand-in checks use these.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "modes/trial/DataChest.h"

namespace pbdson {
class CommonVector;
class PbHero;
class PbStage;
}  // namespace pbdson
class BraveTrialStageInfo;
class BraveTrialStageInfoNew;
class HeroModel;

namespace BraveTrialReader {

using HeroList = std::vector<std::shared_ptr<HeroModel>>;

// The badge record appended to every stage preview: one consumable 57.
inline constexpr int32_t kBadgeAward[] = {3, 1, 57, 1};
inline constexpr int kBadgeKey = 57;

struct TrialHeroes {
    std::shared_ptr<HeroList> fullHp = std::make_shared<HeroList>();
    std::shared_ptr<HeroList> healing = std::make_shared<HeroList>();
    std::shared_ptr<HeroList> revival = std::make_shared<HeroList>();
};

// The health percent a trial hero carries: info[0], 0 when the hero has no info.
int HealthPercent(const pbdson::PbHero& hero);
// A copy of the static hero of the message's key with the message imported; null (logged) for a key
// the static data does not know.
std::shared_ptr<HeroModel> ImportHero(const pbdson::PbHero& hero);
// The trial heroes in message order by health: 0 % (or no info) dead, 1-99 % wounded, else full; each
// hero's health is that percent of its maximum, truncated.
TrialHeroes ReadTrialHeroes(const std::vector<pbdson::PbHero>& heroes);
// Every hero of the list at its percent of the maximum, in one list sorted by the shared hero order
// (the older trial's line-up).
HeroList ReadHeroesSorted(const std::vector<pbdson::PbHero>& heroes);
// The line-up list: full and wounded together sorted, then the dead sorted; revival is sorted in place.
HeroList ComposeLineUp(const HeroList& fullHp, const HeroList& healing, HeroList& revival);
// The opponent team: health percent as mp_Hp, 100 as the maximum.
HeroList ReadOpponents(const std::vector<pbdson::PbHero>& heroes);
// The ladder with the badge appended to each preview; the stage at current is enabled.
std::vector<std::shared_ptr<BraveTrialStageInfoNew>> ReadStages(const std::vector<pbdson::PbStage>& stages,
                                                                int current);
// The older ladder: no badge, no extra reward.
std::vector<std::shared_ptr<BraveTrialStageInfo>> ReadOlderStages(const std::vector<pbdson::PbStage>& stages,
                                                                  int current);
// One market entry: its level and its offer (index not set), or nullopt (logged) when it has no level,
// no price, or a first price item that is not a consumable.
std::optional<std::pair<int64_t, std::shared_ptr<DataCellShopChest>>> ReadMarketEntry(
    const std::vector<int64_t>& entry);
// The three chests, levels 1, 2 and 3, their offers in market order and indexed from 0.
std::vector<DataChest> ReadMarket(const std::vector<pbdson::CommonVector>& market);

}  // namespace BraveTrialReader
