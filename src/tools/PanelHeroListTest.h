#pragma once
// The hero strip of the first battle test team editor: a horizontal recycling list of clickable hero
// heads with faction tabs and a filter panel. Clicks hand the hero model to the editor.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class SceneObject;
}  // namespace engine
class HeroHeadClickable;
class HeroModel;
class HorizontalPoolGroup;
class PoolItem;
class TabManager;

class PanelHeroListTest : public engine::Behaviour, public ITabListener {
public:
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/PanelHeroListTest";
    static constexpr int TAB_BTN_LIGHT = 1;
    static constexpr int TAB_BTN_DARK = 2;
    static constexpr int TAB_BTN_SHADOW = 3;
    static constexpr int TAB_BTN_FOREST = 4;
    static constexpr int TAB_BTN_ABYSS = 5;
    static constexpr int TAB_BTN_FORTRESS = 6;
    // Without health bars the strip sits this much below where it started.
    static constexpr float kNoHpBarDrop = 7;
    static constexpr float kLoadDelaySeconds = 0.02f;

    static void RegisterTemplate();

    engine::Ref<HorizontalPoolGroup> m_PoolHeroes;
    engine::Ref<TabManager> m_TabClass;
    engine::Ref<engine::SceneObject> m_PanelFilter;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    engine::Vec2 m_PointScrollViewInit;
    HeroList m_LstAllHeroes;
    bool m_ShowHeroHp = false;
    bool m_DisableLockedHero = false;
    std::function<void(std::shared_ptr<HeroModel>)> m_HeroClickCallback;
    std::function<void()> m_LoadDataDoneCB;

    void Awake() override;
    void SetListHero(const HeroList& lstHeroes, bool showHeroHp, bool disableLockedHero);
    void OnHeroHeadClick(HeroHeadClickable* script);
    void OnTabActive(int tabId, int buttonTabId) override;
    void ButtonFilterClick();
    void ResetPanel();
    void Show();
    void Hide();
    void ReloadHeroData();
    void HideTabButtonLightDark();
    void SetHeroClickCallback(std::function<void(std::shared_ptr<HeroModel>)> callback) {
        m_HeroClickCallback = std::move(callback);
    }

private:
    engine::Routine LoadList();
    void ShowHeroes(const HeroList& heroes);
    void FillCell(engine::SceneObject* go, const PoolItem& data);
};
