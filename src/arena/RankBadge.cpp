/*
 * Turns an arena type, rank and point total into a badge sprite, showing or hiding the badge image
 * on the way. GetRank works on the caller's own rows, path and icon, so what they hold on entry
 * matters; AtlasOf names the atlas it loads from.
 */
#include "arena/RankBadge.h"

#include "arena/ArenaRecords.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "frame/utils/UtilsScene.h"

namespace RankBadge {

namespace {

// Rows 0 and 1 of the table are the tiers of places 1 and 2-10.
constexpr int kTopFlag = 1;
constexpr int kTopTenFlag = 2;

// Switches the whole scene object, children included; a null image is allowed and changes nothing.
void Show(engine::Image* image, bool on) {
    if (image) image->sceneObject()->SetActive(on);
}

}  // namespace

const char* AtlasOf(ArenaType arenaType) {
    switch (arenaType) {
        case ArenaType::CRYSTAL_CROWN:
        case ArenaType::CRYSTAL_CROWN_NEWBIE:
            return "HeroInfo2";
        case ArenaType::TRIAL_OF_CHAMPION:
        case ArenaType::TRIAL_OF_NEWBIE:
            return "ArenaNewbie";
        default:
            return "";
    }
}

std::shared_ptr<engine::Sprite> GetRank(ArenaType arenaType, int rank, int point,
                                        std::vector<std::shared_ptr<RankData>>& rows, std::string& path,
                                        std::shared_ptr<engine::Sprite>& icon, engine::Image* image) {
    rows = DbManager::GetInstance().GetAllRankData();
    // There is no early exit. The top-place test below runs after each tier's own match, so it has
    // the last word: rank 5 with points inside row 1 ends as "rank_2" whatever id another matching
    // tier has.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        if (rows[i]->Contains(point)) {
            if (rows[i]->m_MinPoint != 0) {
                Show(image, true);
                path = "rank_" + std::to_string(rows[i]->m_Id);
            } else {
                Show(image, false);
            }
        }
        if (rank == 1 && rows[0] && rows[0]->m_IsLevel == kTopFlag && rows[0]->Contains(point)) {
            Show(image, true);
            path = "rank_1";
        } else if (rank >= 2 && rank <= 10 && rows.size() > 1 && rows[1] &&
                   rows[1]->m_IsLevel == kTopTenFlag && rows[1]->Contains(point)) {
            Show(image, true);
            path = "rank_2";
        }
    }
    // Only reached with an empty path if the caller passed it empty, as nothing here clears it.
    if (path.empty()) {
        engine::Debug::Log("User not rank!");
        return icon;
    }
    if (arenaType == ArenaType::CRYSTAL_CROWN || arenaType == ArenaType::TRIAL_OF_CHAMPION)
        icon = Utils::LoadSprite(AtlasOf(arenaType), path);
    return icon;
}

}  // namespace RankBadge
