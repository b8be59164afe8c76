#pragma once
// The guild boss's rewards per rank (513), with the player's avatar and the count of the boss's item.
#include <memory>
#include <vector>

#include "content/DbTableRecords.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class GameItem;
class PlayerAvatar;
class VerticalPoolGroup;

// One reward row: the rank (a tag for 1-3) and its items, reusing the item cells made before.
class CellTopRewardBoss : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/CellTopRewardBoss";
    static constexpr const char* kGameItemPath = "Prefabs/ItemInfo/GameItem";

    static void RegisterTemplate();
    void LoadCellDataReward(const BossReward& reward);

    engine::Ref<engine::Text> m_Rank;
    engine::Ref<engine::Image> m_ImageTagRank;
    engine::Ref<engine::Transform> parent;
    std::vector<engine::Ref<GameItem>> m_ListGoGameItem;
};

class PopupRankingRewards : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupRankingRewards";
    static constexpr int kBossItemKey = 6;

    static PopupRankingRewards* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    // 513: the rows, the item's count and the help text.
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ButtonHelpClick();
    void ButtonCloseClick();

    engine::Ref<VerticalPoolGroup> m_PoolRank;
    std::string m_Help;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<GameItem> m_GameItem;
    // Where the item cell is made when the popup starts.
    engine::Ref<engine::SceneObject> m_GameItemSlot;
    std::vector<BossReward> m_Rewards;
};
