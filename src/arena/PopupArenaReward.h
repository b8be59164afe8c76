#pragma once
// The static arena reward tables: crystal crown daily and season (two tabs) and the trial's season,
// with the reward of the player's current rank on top. Opened by a caller with the type and rank.
#include <memory>
#include <vector>

#include "arena/ArenaType.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class SceneObject;
}
class CellArenaPossibleReward;
class CellArenaReward;
class RewardArenaModel;
class TabManager;

class PopupArenaReward : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PopupArenaReward";
    static constexpr int TAB_BUTTON_DAILY_CRYSTAL = 1;
    static constexpr int TAB_BUTTON_SEASON_CRYSTAL = 2;
    static constexpr int REWARD_DAILY_CRYSTAL_CROWN = 1;
    static constexpr int REWARD_SEASON_CRYSTAL_CROWN = 2;
    static constexpr int REWARD_SEASON_TRIAL_CHAMP = 3;

    static PopupArenaReward* ShowUp(ArenaType arenaType, int currentRank);
    static void RegisterTemplate();
    // The row of a table whose reward a rank earns: the smallest limit at least the rank (the first of
    // equal limits); null when the rank is beyond every row.
    static std::shared_ptr<RewardArenaModel> RowForRank(const std::vector<std::shared_ptr<RewardArenaModel>>& rows,
                                                        int rank);

    void Awake() override;
    void SetData(ArenaType arenaType, int currentRank);
    void OnTabActive(int tabId, int buttonTabId) override;
    void LoadRewardList(int kind, int rank);
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<TabManager> m_TabCrystalCrown;
    engine::Ref<engine::SceneObject> m_GoTabCrystal;
    ArenaType m_ArenaType = ArenaType::CRYSTAL_CROWN;
    int m_CurrentRank = 1;
    engine::Ref<engine::SceneObject> m_PrefabCellReward;
    engine::Ref<CellArenaPossibleReward> m_PrefabCellPossibleReward;
    engine::Ref<engine::SceneObject> m_TransformScrollReward;
    std::vector<engine::Ref<CellArenaReward>> m_ListCell;
};
