#pragma once
// The hero list scene: the owned heroes or the dictionary of every released hero in a grid with
// faction tabs and sorts, the hero count against the capacity; a hero opens the hero screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"
#include "frame/widgets/ITabListener.h"
#include "state/models/HeroFaction.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class GridPoolGroup;
class HeroModel;
class PanelHeroInfo;
class PanelHeroMenuSort;
class TabManager;

class HeroListNewScene : public BaseScene, public ITabListener {
public:
    static constexpr const char* kSceneName = "HeroListNewScene";
    static constexpr const char* kLayoutPath = "Prefabs/HeroInfo/HeroListNewScene";
    static constexpr int MODE_HERO_INVENTORY = 1;
    static constexpr int MODE_HERO_DICTIONARY = 2;
    static constexpr int SORT_POWER = 0;
    static constexpr int SORT_LEVEL = 1;
    static constexpr int SORT_STAR = 2;
    static constexpr int TAB_BUTTON_FORTRESS = 1;
    static constexpr int TAB_BUTTON_ABYSS = 2;
    static constexpr int TAB_BUTTON_FOREST = 3;
    static constexpr int TAB_BUTTON_SHADOW = 4;
    static constexpr int TAB_BUTTON_DARK = 5;
    static constexpr int TAB_BUTTON_LIGHT = 6;
    static constexpr const char* kHelpKey = "key_help_ugrade_hero";
    static constexpr const char* kBuySlotKey = "MSG_HERO_LIST_SCENE_BUY_SLOT_HERO";

    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    // The scene and its layout (and the grid's cell).
    static void RegisterScene();

    // The faction and title of a faction tab button id; a negative id is every faction, "All".
    struct FactionTab {
        HeroFaction faction;
        const char* title;
    };
    static FactionTab FactionOfTab(int buttonTabId);

    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;
    void OnTabActive(int tabId, int buttonTabId) override;

    void LoadHeroInventory();
    void LoadHeroDictionary();
    void ReloadListHero();
    void OnHeroHeadClick(std::shared_ptr<HeroModel> hero);

    void BtnSyncHeroClick();
    void ButtonDictionaryClick();
    void ButtonHelpClick();
    void ButtonBuyHeroCapacityClick();
    void ButtonSortClick();
    void ButtonBackClick();
    void ButtonBagClick();
    void SortByLevel();
    void SortByPower();
    void SortByStar();

    // The list of the current mode: the player's own hero list (not a copy) or the dictionary.
    HeroList& ListHeroDisplay();

    engine::Ref<GridPoolGroup> m_PoolGrid;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    engine::Ref<engine::SceneObject> m_GoMiscInfo;
    engine::Ref<engine::Text> m_TextHeroCapacity;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<PanelHeroMenuSort> m_PanelMenuSort;
    engine::Ref<TabManager> m_TabFaction;
    int m_ModeList = MODE_HERO_INVENTORY;
    int m_SortType = SORT_POWER;
    int m_CurrentTabIdFaction = -1;
    // Copies of the static records of every released hero, in table order.
    HeroList m_ListHeroDictionary;
    // What the grid shows and the hero screen pages through; a new list at each filter.
    std::shared_ptr<HeroList> m_ListHeroFilter = std::make_shared<HeroList>();
    engine::Ref<engine::SceneObject> m_GoButtonDictionary;
    engine::Ref<engine::SceneObject> m_GoPrefabCell;
    // Made on the first hero click and kept: back hides it.
    engine::Ref<PanelHeroInfo> m_PanelHeroInfo;
    engine::Ref<engine::Button> m_BtnBack;
    engine::Ref<engine::Image> iconBack;
    // The last tutorial hand this scene put up; the next step removes it (the level-up step's hand stays
    // up until the hero screen completes the step on this scene).
    engine::Ref<engine::SceneObject> m_GoHandTutorial;

private:
    void ShowCapacity(int owned);
    void OnBuyCapacity(const engine::Bytes* data);
};
