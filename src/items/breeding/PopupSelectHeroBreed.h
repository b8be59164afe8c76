#pragma once
// The breeding parent picker: the player's non-NFT heroes by breed count (fewest first), then age
// (oldest first), with a faction tab row; a hero that passes its cell's rules goes to the callback and
// the picker closes.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"
#include "state/models/HeroFaction.h"

class GridPoolGroup;
class HeroModel;
class TabManager;
namespace engine {
class SceneObject;
}

class PopupSelectHeroBreed : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Breed/PopupSelectHeroBreed";
    static constexpr const char* kHelpKey = "key_help_select_breed";
    static constexpr int TAB_FORTRESS = 1;
    static constexpr int TAB_ABYSS = 2;
    static constexpr int TAB_FOREST = 3;
    static constexpr int TAB_SHADOW = 4;
    static constexpr int TAB_DARK = 5;
    static constexpr int TAB_LIGHT = 6;

    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    static PopupSelectHeroBreed* ShowUp();
    static void RegisterTemplate();
    // The faction of a tab button; ABYSS for any id outside 1 to 6.
    static HeroFaction FactionOfTab(int buttonTabId);
    // Breed count ascending, then age descending.
    static void SortForBreeding(HeroList& list);

    void Awake() override;
    void Start() override;
    void LoadData();
    void OnTabActive(int tabId, int buttonTabId) override;
    void SetClickHeroSelectedCallback(std::function<void(std::shared_ptr<HeroModel>)> cb) {
        m_ActHeroSelectedCb = std::move(cb);
    }
    void OnHeroReported(std::shared_ptr<HeroModel> hero);
    void ButtonHelp();
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<GridPoolGroup> m_PoolGrid;
    engine::Ref<TabManager> m_TabFaction;
    engine::Ref<engine::SceneObject> m_GoScrollView;
    int m_AdultCheck = 6;
    int m_CurrIdTab = -1;
    HeroList m_LstHero;
    HeroList m_LstShown;
    std::function<void(std::shared_ptr<HeroModel>)> m_ActHeroSelectedCb;
};
