#pragma once
// The tool roster as a grid of hero thumbs beside the tool formation panels: faction tabs, sorted by
// NFT, level and stamina, an id search, and a remove mode in which every thumb carries a remove
// button. Clicks go to the scene. ToolFormationHeroList is the older tool's twin (without the search).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/widgets/ITabListener.h"

namespace engine {
class Button;
class InputField;
class SceneObject;
}  // namespace engine
class GridPoolGroup;
class HeroModel;
class HeroThumbClickAble;
class TabManager;

class ToolFormationHeroListV2 : public engine::Behaviour, public ITabListener {
public:
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    using HeroCallback = std::function<void(std::shared_ptr<HeroModel>)>;
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/ToolFormationHeroListV2";
    static constexpr int TAB_BTN_LIGHT = 1;
    static constexpr int TAB_BTN_DARK = 2;
    static constexpr int TAB_BTN_SHADOW = 3;
    static constexpr int TAB_BTN_FOREST = 4;
    static constexpr int TAB_BTN_ABYSS = 5;
    static constexpr int TAB_BTN_FORTRESS = 6;

    static void RegisterTemplate();
    // NFT heroes first, then level and stamina from high to low; equal heroes keep their order.
    static HeroList Sorted(const HeroList& heroes);

    engine::Ref<GridPoolGroup> m_PoolHeroes;
    engine::Ref<TabManager> m_TabClass;
    engine::Ref<engine::SceneObject> m_PanelFilter;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    std::shared_ptr<HeroList> m_Heroes;
    std::vector<int64_t> lstHeroSelectd;
    std::function<void()> m_LoadDataDoneCB;
    bool StageRemove = false;
    engine::Ref<engine::Button> ButtonRemove;
    engine::Ref<engine::Button> ButtonImport;
    engine::Ref<engine::Button> ButtonRemoveAll;
    engine::Ref<engine::Button> ButtonBack;
    engine::Ref<engine::SceneObject> m_groupDelete;
    engine::Ref<engine::SceneObject> m_groupImport;
    engine::Ref<engine::InputField> m_InputSearch;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LoadListHero();
    void OnTabActive(int tabId, int buttonTabId) override;
    void SearchHero();
    void ReLoad();
    void Show();
    void ResetPanel();
    void SetContentToFirst();
    void SetHeroClickCallback(HeroCallback cb) { m_HeroClickCallback = std::move(cb); }
    void SetRemoveHeroClick(HeroCallback cb) { m_RemoveHeroClick = std::move(cb); }
    void SetCallBackRemoveClick(std::function<void()> cb) { RemoveClick = std::move(cb); }
    void SetCallBackRemoveAllHeroes(std::function<void()> cb) { RemoveAllClick = std::move(cb); }
    // What ButtonImport does (the scene opens its cat import).
    void SetCallBackImportClick(std::function<void()> cb) { ImportClick = std::move(cb); }
    void OnHeroHeadClick(HeroThumbClickAble* script);

    const HeroList& Filtered() const { return lstHeroesFilter; }

private:
    void SetRemoveMode(bool on);
    void ShowList(const HeroList& heroes);
    void FillCell(engine::SceneObject* go, const std::shared_ptr<HeroModel>& hero);

    HeroCallback m_HeroClickCallback;
    HeroCallback m_RemoveHeroClick;
    bool m_DisableLockedHero = false;  // kept; the list does not read it
    HeroList lstHeroesFilter;
    bool m_DisablePanel = false;
    std::function<void()> RemoveClick;
    std::function<void()> RemoveAllClick;
    std::function<void()> ImportClick;
    bool m_Started = false;
};

class ToolFormationHeroList : public ToolFormationHeroListV2 {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ToolBattle/ToolFormationHeroList";
    static void RegisterTemplate();
};
