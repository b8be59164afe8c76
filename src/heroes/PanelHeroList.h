#pragma once
// A horizontal recycling strip of hero cards with an optional faction filter. The owner hands it
// heroes and takes the clicked one through m_HeroClickCallback; locked cards answer with their lock
// text. Checked heroes (by 64-bit id) show the check mark.
#include <cstdint>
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
}
class HeroModel;
class HeroThumbClickAble;
class HorizontalPoolGroup;
class PoolItem;
class TabManager;

class PanelHeroList : public engine::Behaviour, public ITabListener {
public:
    // Button tab ids of the faction bar.
    static constexpr int TAB_BTN_LIGHT = 1;
    static constexpr int TAB_BTN_DARK = 2;
    static constexpr int TAB_BTN_SHADOW = 3;
    static constexpr int TAB_BTN_FOREST = 4;
    static constexpr int TAB_BTN_ABYSS = 5;
    static constexpr int TAB_BTN_FORTRESS = 6;
    // Without HP bars the strip sits this much lower than where it started.
    static constexpr float kNoHpBarDrop = 7;
    static constexpr float kLoadDelaySeconds = 0.02f;

    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    void Start() override;
    void SetListHero(const HeroList& lstHeroes, bool showHeroHp, bool disableLockedHero);
    void SetListHeroIdCheck(const std::vector<int64_t>& lstHeroId);
    void ReloadHeroData();
    void Show();
    void Hide();
    void ResetPanel();
    void HideTabButtonLightDark();
    void ButtonFilterClick();
    void OnTabActive(int tabId, int buttonTabId) override;
    void SetHeroClickCallback(std::function<void(std::shared_ptr<HeroModel>)> callback) {
        m_HeroClickCallback = std::move(callback);
    }
    void DisablePanel();
    // The first hero whose id is not checked; -1 when all are.
    int GetIndexOfFirstHeroNotSelected() const;
    void OnHeroClick(HeroThumbClickAble* card);

    engine::Ref<HorizontalPoolGroup> m_PoolHeroes;
    engine::Ref<TabManager> m_TabClass;
    engine::Ref<engine::SceneObject> m_PanelFilter;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    engine::Ref<engine::SceneObject> m_GoButtonShowFilter;
    std::vector<int64_t> m_LstHeroIdChecked;
    std::function<void(std::shared_ptr<HeroModel>)> m_HeroClickCallback;
    bool m_DisableLockedHero = false;
    bool m_ShowHeroHp = false;
    bool m_DisablePanel = false;
    engine::Vec2 m_PointScrollViewInit;
    HeroList m_LstAllHeroes;
    std::function<void()> m_LoadDataDoneCB;

private:
    engine::Routine LoadList();
    void FillCell(engine::SceneObject* go, const PoolItem& data);
    void ShowHeroes(const HeroList& heroes);
    bool IsChecked(int64_t heroId) const;
};
