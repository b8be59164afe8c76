#pragma once
// The all-stars reward tables: points per hour, knock-out rewards and season rewards, one tab each.
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class SceneObject;
}  // namespace engine
class TabManager;

class PopupAllStarsReward : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PopupAllStarsReward";
    static constexpr int TAB_BUTTON_POINT_PER_HOUR = 1;
    static constexpr int TAB_BUTTON_KNOCK_OUT_REWARDS = 2;
    static constexpr int TAB_BUTTON_SEASON_REWARDS = 3;

    static PopupAllStarsReward* ShowUp();
    static void RegisterTemplate();

    // Listens to the tab bar and shows the points-per-hour table.
    void Awake() override;
    // Hides the three cell templates.
    void Start() override;
    void OnTabActive(int tabId, int buttonTabId) override;
    void ShowTab(int tab);
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_ScrollContent;
    engine::Ref<engine::SceneObject> m_CellPointPerHour;
    engine::Ref<engine::SceneObject> m_CellKnockOutRewards;
    engine::Ref<engine::SceneObject> m_CellSeasonRewards;
};
