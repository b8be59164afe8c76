#pragma once
// Picks up to a number of heroes of a list the caller gives. Picks are marked on the caller's very
// hero objects (m_ExtraTag 1 picked, -1 not); the popup only marks, counts and returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GridPoolGroup;
class HeroHeadClickable;
class HeroModel;

class PopupSelectHero : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupSelectHero";
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    using SelectedCallback = std::function<void(const HeroList&)>;

    static void RegisterTemplate();
    static PopupSelectHero* ShowUp(HeroList lstAllHeroModel, std::vector<int64_t> lstSelectedHeroId,
                                   int maxSelectedAllow, bool disableLockedHero);
    static PopupSelectHero* ShowUp(HeroList lstAllHeroModel, int maxSelectedAllow);

    void SetHeroesDidSelectCallback(SelectedCallback cb) { m_HeroesSelectedCb = std::move(cb); }
    void SetCloseClickCallback(std::function<void()> cb) { m_CloseClickCb = std::move(cb); }
    void SetTitle(const std::string& title);

    // Title "LBL_HERO"; the grid's cells; after 0.1 s the marks from the earlier picks and the list.
    void Awake() override;
    void Start() override;

    void OnHeroClick(HeroHeadClickable* head);
    void ButtonOkClick();
    void ButtonCloseClick();
    void ButtonSummonClick();
    void ButtonShopClick();
    void ButtonFusionClick();

    engine::Ref<GridPoolGroup> m_PoolHeroes;
    engine::Ref<engine::SceneObject> m_GroupHeroes;
    engine::Ref<engine::SceneObject> m_GroupNoHeroes;
    engine::Ref<engine::Text> m_TextTitle;
    SelectedCallback m_HeroesSelectedCb;
    std::function<void()> m_CloseClickCb;
    HeroList m_LstAllHeroModel;
    std::vector<int64_t> m_LstHeroIdSelectedBefore;
    int m_MaxSelectedAllow = 999;
    bool m_DisableLockedHero = false;
    int m_MinSelectedRequire = 0;
    int64_t m_heroKeySelected = -1;

private:
    void FillHead(HeroHeadClickable& head, const std::shared_ptr<HeroModel>& hero);
};
