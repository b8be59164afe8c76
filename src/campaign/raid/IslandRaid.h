#pragma once
// What the raid zone's islands, its boss popup and the island's sweep-all share: the readers of the
// zone's replies, the guards as monsters, the sweep gate, the line-up popup, the daffodil hint and the
// sweep rewards.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "campaign/IslandModel.h"

namespace pbdson {
class CommonVector;
class ListCommonVector;
}  // namespace pbdson
class CelestialModel;
class FormationEnemyData;
class HeroesFormation;
class MonsterModel;
class PopupFormationDynamic;

namespace IslandRaid {

inline constexpr int kDaffodilKey = 24;
inline constexpr const char* kDaffodilPicture = "_Pack/ItemConsumable/24";
inline constexpr int kRequirePlayerVip = 7;
inline constexpr int kRequireTowerLevel = 5;
// Numbers of an island vector of 417 before its reward preview: four header values and six guards.
inline constexpr size_t kIslandHeader = 4;
inline constexpr size_t kGuards = 6;
inline constexpr size_t kGuardLongs = 4;
inline constexpr size_t kBossLongs = 10;

// One island of a 417 vector: a vector shorter than its guards keeps only its whole guards.
std::optional<IslandModel> ReadIsland(const std::vector<int64_t>& v);
// 417 into the model: daffodils and their countdown, the islands; the zone's timer becomes the last
// island's. False (nothing changed) for a reply without vectors.
bool ReadIslands(const pbdson::ListCommonVector& reply, CelestialModel& model, TimeStruct& zoneTimer);
// 418: the boss from its ten numbers; none for a shorter reply.
std::optional<IslandModel> ReadBoss(const std::vector<int64_t>& v);

// The guards as monsters of the static table, with their level and HP; unknown ids are left out.
std::vector<std::shared_ptr<MonsterModel>> MakeMonsters(const IslandModel& island);
// The island sweep's gate: VIP 7 or tower level 5; the toast otherwise.
bool CheckSweep(int vip, int towerLevel);
// The line-up popup with the saved island line-up; the confirm saves it before running onConfirm.
PopupFormationDynamic* OpenLineUp(std::shared_ptr<FormationEnemyData> enemy,
                                  std::function<void(const std::vector<int64_t>& lineUp)> onConfirm);
// After an attack was sent: the daffodil's item toast when fewer than one is left.
void DaffodilHint();
// A received reward list applied to the inventory and shown when it holds an item above zero.
void ShowSweepReward(const std::vector<int64_t>& rewards);
// The island model of the session, made when it has none.
CelestialModel& Model();

}  // namespace IslandRaid
