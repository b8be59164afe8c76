/*
 * Runs the hero list screen: it takes the player's heroes or the dictionary, sorts that list in
 * place, filters it by faction and gives the result to a pooled grid whose cells open the hero
 * detail panel. A change of mode, sort or stored heroes goes through ReloadListHero, which ends in
 * OnTabActive, where the filtered list is rebuilt. Awake wires the grid and sort callbacks that
 * the first load in Start relies on. Server replies come in through ProcessKEvent and tutorial
 * steps through ReciveTutorial, while RegisterScene declares the layout, the button bindings and
 * the captions.
 */
#include "heroes/list/HeroListNewScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/GateWayID.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBuyConfirm.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "guild/ChatDataManager.h"
#include "heroes/info/PanelHeroInfo.h"
#include "heroes/list/CellHeroThumb.h"
#include "heroes/list/PanelHeroMenuSort.h"
#include "home/HubEntries.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/context/MiscData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

namespace {

using HeroList = HeroListNewScene::HeroList;

constexpr float kHandScale = 0.5f;
// Used for the two steps that point at a grid cell; it is larger than the 120 by 150 cell itself.
constexpr engine::Vec2 kGridHandSize{170, 260};
// The back icon dims as it is pressed.
constexpr engine::Color kBackPressed{1, 1, 1, 140.f / 255};

// Ties a tab button's id to the faction it filters by and the title shown. The title need not
// resemble the enumerator: SHADOW reads "Light" and LIGHT reads "Yin Yang", so follow the faction
// field, not the text.
struct FactionRow {
    int buttonTabId;
    HeroFaction faction;
    const char* title;
};
// The last row also serves any other non-negative id.
constexpr std::array<FactionRow, 6> kFactionTabs = {{
    {HeroListNewScene::TAB_BUTTON_FORTRESS, HeroFaction::FORTRESS, "Earth"},
    {HeroListNewScene::TAB_BUTTON_FOREST, HeroFaction::FOREST, "Wind"},
    {HeroListNewScene::TAB_BUTTON_SHADOW, HeroFaction::SHADOW, "Light"},
    {HeroListNewScene::TAB_BUTTON_DARK, HeroFaction::DARK, "Water"},
    {HeroListNewScene::TAB_BUTTON_LIGHT, HeroFaction::LIGHT, "Yin Yang"},
    {HeroListNewScene::TAB_BUTTON_ABYSS, HeroFaction::ABYSS, "Fire"},
}};

// With no step running this gives ACT_NONE, so a caller can compare ids without a null test.
int StepId() {
    auto step = TutorialManager::GetInstance().GetCurrentTutorialAction();
    return step ? step->m_ActionID : TutorialAction::ACT_NONE;
}

}  // namespace

// A negative id means that no tab is chosen. Its UNKNOWN faction is not used as a filter, because
// OnTabActive takes the whole list for such an id.
HeroListNewScene::FactionTab HeroListNewScene::FactionOfTab(int buttonTabId) {
    if (buttonTabId < 0) return {HeroFaction::UNKNOWN, "All"};
    for (const FactionRow& row : kFactionTabs)
        if (row.buttonTabId == buttonTabId) return {row.faction, row.title};
    return {kFactionTabs.back().faction, kFactionTabs.back().title};
}

// Returns a reference, not a copy: in inventory mode it is PlayerInventory's own list, so the sort
// in ReloadListHero reorders the player's stored heroes as well.
HeroListNewScene::HeroList& HeroListNewScene::ListHeroDisplay() {
    return m_ModeList == MODE_HERO_DICTIONARY ? m_ListHeroDictionary
                                              : PlayerInventory::GetInstance().m_LstHeroModel;
}

void HeroListNewScene::Awake() {
    BaseScene::Awake();
    // The grid makes its cells from the template set in m_CellPrefabs, so the cell placed in the
    // layout itself is just hidden.
    if (m_GoPrefabCell) m_GoPrefabCell->SetActive(false);
    if (m_PanelMenuSort) m_PanelMenuSort->sceneObject()->SetActive(false);
    engine::Ref<HeroListNewScene> self(this);
    if (m_PoolGrid)
        m_PoolGrid->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            // An entry that does not hold a hero pointer leaves the cell as it was. The type asked
            // for here must be the one OnTabActive puts into the PoolItems.
            auto* cell = go ? go->Get<CellHeroThumb>() : nullptr;
            const auto* hero = data.As<std::shared_ptr<HeroModel>>();
            if (!self || !cell || !hero) return;
            // The mode is read when the cell is filled, not when the callback is set, so one
            // callback serves both lists.
            cell->SetHeroModel(*hero, self->m_ModeList);
            cell->SetClickCallback([self](std::shared_ptr<HeroModel> clicked) {
                if (self) self->OnHeroHeadClick(std::move(clicked));
            });
        });
    if (m_PanelMenuSort)
        m_PanelMenuSort->m_SortSelectedCb = [self](int sortId) {
            if (!self) return;
            // Translates the panel's ids to the scene's sort types; an id that is neither star nor
            // level sorts by power.
            self->m_SortType = sortId == PanelHeroMenuSort::SORT_BY_STAR    ? SORT_STAR
                               : sortId == PanelHeroMenuSort::SORT_BY_LEVEL ? SORT_LEVEL
                                                                            : SORT_POWER;
            self->ReloadListHero();
        };
}

void HeroListNewScene::Start() {
    BaseScene::Start();
    if (m_GoScrollView)
        if (auto* background = m_GoScrollView->Get<engine::Image>()) background->SetEnabled(false);
    if (m_TabFaction) {
        // The tab id -1 stands for no faction chosen, which FactionOfTab reads as "All";
        // m_AllowAllTabOff goes with that state.
        m_TabFaction->m_Listener = static_cast<ITabListener*>(this);
        m_TabFaction->SetTabActive(-1);
        m_TabFaction->m_AllowAllTabOff = true;
    }
    // The dictionary is built once here and LoadHeroDictionary merely shows it. It gets an entry
    // for a record with m_Release equal to 1 whose max model copy is found; the clear keeps a
    // second run from doubling the entries.
    m_ListHeroDictionary.clear();
    DbManager& db = DbManager::GetInstance();
    for (const auto& record : db.m_ListHeroModel)
        if (record && record->m_Release == 1)
            if (auto copy = db.GetHeroMaxModelCopy(record->m_HeroKey)) m_ListHeroDictionary.push_back(copy);
    engine::Debug::Log("----- Count hero player/inventorty: " +
                       std::to_string(PlayerInventory::GetInstance().m_LstHeroModel.size()) + "/" +
                       std::to_string(m_ListHeroDictionary.size()));
    // The grid is filled before the tutorial is loaded, since the pick steps in ReciveTutorial
    // look up cells in it.
    LoadHeroInventory();
    LoadCurrentTutorial();
}

void HeroListNewScene::ShowCapacity(int owned) {
    if (m_TextHeroCapacity)
        m_TextHeroCapacity->SetText(std::to_string(owned) + "/" + std::to_string(MiscData::m_HeroCapacity));
}

void HeroListNewScene::LoadHeroInventory() {
    if (m_GoMiscInfo) m_GoMiscInfo->SetActive(true);
    // Back from the dictionary the way in shows again.
    if (m_GoButtonDictionary) m_GoButtonDictionary->SetActive(true);
    // Must come before ListHeroDisplay is read: on the way back from the dictionary the old mode
    // would count the dictionary's heroes as owned.
    m_ModeList = MODE_HERO_INVENTORY;
    ShowCapacity(static_cast<int>(ListHeroDisplay().size()));
    if (m_TabFaction) m_TabFaction->ResetTab();
    // ReloadListHero passes this id on, so a kept one would go on filtering by the old faction
    // after the tabs were reset.
    m_CurrentTabIdFaction = -1;
    ReloadListHero();
}

// m_SortType is left alone, so the inventory comes back in the order chosen before.
// ButtonBackClick is the way out, as the capacity row and the dictionary button are hidden
// meanwhile.
void HeroListNewScene::LoadHeroDictionary() {
    if (m_GoMiscInfo) m_GoMiscInfo->SetActive(false);
    if (m_GoButtonDictionary) m_GoButtonDictionary->SetActive(false);
    m_ModeList = MODE_HERO_DICTIONARY;
    if (m_TabFaction) m_TabFaction->ResetTab();
    m_CurrentTabIdFaction = -1;
    ReloadListHero();
}

void HeroListNewScene::ReloadListHero() {
    HeroList& display = ListHeroDisplay();
    // The dictionary ignores the chosen sort and takes the same order as the star sort. For the
    // inventory, whatever is neither star nor level falls through to power.
    if (m_ModeList == MODE_HERO_DICTIONARY || m_SortType == SORT_STAR)
        CollectionHeroHelper::SortListHeroes(display);
    else if (m_SortType == SORT_LEVEL)
        CollectionHeroHelper::SortListHeroesByLevel(display);
    else
        CollectionHeroHelper::SortListHeroesByPower(display);
    // Passing the stored id keeps the faction tab across a new sort or a hero update. The first
    // argument is not read by OnTabActive.
    OnTabActive(0, m_CurrentTabIdFaction);
}

// Called for a tap on a faction tab and at the end of each ReloadListHero. It expects the display
// list to be sorted already, because it filters a copy and does not apply m_SortType itself.
void HeroListNewScene::OnTabActive(int /*tabId*/, int buttonTabId) {
    m_CurrentTabIdFaction = buttonTabId;
    const FactionTab tab = FactionOfTab(buttonTabId);
    if (m_TextTitle) m_TextTitle->SetText(tab.title);
    const HeroList& display = ListHeroDisplay();
    // A new list is made rather than the old one edited, so a detail panel that was handed the
    // earlier pointer does not see its heroes change.
    auto filter = std::make_shared<HeroList>(
        buttonTabId < 0 ? display : CollectionHeroHelper::FilterByFaction(display, tab.faction, false));
    // The chosen sort orders only heroes of one NFT flag and level.
    std::stable_sort(filter->begin(), filter->end(), [](const auto& a, const auto& b) {
        // NFT heroes come first, then higher levels. An NFT of level 3, a plain hero of level 9
        // and an NFT of level 5 end as NFT 5, NFT 3, plain 9; two plain heroes of level 9 keep the
        // order the chosen sort gave them, as the sort is stable.
        if (a->m_IsHeroNFT != b->m_IsHeroNFT) return a->m_IsHeroNFT;
        return a->m_Level > b->m_Level;
    });
    m_ListHeroFilter = std::move(filter);
    if (m_PoolGrid)
        m_PoolGrid->setAdapter(std::vector<PoolItem>(m_ListHeroFilter->begin(), m_ListHeroFilter->end()),
                               true);
}

void HeroListNewScene::OnHeroHeadClick(std::shared_ptr<HeroModel> hero) {
    if (!hero) return;
    engine::Debug::Log("------ Click hero key: " + std::to_string(hero->m_HeroKey) +
                       " star: " + std::to_string(hero->m_Star));
    // The first click creates the panel, and clearing m_DestroyWhenClickBack lets later clicks
    // reuse it. A reused panel is switched on again and given the current filtered list, which may
    // have changed since it was last open.
    if (!m_PanelHeroInfo) {
        m_PanelHeroInfo = engine::Ref<PanelHeroInfo>(PanelHeroInfo::ShowUp(hero, m_ListHeroFilter));
        if (m_PanelHeroInfo) m_PanelHeroInfo->m_DestroyWhenClickBack = false;
    } else {
        m_PanelHeroInfo->sceneObject()->SetActive(true);
        m_PanelHeroInfo->SetListHeroModel(m_ListHeroFilter);
        m_PanelHeroInfo->LoadHeroModel(hero, true);
    }
    if (!m_PanelHeroInfo) return;
    m_PanelHeroInfo->mScene = this;
    const int step = StepId();
    // Finishes the pick steps only once the panel exists, because the hands of later steps point
    // at its buttons, which ReciveTutorial reaches through m_PanelHeroInfo.
    if (step == TutorialAction::ACT_SCENE_HEROES_LIST_PICK_HEROES_1 ||
        step == TutorialAction::ACT_SCENE_HEROES_LIST_PICK_HEROES_2)
        DoneTutorialAction();
    engine::Ref<HeroListNewScene> self(this);
    // Told whether an awakening used heroes up.
    m_PanelHeroInfo->m_ClickBackCallback = [self](bool heroesUsed) {
        if (!self) return;
        // Used-up heroes call for a full reload, which recounts the heroes, clears the faction tab
        // and shows the inventory. Otherwise refreshing the visible cells is enough, and mode, tab
        // and order stay.
        if (heroesUsed)
            self->LoadHeroInventory();
        else if (self->m_PoolGrid)
            self->m_PoolGrid->reloadDataToVisibleCell();
    };
}

// Sends the request and nothing more; the list is redrawn when SYNC_HERO reaches ProcessKEvent.
void HeroListNewScene::BtnSyncHeroClick() {
    if (m_DataSender) m_DataSender->SyncHero();
}

void HeroListNewScene::ButtonDictionaryClick() { LoadHeroDictionary(); }

void HeroListNewScene::ButtonHelpClick() { PopupHelp::showYourselfWithKey(kHelpKey); }

// The price in the message and the one given to the popup come from the same MiscData field, which
// OnBuyCapacity renews after a purchase. The request goes out on confirmation, and the capacity
// text changes when the reply arrives, not here.
void HeroListNewScene::ButtonBuyHeroCapacityClick() {
    const std::string message = I2LanguagesHelper::GetTranslationFormat(
        kBuySlotKey, {std::to_string(MiscData::m_CostBuyHeroCapacity)});
    PopupBuyConfirm* popup =
        PopupBuyConfirm::ShowUp(message, I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
                                MiscData::m_CostBuyHeroCapacity, ShopCurrencyType::GEM);
    if (!popup) return;
    engine::Ref<HeroListNewScene> self(this);
    popup->m_ConfirmClickCb = [self] {
        if (self && self->m_DataSender) self->m_DataSender->HeroBuyCapacity();
    };
}

void HeroListNewScene::ButtonSortClick() {
    if (m_PanelMenuSort) m_PanelMenuSort->Show();
}

void HeroListNewScene::ButtonBackClick() {
    if (iconBack) iconBack->SetColor(kBackPressed);
    // Back has two levels: the dictionary returns to the inventory within this scene, and the
    // inventory leaves for the home scene.
    if (m_ModeList == MODE_HERO_INVENTORY)
        Utils::LoadHome2Scene(PopupId::PopupNone);
    else
        LoadHeroInventory();
}

void HeroListNewScene::ButtonBagClick() { HubEntries::Go(TeleportEx::GateWayID::ItemListScene); }

// As in the two sorts below, the type is stored first because ReloadListHero reads it. Chosen
// while the dictionary is open, it shows once the inventory is back.
void HeroListNewScene::SortByLevel() {
    m_SortType = SORT_LEVEL;
    ReloadListHero();
}

void HeroListNewScene::SortByPower() {
    m_SortType = SORT_POWER;
    ReloadListHero();
}

void HeroListNewScene::SortByStar() {
    m_SortType = SORT_STAR;
    ReloadListHero();
}

void HeroListNewScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        // A hero shared to a chat: that chat asks again when next shown (a new category's store is
        // already due).
        case DataSender::GLOBAL_CHAT:
            ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_WORLD).MarkNeedRequestChat();
            break;
        case DataSender::CLAN_CHAT:
            ChatDataManager::Instance().GetChatData(ChatCategory::CHAT_GUILD).MarkNeedRequestChat();
            break;
        // Both events redraw the list under the current mode, sort and faction, so an update does
        // not throw the player back to the first view.
        case DataSender::HERO_UPDATE_INFO:
        case DataSender::SYNC_HERO:
            // The global handling has already written the heroes into the inventory.
            ReloadListHero();
            break;
        case DataSender::HERO_BUY_CAPACITY:
            OnBuyCapacity(data);
            break;
        default:
            break;
    }
}

// Takes the reply to a capacity purchase. One that does not parse is dropped before MiscData is
// touched.
void HeroListNewScene::OnBuyCapacity(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    const auto& numbers = reply->aLong();
    // A short reply changes nothing.
    if (numbers.size() < 2) {
        engine::Debug::LogWarning("----- Hero capacity reply too short: " + std::to_string(numbers.size()));
        return;
    }
    // The reply is a flat row of numbers: the next price, the new capacity, then the bonus. For
    // example {50, 120, 1, 2} sets the price to 50 and the capacity to 120 and passes {1, 2} on;
    // with exactly two numbers the bonus list is empty.
    MiscData::m_CostBuyHeroCapacity = static_cast<int>(numbers[0]);
    MiscData::m_HeroCapacity = static_cast<int>(numbers[1]);
    BonusModel::ParseBonusReceived(std::vector<int64_t>(numbers.begin() + 2, numbers.end()), true);
    // Counts the inventory directly rather than through ListHeroDisplay, which would give the
    // dictionary's size if that is open when the reply comes.
    ShowCapacity(static_cast<int>(PlayerInventory::GetInstance().GetListHeroModel(true).size()));
}

// Puts a hand on the button the current step wants tapped. A step that gets the done callback is
// finished by that tap; one with an empty callback has to be finished elsewhere. The last argument
// of hand says whether the tap also removes the hand.
void HeroListNewScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    // A hand left up (the level-up step's, which its tap does not remove) goes with its step.
    if (m_GoHandTutorial) engine::Destroy(m_GoHandTutorial.get());
    BaseScene::ReciveTutorial(tutAct);
    // With no action the call has still removed the old hand, so null serves to clear it.
    if (!tutAct) return;
    engine::Ref<HeroListNewScene> self(this);
    auto done = [self] {
        if (self) self->DoneTutorialAction();
    };
    // Remembers the new hand so that the next call can remove it, and returns it so that a step
    // can resize it.
    auto hand = [this](engine::Button* target, float rotation, std::function<void()> cb, bool clickClose) {
        engine::SceneObject* go =
            HandTutorial::LoadHandWithAction(target, rotation, kHandScale, std::move(cb), clickClose);
        if (go) m_GoHandTutorial = engine::Ref<engine::SceneObject>(go);
        return go;
    };
    // The grid names the cell showing entry i "item_i".
    auto gridCell = [this](int index) -> engine::Button* {
        // Gives null when there is no grid, no object for that entry or no button on it.
        engine::SceneObject* cell = m_PoolGrid ? m_PoolGrid->getGameObject(index) : nullptr;
        return cell ? cell->Get<engine::Button>() : nullptr;
    };
    PanelHeroInfo* screen = m_PanelHeroInfo.get();
    // Takes a pointer to member so that one null test on the panel covers whichever button is
    // asked for; without a panel the result is null.
    auto screenButton = [screen](engine::Ref<engine::Button> PanelHeroInfo::*button) -> engine::Button* {
        return screen ? (screen->*button).get() : nullptr;
    };
    switch (tutAct->m_ActionID) {
        case TutorialAction::ACT_SCENE_HEROES_LIST_PICK_HEROES_1:
            // The callback is empty because the tap also reaches the cell, and OnHeroHeadClick
            // finishes both pick steps.
            if (engine::SceneObject* go = hand(gridCell(0), 0, {}, true))
                CanvasHelper::SetSize(go, kGridHandSize);
            break;
        case TutorialAction::ACT_SCENE_HEROES_LIST_PICK_HEROES_2:
            // Index 3 is the fourth hero in the order OnTabActive produced; with eight columns it
            // sits in the first row.
            if (engine::SceneObject* go = hand(gridCell(3), 0, {}, true))
                CanvasHelper::SetSize(go, kGridHandSize);
            break;
        case TutorialAction::ACT_BACK_SCENE:
            // ButtonBackClick does not finish a step itself, so the hand's callback does.
            hand(m_BtnBack.get(), -120, done, true);
            break;
        case TutorialAction::ACT_SCENE_HEROES_LIST_UP_LEVEL:
            // The hand stays up after a tap and the tap does not finish the step, so the button
            // can be pressed repeatedly under it.
            hand(screenButton(&PanelHeroInfo::m_BtnHeroLevelUp), 0, {}, false);
            break;
        case TutorialAction::ACT_SCENE_HEROES_CHANGE_VIEW_EQUIP:
            hand(screenButton(&PanelHeroInfo::m_BtnHeroEquip), 0, done, true);
            break;
        case TutorialAction::ACT_SCENE_HEROES_LIST_QUICK_EQUIP:
            hand(screenButton(&PanelHeroInfo::m_BtnHeroesQuickEquip), 0, {}, true);
            break;
        case TutorialAction::ACT_SCENE_HEROES_LIST_CLOSE_POPUP:
            hand(screenButton(&PanelHeroInfo::m_BtnBack), -120, done, true);
            break;
        case TutorialAction::ACT_SCENE_HEROES_LIST_UP_LEVEL_2:
            // The same button as in the first level-up step, but here one tap finishes the step
            // and removes the hand.
            hand(screenButton(&PanelHeroInfo::m_BtnHeroLevelUp), 0, done, true);
            break;
        default:
            break;
    }
}

void HeroListNewScene::RegisterScene() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // Registered ahead of the layout, whose grid loads the cell template by this path.
    CellHeroThumb::RegisterTemplate();
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<HeroListNewScene>();
        // These paths name children added further down, so renaming a child means changing its
        // path here too. "ScrollView" serves twice, once for its grid component and once for the
        // object itself.
        b.Ref(&HeroListNewScene::m_PoolGrid, "ScrollView")
            .Ref(&HeroListNewScene::m_GoScrollView, "ScrollView")
            .Ref(&HeroListNewScene::m_GoMiscInfo, "MiscInfo")
            .Ref(&HeroListNewScene::m_TextHeroCapacity, "MiscInfo/TextHeroCapacity")
            .Ref(&HeroListNewScene::m_TextTitle, "TextTitle")
            .Ref(&HeroListNewScene::m_PanelMenuSort, "PanelMenuSort")
            .Ref(&HeroListNewScene::m_TabFaction, "TabFaction")
            .Ref(&HeroListNewScene::m_GoButtonDictionary, "ButtonDictionary")
            .Ref(&HeroListNewScene::m_GoPrefabCell, "CellHeroThumb")
            .Ref(&HeroListNewScene::m_BtnBack, "ButtonBack")
            .Ref(&HeroListNewScene::iconBack, "ButtonBack/Icon");
        // A new button needs a row in this table and a child of the same path below; the handler
        // must take no arguments.
        struct Click {
            const char* path;
            void (HeroListNewScene::*method)();
        };
        static constexpr Click kClicks[] = {
            {"ButtonSync", &HeroListNewScene::BtnSyncHeroClick},
            {"ButtonDictionary", &HeroListNewScene::ButtonDictionaryClick},
            {"ButtonHelp", &HeroListNewScene::ButtonHelpClick},
            {"MiscInfo/ButtonBuyCapacity", &HeroListNewScene::ButtonBuyHeroCapacityClick},
            {"ButtonSort", &HeroListNewScene::ButtonSortClick},
            {"ButtonBack", &HeroListNewScene::ButtonBackClick},
            {"ButtonBag", &HeroListNewScene::ButtonBagClick},
        };
        for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
        struct Caption {
            const char* path;
            const char* key;
        };
        // The PanelMenuSort rows caption buttons that PanelHeroMenuSort::Build adds, so their
        // paths must follow that panel's tree.
        static constexpr Caption kCaptions[] = {
            {"ButtonSync/Text", "LBL_HERO_LIST_SYNC"},
            {"ButtonDictionary/Text", "LBL_HERO_LIST_DICTIONARY"},
            {"ButtonHelp/Text", "LBL_HELP"},
            {"ButtonSort/Text", "LBL_HERO_LIST_SORT"},
            {"ButtonBag/Text", "LBL_HERO_LIST_BAG"},
            {"MiscInfo/ButtonBuyCapacity/Text", "LBL_BUY"},
            {"PanelMenuSort/Box/ButtonSortStar/Text", "LBL_HERO_LIST_SORT_STAR"},
            {"PanelMenuSort/Box/ButtonSortLevel/Text", "LBL_HERO_LIST_SORT_LEVEL"},
            {"PanelMenuSort/Box/ButtonSortPower/Text", "LBL_HERO_LIST_SORT_POWER"},
        };
        // The key is copied into the function because it outlives the loop, and the translation is
        // looked up when the function runs on its target. It returns false if the target has no
        // Text.
        for (const Caption& caption : kCaptions)
            b.Link(caption.path, [key = caption.key](engine::SceneObject* target) {
                auto* text = target->Get<engine::Text>();
                if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
                return text != nullptr;
            });

        TextChild(b, "TextTitle", {0, 290}, {400, 50}, 30);
        b.Child("ButtonBack", [](TreeBuilder& back) {
            Centred(back, {-520, 280}, {72, 64});
            // A face under the arrow: a bare tile would show its name under the glyph.
            back.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kCell); })
                .Add<engine::Button>();
            back.Child("Icon", [](TreeBuilder& icon) {
                Centred(icon, {0, 0}, {48, 48});
                Faces::Add(icon, Faces::kArrowLeft);
            });
        });
        ButtonChild(b, "ButtonBag", {520, 280}, {72, 64}, "Text");
        ButtonChild(b, "ButtonDictionary", {420, 280}, {72, 64}, "Text");
        // Its two-word caption takes two lines at a smaller size, so no word of it breaks.
        b.Link("ButtonDictionary/Text", [](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetFontSize(18);
            return text != nullptr;
        });
        ButtonChild(b, "ButtonHelp", {320, 280}, {72, 64}, "Text");
        ButtonChild(b, "ButtonSync", {220, 280}, {72, 64}, "Text");
        ButtonChild(b, "ButtonSort", {470, -280}, {140, 56}, "Text");
        // Tabs 104 wide stand 106 apart, leaving gaps of 2; the outer ones reach 265 + 52 = 317,
        // just inside the bar's half width of 320. The ids tie a tab to its faction, so the order
        // here may differ from kFactionTabs.
        TabTemplates::TabBarChild(b, "TabFaction", {0, 220}, {640, 60}, {104, 56},
                                  {{"TabFortress", TAB_BUTTON_FORTRESS, -265, "LBL_FORTRESS"},
                                   {"TabAbyss", TAB_BUTTON_ABYSS, -159, "LBL_ABYSS"},
                                   {"TabForest", TAB_BUTTON_FOREST, -53, "LBL_FOREST"},
                                   {"TabShadow", TAB_BUTTON_SHADOW, 53, "LBL_SHADOW"},
                                   {"TabDark", TAB_BUTTON_DARK, 159, "LBL_DARK"},
                                   {"TabLight", TAB_BUTTON_LIGHT, 265, "LBL_LIGHT"}});
        // Centred at -30 and 440 high, the view spans 190 to -250. The tab bar at 220, 60 high,
        // ends at 190, and the bottom buttons at -280, 56 high, begin at -252, so moving one means
        // adjusting the others.
        RevealTemplates::BuildScrollView(
            // Between the faction tabs and the bottom row of buttons.
            b, "ScrollView", {0, -30}, {960, 440}, RevealTemplates::ScrollAxis::Vertical,
            [](TreeBuilder& content) {
                // Pinned to the top edge and stretched across the width, so the content grows
                // downwards from the first row.
                content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
            },
            [](TreeBuilder& view) {
                view.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kFrameBack); })
                    .Add<GridPoolGroup>([](GridPoolGroup& g) {
                        // Eight columns of 120 without spacing fill the view's width of 960
                        // exactly; a wider cell or a gap needs fewer columns. Its height of 440
                        // shows just under three rows of 150.
                        g.m_CellSize = {120, 150};
                        g.m_Spacing = {0, 0};
                        g.m_ConstraintCount = 8;
                        g.m_CellPrefabs = {engine::Resources::LoadTemplate(CellHeroThumb::kTemplatePath)};
                    });
                view.Ref(&GridPoolGroup::m_ScrollRect, "ScrollView");
            });
        b.Child("MiscInfo", [](TreeBuilder& m) {
            Centred(m, {-360, -280}, {320, 56});
            TextChild(m, "TextHeroCapacity", {-50, 0}, {200, 50}, 26);
            ButtonChild(m, "ButtonBuyCapacity", {120, 0}, {80, 56}, "Text");
        });
        b.Child("CellHeroThumb", [](TreeBuilder& c) {
            c.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {120, 150});
            // The prefix ends in a slash because Build joins child names straight onto it; without
            // it the Refs would look for names such as "CellHeroThumbImageThumb".
            CellHeroThumb::Build(c, "CellHeroThumb/");
        });
        PanelHeroMenuSort::Build(b, "");
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        // The layout is registered inactive, so the root is named first and switched on last. If
        // the template gives no object, the scene is left empty.
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
