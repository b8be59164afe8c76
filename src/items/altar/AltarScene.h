#pragma once
// The altar scene: the altar panel gives heroes of 1 to 5 stars up for resources, the return panel sends
// a hero of level 2 and up back for a refund. Heroes go from a filtered grid of heads into slots; the
// server previews (237, 246) and decides (209, 245); the scene applies its reward. It also hosts the
// altar tutorial (19000) and the altar shop button.
#include <cstdint>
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
class Transform;
}  // namespace engine
class ActionRepeatTimer;
class BonusModel;
class GameItem;
class GridPoolGroup;
class HeroHeadClickable;
class HeroModel;
class ItemModel;
class SlotAltar;
class STranslateController;
class TabManager;

class AltarScene : public BaseScene, public ITabListener {
public:
    static constexpr const char* kSceneName = "AltarScene";
    static constexpr const char* kLayoutPath = "Prefabs/Misc/AltarScene";
    static constexpr const char* kHeadCellPath = "Prefabs/Misc/AltarHeroHead";
    static constexpr const char* kHelpKey = "help_altar";
    static constexpr int TUT_ALTAR_HERO = 19000;
    static constexpr int TAB_FACTION = 1;
    static constexpr int TAB_STAR = 2;
    static constexpr int TAB_ATAR_OR_RETURN = 3;
    static constexpr int TAB_BUTTON_ABYSS = 1;
    static constexpr int TAB_BUTTON_FOREST = 2;
    static constexpr int TAB_BUTTON_FORTRESS = 3;
    static constexpr int TAB_BUTTON_SHADOW = 4;
    static constexpr int TAB_BUTTON_DARK = 5;
    static constexpr int TAB_BUTTON_LIGHT = 6;
    static constexpr int TAB_BUTTON_ALTAR = 1;
    static constexpr int TAB_BUTTON_RETURN = 2;
    static constexpr int kStarButtonFirst = 5;  // star buttons 5 to 9 filter stars 1 to 5
    static constexpr int TUT_STATE_SELECT_HERO = 1;
    static constexpr int TUT_STATE_ALTAR_HERO = 2;
    static constexpr int TUT_STATE_BACK = 3;
    static constexpr int kAltarSlots = 6;

    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    static void RegisterScene();
    // The faction a faction button filters; UNKNOWN outside 1 to 6.
    static HeroFaction FactionOfButton(int buttonTabId);

    void Awake() override;
    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void OnTabActive(int tabId, int buttonTabId) override;
    void TutorialTextCompleted(int tutId);

    void ButtonPreviewClick();
    void ButtonDisassembleClick();
    void ButtonPreviewReturnClick();
    void ButtonDisassembleReturnClick();
    void ButtonSmartClick();
    void OnButtonShopClick();
    void HelpClick();
    void ButtonBackClick();

    void OnPlayerHeroHeadClick(HeroHeadClickable* head);
    bool AddHeroToAltar(const std::shared_ptr<HeroModel>& hero);
    void OnHeroRemoveFromAltar(int64_t heroId);
    // Empties the slots; with consume also hands the heroes' gear back to the bag and drops the heroes.
    // The gear handed back.
    std::vector<std::shared_ptr<ItemModel>> RemoveCurrentSelectedHero(bool consume = true);
    // The panel's heroes and the grid again from the inventory, marks cleared, the filters kept.
    void ReloadHeroes();
    // The ids of the heroes in the shown slots, in slot order.
    std::vector<int64_t> SelectedHeroIds() const;

    HeroList* m_LstPlayerHeroes = nullptr;  // the inventory's own list
    HeroList m_lstHeroInAltar;
    HeroList m_LstPlayerHeroesFilter;
    int m_minLevel = 1;
    int m_FilterByFaction = -1;
    int m_FilterByStar = -1;
    std::vector<engine::Ref<SlotAltar>> m_LstSlotHeroAltar, m_LstSlotHeroReturn, m_LstSlotAltar;
    int m_TabCurrentPanel = TAB_BUTTON_ALTAR;
    std::vector<engine::Ref<GameItem>> lstGamItemBonusReturn;
    bool m_OnTutorial = false, m_SelectedHeroAltar = false, m_AltarCompleted = false;
    int m_TutState = 0;
    std::shared_ptr<ActionRepeatTimer> m_ActionCheckStateTut;

    engine::Ref<GridPoolGroup> m_PoolGrid;
    engine::Ref<engine::Text> m_TextCount;
    engine::Ref<engine::SceneObject> m_GroupFee, m_GroupFee2, m_Desc;
    engine::Ref<engine::Text> m_TextFee, m_TextFee2;
    engine::Ref<engine::Image> m_IconFee, m_IconFee2;
    engine::Ref<engine::Transform> m_PreviewParent;
    engine::Ref<engine::SceneObject> m_GoHeroBox, m_GoHeroBoxHidden;
    engine::Ref<engine::SceneObject> m_PanelAltar, m_PanelReturn;
    engine::Ref<engine::SceneObject> m_GoGem, m_GoRegressionStone, m_GoSpirit, m_GoPromotion;
    engine::Ref<engine::Text> m_TextRegressionStone;
    engine::Ref<engine::Image> m_IconRegressionStone;
    engine::Ref<engine::Button> m_BtnBack, m_BtnShop, m_BtnHelp, m_BtnPreview, m_BtnSmart, m_BtnAltar;
    engine::Ref<engine::Transform> m_HandSelect, m_HandAltar, m_HandBack, m_HandShop;
    engine::Ref<TabManager> m_TabFaction, m_TabStar, m_TabPanel;
    engine::Ref<STranslateController> m_SlideAnimation;
    engine::Ref<engine::SceneObject> m_GoHandSelect, m_GoHandAltar, m_GoHandBack, m_GoHandShop;

private:
    void InitList();
    void RefreshCells();
    void ClearMarks();
    // Every grid head but the one at index only (-1: none) stops taking clicks.
    void SetHeadsInteractable(int only);
    void EmptyShownSlots();
    void ClearReturnPreview();
    void HideFee();
    void ShowRegressionStone();
    void LoadAltarTutorial();
    void CheckTutorialState();
    void OnAltarReply(const engine::Bytes* data, bool returned);
    void OnReturnPreview(const engine::Bytes* data);
    void SendDisassemble(const std::vector<int64_t>& ids);
    bool IsTutorial19000() const;
};
