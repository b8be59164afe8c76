#pragma once
// The arena rank badge rule shared by the own arena panel and the top-list rows.
#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaType.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
class RankData;

namespace RankBadge {

// The atlas of the badge pictures: "HeroInfo2" for the crystal crown types (1, 4), "ArenaNewbie" for the
// trial types (2, 5), "" for the rest.
const char* AtlasOf(ArenaType arenaType);

// Takes a fresh copy of the tier table into rows and scans it in order: a tier holding the points sets
// path to "rank_" + its id and shows the badge, or hides it when the tier starts at 0; rank 1 inside the
// first tier (flag 1) gives "rank_1", ranks 2 to 10 inside the second (flag 2) "rank_2". The last step
// wins. An empty path logs "User not rank!" and keeps icon; otherwise types 1 and 2 load icon from their
// atlas. Returns icon.
std::shared_ptr<engine::Sprite> GetRank(ArenaType arenaType, int rank, int point,
                                        std::vector<std::shared_ptr<RankData>>& rows, std::string& path,
                                        std::shared_ptr<engine::Sprite>& icon, engine::Image* image);

}  // namespace RankBadge
