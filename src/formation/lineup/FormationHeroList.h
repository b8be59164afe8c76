#pragma once
// The hero picker of the line-up popup: a recycling grid of the popup's judged heroes (support heroes
// first, banned ones last), filtered by faction tabs; each cell shows the rule's verdict, whether the
// current team holds the hero and which team does.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class HorizontalLayoutGroup;
class SceneObject;
class ScrollView;
}  // namespace engine
class GridPoolGroup;
class HeroModel;
class HeroRuleModel;
class HeroThumbClickAble;
class PoolItem;
class PopupFormationDynamic;
class TabManager;

class FormationHeroList : public engine::Behaviour, public ITabListener {
public:
    static constexpr int TAB_BTN_LIGHT = 1;
    static constexpr int TAB_BTN_DARK = 2;
    static constexpr int TAB_BTN_SHADOW = 3;
    static constexpr int TAB_BTN_FOREST = 4;
    static constexpr int TAB_BTN_ABYSS = 5;
    static constexpr int TAB_BTN_FORTRESS = 6;
    static constexpr float kHpTopInset = 25;
    static constexpr const char* kToastBanned = "This Kestrow is not allowed to be used in the match";
    static constexpr const char* kToastOtherTeam = "You have selected this hero in another formation";

    using RuleList = std::vector<std::shared_ptr<HeroRuleModel>>;

    // Support heroes, then allowed, then banned; within a stage NFT first, then level, then stamina,
    // all descending; equal heroes keep their order.
    static void SortHeroes(RuleList& heroes);

    void Start() override;
    void OnEnable() override;
    void SetListHero(bool showHeroHp);
    void LoadListHero();
    void ReLoad();
    void OnTabActive(int tabId, int buttonTabId) override;
    void SetContentToFirst();
    void ResetPanel();
    void Show();
    void SetHeroClickCallback(std::function<void(std::shared_ptr<HeroModel>)> cb) {
        m_HeroClickCallback = std::move(cb);
    }
    void HideTabButtonAmDuong();
    // Among the listed heroes that are not banned, the index of the first one in no team; -1 when all
    // are placed.
    int GetIndexOfFirstHeroNotSelected() const;
    void OnHeroHeadClick(HeroThumbClickAble* thumb);

    engine::Ref<GridPoolGroup> m_PoolHeroes;
    engine::Ref<TabManager> m_TabClass;
    std::function<void(std::shared_ptr<HeroModel>)> m_HeroClickCallback;
    engine::Ref<engine::SceneObject> m_PanelFilter;
    engine::Ref<engine::ScrollView> m_GoScrollView;
    engine::Ref<engine::HorizontalLayoutGroup> m_LayoutGroup;
    RuleList lstHeroesFilter;
    bool m_ShowHeroHp = false;
    engine::Vec2 m_PointScrollViewInit;
    bool m_DisablePanel = false;
    std::function<void()> m_LoadDataDoneCB;
    engine::Ref<PopupFormationDynamic> formationDynamic;

private:
    void FillCell(engine::SceneObject* go, const PoolItem& data);
    void ShowList(RuleList heroes, bool toFirst);
    bool m_Listed = false;
};
