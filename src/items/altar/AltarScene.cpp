/*
 * Runs the altar screen, where heroes are given up for resources or one hero is returned to level
 * 1 for a fee. OnTabActive filters the inventory's heroes by panel, star and faction into the
 * grid; a tap on a head fills a slot and sets m_ExtraTag on the shared model, which the cells
 * read. The shown panel's slots are the selection: buttons send their hero ids, and ProcessKEvent
 * takes the replies, which show a preview or empty the slots and rebuild the list. Slots and marks
 * have to change together. RegisterScene declares the layout and binds the buttons.
 */
#include "items/altar/AltarScene.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "events/Popup7Days.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/STranslateController.h"
#include "frame/texts/UIText.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/ResourceType.h"
#include "frame/utils/ShopType.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/AutoUpdateResource.h"
#include "frame/widgets/SpineObject.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/PopupUnlockHeroConfirm.h"
#include "items/altar/SlotAltar.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

namespace {

// Faction button b filters the faction at b - 1.
constexpr std::array<HeroFaction, 6> kFactionOfButton = {HeroFaction::ABYSS,    HeroFaction::FOREST,
                                                         HeroFaction::FORTRESS, HeroFaction::SHADOW,
                                                         HeroFaction::DARK,     HeroFaction::LIGHT};
// Colours the line about unlocking that is added under a locked hero's lock description.
constexpr const char* kUnlockColor = "#E32C2C";
// Scale of the item cells placed in the return preview.
constexpr float kPreviewScale = 0.75f;
// Handed to HandTutorial::LoadHand for the hands this scene puts up.
constexpr int kHandDark = 2;

}  // namespace

// Button ids count from 1 and the array from 0: id 1 gives ABYSS, id 4 gives SHADOW, and 0, 7 or
// -1 give UNKNOWN instead of reading outside the array.
HeroFaction AltarScene::FactionOfButton(int buttonTabId) {
    if (buttonTabId < 1 || buttonTabId > static_cast<int>(kFactionOfButton.size()))
        return HeroFaction::UNKNOWN;
    return kFactionOfButton[static_cast<size_t>(buttonTabId - 1)];
}

void AltarScene::Awake() {
    BaseScene::Awake();
    ShowRegressionStone();
}

// Runs on entry and again after a hero return, so the amount shown follows the bag.
void AltarScene::ShowRegressionStone() {
    const int64_t held =
        PlayerInventory::GetInstance().CountItemConsumable(ItemConsumable::ITEM_KEY_REGRESSION_STONE);
    if (m_TextRegressionStone) m_TextRegressionStone->SetText(Utils::FormatK(held, false));
    if (m_IconRegressionStone)
        m_IconRegressionStone->SetSprite(
            ResourceHelper::LoadItemConsumableSprite(ItemConsumable::ITEM_KEY_REGRESSION_STONE));
}

void AltarScene::Start() {
    BaseScene::Start();
    // The two filter bars may have no button on, which stands for no filter; the panel bar is set
    // up apart because one of its panels is shown at a time.
    for (TabManager* tab : {m_TabFaction.get(), m_TabStar.get()}) {
        if (!tab) continue;
        tab->m_AllowAllTabOff = true;
        tab->m_Listener = static_cast<ITabListener*>(this);
    }
    // OnTabActive serves three bars, and these ids are how it tells which one was touched.
    if (m_TabFaction) m_TabFaction->m_TabId = TAB_FACTION;
    if (m_TabStar) m_TabStar->m_TabId = TAB_STAR;
    if (m_TabPanel) {
        m_TabPanel->m_TabId = TAB_ATAR_OR_RETURN;
        m_TabPanel->m_Listener = static_cast<ITabListener*>(this);
        m_TabPanel->SetTabActive(m_TabCurrentPanel);
    }
    engine::Ref<AltarScene> self(this);
    // Both panels' slots get the callback once here, so changing the panel needs no new wiring.
    for (auto* slots : {&m_LstSlotHeroAltar, &m_LstSlotHeroReturn})
        for (auto& slot : *slots)
            if (slot)
                slot->m_RemoveHeroFromAltarCb = [self](int64_t id) {
                    if (self) self->OnHeroRemoveFromAltar(id);
                };
    // A pointer to the list behind the returned reference, not a copy: the reversal below reorders
    // that list itself, and the marks are written to the hero models it shares.
    m_LstPlayerHeroes = &PlayerInventory::GetInstance().GetListHeroModel(true);
    // Marks live on the hero models and can outlast a visit to this scene, so old ones are wiped
    // before the first fill.
    ClearMarks();
    std::reverse(m_LstPlayerHeroes->begin(), m_LstPlayerHeroes->end());
    // Grid cells are reused for other heroes, so a bind sets the model, lock, check mark and click
    // callback anew; anything left out would keep showing the previous hero's state.
    if (m_PoolGrid)
        m_PoolGrid->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
            auto* head = go ? go->Get<HeroHeadClickable>() : nullptr;
            const auto* hero = data.As<std::shared_ptr<HeroModel>>();
            if (!self || !head || !hero || !*hero) return;
            head->SetHeroModel(*hero, false);
            head->SetLock((*hero)->IsHeroLock(), (*hero)->GetLockDescription());
            head->SetCheck((*hero)->m_ExtraTag == 1);
            head->SetClickCallback([self](HeroHeadClickable* clicked) {
                if (self) self->OnPlayerHeroHeadClick(clicked);
            });
        });
    // The first fill is deferred through After and comes once the cell callback and the tab ids
    // above are in place.
    After(0, [self] {
        if (self) self->InitList();
    });
    LoadAltarTutorial();
    // Entry animation: the box's own position is kept as home, the box is hidden, and after 0.1 s
    // it reappears at the HeroBoxHidden marker and moves home in 0.5 s.
    if (m_GoHeroBox && m_GoHeroBoxHidden) {
        engine::Transform* box = m_GoHeroBox->transform();
        const engine::Vec3 home = box->localPosition();
        m_GoHeroBox->SetActive(false);
        After(0.1f, [self, home] {
            if (!self || !self->m_GoHeroBox || !self->m_GoHeroBoxHidden) return;
            engine::Transform* t = self->m_GoHeroBox->transform();
            t->SetLocalPosition(self->m_GoHeroBoxHidden->transform()->localPosition());
            self->m_GoHeroBox->SetActive(true);
            engine::tween::LocalMove(t, home, 0.5f).SetEase(engine::Ease::OutBack);
        });
    }
    // A one-time request to point at the shop: the target is put back to NONE, so the next visit
    // shows no hand unless it is set again.
    if (Popup7Days::m_PositonTarget == DropPositionType::ALTAR_STORE) {
        if (m_HandShop)
            if (auto* go = HandTutorial::LoadHand(m_HandShop.get(), true, kHandDark))
                m_GoHandShop = engine::Ref<engine::SceneObject>(go);
        Popup7Days::m_PositonTarget = DropPositionType::NONE;
    }
    After(0.4f, [] { SoundManager::GetInstance().PlaySound("_Sfx/window_open"); });
}

// Opens the current panel as if its tab had been tapped, which also resets the filters, slots and
// marks.
void AltarScene::InitList() { OnTabActive(TAB_ATAR_OR_RETURN, m_TabCurrentPanel); }

void AltarScene::Update() {
    // The timer exists just for the altar tutorial; nothing else advances it, so without this call
    // CheckTutorialState would not run.
    if (m_ActionCheckStateTut) m_ActionCheckStateTut->UpdateTimer(engine::Time::deltaTime());
}

// Leaves the head at one index tappable and turns the other cells off. An index that no cell has,
// such as -1, turns them all off.
void AltarScene::SetHeadsInteractable(int only) {
    if (!m_PoolGrid) return;
    for (int i = 0; i < static_cast<int>(m_PoolGrid->adapter.size()); ++i)
        if (engine::SceneObject* cell = m_PoolGrid->getGameObject(i))
            if (auto* button = cell->Get<engine::Button>()) button->SetInteractable(i == only);
}

// m_ExtraTag is 1 for a hero in a slot and -1 for one that is not. This touches the models only;
// callers refresh the cells and empty the slots themselves.
void AltarScene::ClearMarks() {
    if (!m_LstPlayerHeroes) return;
    for (auto& hero : *m_LstPlayerHeroes)
        if (hero) hero->m_ExtraTag = -1;
}

void AltarScene::RefreshCells() {
    if (m_PoolGrid) m_PoolGrid->reloadDataToVisibleCell();
}

// Works on m_LstSlotAltar, the shown panel's slots, and leaves the heroes' marks alone, so it is
// paired with ClearMarks.
void AltarScene::EmptyShownSlots() {
    for (auto& slot : m_LstSlotAltar)
        if (slot) slot->SetHeroModel(nullptr);
}

// Destroys the cell objects as well as dropping the references; clearing the list alone would
// leave the old items on the panel.
void AltarScene::ClearReturnPreview() {
    for (auto& cell : lstGamItemBonusReturn)
        if (cell) engine::Destroy(cell->sceneObject());
    lstGamItemBonusReturn.clear();
}

// The fee group and the description occupy the same place on the return panel, so one is shown
// when the other is hidden.
void AltarScene::HideFee() {
    if (m_GroupFee) m_GroupFee->SetActive(false);
    if (m_Desc) m_Desc->SetActive(true);
}

// Handles all three tab bars. A panel change resets everything below it, a star or faction tap
// changes just its own filter, and each accepted call then rebuilds the shown list from
// m_lstHeroInAltar.
void AltarScene::OnTabActive(int tabId, int buttonTabId) {
    // Tab events that come before Start has taken the hero list are ignored.
    if (!m_LstPlayerHeroes) return;
    if (tabId == TAB_ATAR_OR_RETURN) {
        const bool altar = buttonTabId == TAB_BUTTON_ALTAR;
        if (!altar && buttonTabId != TAB_BUTTON_RETURN) return;
        // A new panel starts unfiltered: the bars are switched off and both filter values go back
        // to their no-filter state, -1 for faction and 0 for star.
        if (m_TabStar) m_TabStar->ResetTab();
        if (m_TabFaction) m_TabFaction->ResetTab();
        m_FilterByFaction = -1;
        m_FilterByStar = 0;
        if (m_TabStar) m_TabStar->sceneObject()->SetActive(altar);
        // The altar takes heroes of 1 to 5 stars and the return panel 1 to 15, so the five star
        // buttons are shown on the altar only.
        m_lstHeroInAltar = CollectionHeroHelper::FilterFromStarToStar(*m_LstPlayerHeroes, 1, altar ? 5 : 15);
        if (m_PanelAltar) m_PanelAltar->SetActive(altar);
        if (m_PanelReturn) m_PanelReturn->SetActive(!altar);
        for (auto* go : {m_GoGem.get(), m_GoRegressionStone.get()})
            if (go) go->SetActive(!altar);
        for (auto* go : {m_GoSpirit.get(), m_GoPromotion.get()})
            if (go) go->SetActive(altar);
        // Copies the references, so both lists point at the same slot objects. It has to come
        // before EmptyShownSlots, which then clears the panel being opened rather than the one
        // being left.
        m_LstSlotAltar = altar ? m_LstSlotHeroAltar : m_LstSlotHeroReturn;
        EmptyShownSlots();
        ClearMarks();
        m_TabCurrentPanel = buttonTabId;
        // Returning brings a hero back to level 1, so that panel lists heroes from level 2.
        m_minLevel = altar ? 1 : 2;
        if (altar) {
            ClearReturnPreview();
            HideFee();
        }
        if (m_SlideAnimation) m_SlideAnimation->PlayAnimationUI();
    } else if (tabId == TAB_STAR) {
        // Turns a button id into a star count: kStarButtonFirst gives 1 and kStarButtonFirst + 4
        // gives 5.
        m_FilterByStar = buttonTabId - (kStarButtonFirst - 1);
    } else if (tabId == TAB_FACTION) {
        m_FilterByFaction = buttonTabId;
    }
    // Filtering starts again from the panel's full list, so changing from one star to another does
    // not narrow what the previous filter left.
    HeroList shown = CollectionHeroHelper::FilterByLevel(m_lstHeroInAltar, m_minLevel);
    // A faction value outside 1 to 6, such as -1 after a reset, leaves all factions in.
    if (m_FilterByFaction >= 1 && m_FilterByFaction <= 6) {
        const HeroFaction faction = FactionOfButton(m_FilterByFaction);
        std::erase_if(shown, [faction](const auto& h) { return h->m_Faction != faction; });
    }
    if (m_FilterByStar >= 1) {
        const int star = m_FilterByStar;
        std::erase_if(shown, [star](const auto& h) { return h->m_Star != star; });
    }
    // Heroes passing the filters against all heroes owned, for example 12/40, not against those
    // the panel accepts.
    if (m_TextCount)
        m_TextCount->SetText(std::to_string(shown.size()) + "/" + std::to_string(m_LstPlayerHeroes->size()));
    CollectionHeroHelper::SortListHeroes(shown);
    // The altar shows the sorted list backwards. ButtonSmartClick takes heroes from the front, so
    // this order also decides which ones it picks.
    if (m_TabCurrentPanel == TAB_BUTTON_ALTAR) std::reverse(shown.begin(), shown.end());
    // Kept as a member because quick select walks exactly what the grid shows. The pool items
    // share the same hero models, so a changed mark appears on the next RefreshCells.
    m_LstPlayerHeroesFilter = std::move(shown);
    if (m_PoolGrid)
        m_PoolGrid->setAdapter(
            std::vector<PoolItem>(m_LstPlayerHeroesFilter.begin(), m_LstPlayerHeroesFilter.end()), true);
}

// A tap goes one of three ways: a locked hero brings up the unlock popup, a marked hero leaves its
// slot, and any other hero is offered to the slots.
void AltarScene::OnPlayerHeroHeadClick(HeroHeadClickable* head) {
    if (!head || !head->m_HeroModel) return;
    std::shared_ptr<HeroModel> hero = head->m_HeroModel;
    if (hero->IsHeroLock()) {
        const std::string text =
            hero->GetLockDescription() +
            TextFormatHelper::GenCanvasColorText(
                "\n" + I2LanguagesHelper::GetTranslation("MSG_ALTAR_SCENE_DESC_UNLOCK_HERO"), kUnlockColor);
        if (auto* popup = PopupUnlockHeroConfirm::ShowUp(text, hero->m_HeroId)) {
            engine::Ref<AltarScene> self(this);
            // The callback holds the hero itself, so the unlock reaches the model even if the
            // scene is gone. Unlocking does not select the hero; that takes another tap.
            popup->SetUnlockSuccessCallback([self, hero](int64_t) {
                hero->UnlockAll();
                if (self) self->RefreshCells();
            });
        }
        return;
    }
    // The mark says the hero already sits in a slot, so this tap takes it back out of both the
    // mark and the slot.
    if (hero->m_ExtraTag == 1) {
        hero->m_ExtraTag = -1;
        for (auto& slot : m_LstSlotAltar)
            if (slot && slot->m_HeroModel == hero) slot->SetHeroModel(nullptr);
        // The fee and the preview belong to the one hero just taken out, so they go with it.
        if (m_TabCurrentPanel == TAB_BUTTON_RETURN) {
            HideFee();
            ClearReturnPreview();
        }
    } else if (AddHeroToAltar(hero)) {
        hero->m_ExtraTag = 1;
        // The tutorial wants a single hero: once it is placed all heads are turned off, and
        // CheckTutorialState sees the flag on its next tick.
        if (m_TabCurrentPanel == TAB_BUTTON_ALTAR && m_OnTutorial) {
            m_SelectedHeroAltar = true;
            SetHeadsInteractable(-1);
        }
    } else if (m_TabCurrentPanel == TAB_BUTTON_ALTAR) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ALTAR_SCENE_LIST_HERO_ALTAR_FULL"));
    }
    RefreshCells();
}

// Returns true when the hero got a slot. The altar takes the first empty one and refuses when
// full; the return panel has one slot and swaps its hero.
bool AltarScene::AddHeroToAltar(const std::shared_ptr<HeroModel>& hero) {
    if (m_TabCurrentPanel == TAB_BUTTON_ALTAR) {
        for (auto& slot : m_LstSlotAltar)
            if (slot && !slot->m_HeroModel) {
                slot->SetHeroModel(hero);
                return true;
            }
        return false;
    }
    if (m_LstSlotAltar.empty() || !m_LstSlotAltar.front()) return false;
    SlotAltar& first = *m_LstSlotAltar.front();
    // The replaced hero loses its mark, or its head would stay checked although no slot holds it,
    // and the preview made for it is removed.
    if (first.m_HeroModel) {
        first.m_HeroModel->m_ExtraTag = -1;
        RefreshCells();
        ClearReturnPreview();
    }
    // Has to come before the preview request, which collects its ids from the slots.
    first.SetHeroModel(hero);
    // The mark first: the preview reads the slot.
    hero->m_ExtraTag = 1;
    ButtonPreviewReturnClick();
    return true;
}

// Called when a slot gives its hero back. The hero is found by id in the full list, not the
// filtered one, because the filters may have changed since it was chosen.
void AltarScene::OnHeroRemoveFromAltar(int64_t heroId) {
    if (m_LstPlayerHeroes)
        for (auto& hero : *m_LstPlayerHeroes)
            if (hero && hero->m_HeroId == heroId) hero->m_ExtraTag = -1;
    RefreshCells();
    if (m_TabCurrentPanel == TAB_BUTTON_RETURN) ClearReturnPreview();
    HideFee();
}

// Ids of the heroes in the shown panel, in slot order with empty slots left out; empty when
// nothing is chosen.
std::vector<int64_t> AltarScene::SelectedHeroIds() const {
    std::vector<int64_t> ids;
    for (const auto& slot : m_LstSlotAltar)
        if (slot && slot->m_HeroModel) ids.push_back(slot->m_HeroModel->m_HeroId);
    return ids;
}

// Fills the empty slots with the first heroes of the shown list that are neither chosen nor
// locked. With A chosen, B locked, then C and D, two empty slots get C and D. It stops early when
// the heroes run out.
void AltarScene::ButtonSmartClick() {
    // Kept across the slots, since heroes passed over for one slot need no second look for the
    // next.
    size_t next = 0;
    for (auto& slot : m_LstSlotAltar) {
        if (!slot || slot->m_HeroModel) continue;
        while (next < m_LstPlayerHeroesFilter.size() && (m_LstPlayerHeroesFilter[next]->m_ExtraTag == 1 ||
                                                         m_LstPlayerHeroesFilter[next]->IsHeroLock()))
            ++next;
        if (next == m_LstPlayerHeroesFilter.size()) break;
        slot->SetHeroModel(m_LstPlayerHeroesFilter[next]);
        // The mark is also what moves the search on: next still points at this hero, and without
        // the mark the following slot would receive it again.
        m_LstPlayerHeroesFilter[next]->m_ExtraTag = 1;
    }
    RefreshCells();
}

// Changes nothing in the selection; the answer arrives as HERO_ALTAR_PREVIEW and opens a popup.
void AltarScene::ButtonPreviewClick() {
    const auto ids = SelectedHeroIds();
    if (ids.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ALTAR_SCENE_PLS_SELECT_HERO"));
        return;
    }
    if (m_DataSender) m_DataSender->HeroAltarPreview(ids);
}

void AltarScene::SendDisassemble(const std::vector<int64_t>& ids) {
    if (m_DataSender) m_DataSender->HeroAltarDisassemble(ids);
}

// Refuses an empty selection and one that would leave the player without heroes, and asks first
// when a hero of 4 or more stars is among them. The slots stay filled until the reply arrives.
void AltarScene::ButtonDisassembleClick() {
    const auto ids = SelectedHeroIds();
    if (ids.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ALTAR_SCENE_PLS_SELECT_HERO_ALTAR"));
        return;
    }
    // With 5 heroes owned, choosing 4 passes and choosing 5 is refused.
    if (m_LstPlayerHeroes && ids.size() >= m_LstPlayerHeroes->size()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ALTAR_SCENE_CAN_NOT_ALTAR_ALL_HERO"));
        return;
    }
    const bool aboveThree = std::any_of(m_LstSlotAltar.begin(), m_LstSlotAltar.end(), [](const auto& slot) {
        return slot && slot->m_HeroModel && slot->m_HeroModel->m_Star > 3;
    });
    if (!aboveThree) {
        SendDisassemble(ids);
        return;
    }
    engine::Ref<AltarScene> self(this);
    PopupMessage::ShowUp(
        I2LanguagesHelper::GetTranslation("MSG_ALTAR_SCENE_DESC_ALTAR_HAS_HERO_HIGHER_THAN_3_STAR"),
        I2LanguagesHelper::GetTranslation("LBL_HAVE"),
        [self] {
            // The ids are read again on confirmation, so what is sent is what the slots hold at
            // that moment.
            if (self) self->SendDisassemble(self->SelectedHeroIds());
        },
        I2LanguagesHelper::GetTranslation("ACTION_NO"), [] {});
}

// Also called by AddHeroToAltar as soon as a hero is placed. The reply is HERO_RETURN_PREVIEW,
// which brings both the fee and the items.
void AltarScene::ButtonPreviewReturnClick() {
    const auto ids = SelectedHeroIds();
    if (!ids.empty() && m_DataSender) m_DataSender->HeroReturnPreview(ids);
}

// Needs no check against the number of heroes owned, because a returned hero stays with the
// player.
void AltarScene::ButtonDisassembleReturnClick() {
    const auto ids = SelectedHeroIds();
    if (ids.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ALTAR_SCENE_PLS_SELECT_HERO_ALTAR"));
        return;
    }
    if (m_DataSender) m_DataSender->HeroReturnDisassemnle(ids);
}

void AltarScene::OnButtonShopClick() {
    // The hand has done its work once the shop is opened.
    if (m_GoHandShop) engine::Destroy(m_GoHandShop.get());
    PopupShop::ShowUp(static_cast<int>(ShopType::SHOP_ALTAR));
}

void AltarScene::HelpClick() { PopupHelp::showYourselfWithKey(kHelpKey); }

void AltarScene::ButtonBackClick() {
    // For the altar tutorial, leaving is its last step, so it is reported complete before the home
    // scene loads.
    if (m_OnTutorial && IsTutorial19000()) TutorialManager::GetInstance().SetCurrentTutorialCompleted();
    Utils::LoadHome2Scene(PopupId::PopupNone);
}

// Empties the slots with their burn effect and reloads the list. With consume the heroes also
// leave the inventory, and the gear they wore is returned to the caller; without it the result is
// empty.
std::vector<std::shared_ptr<ItemModel>> AltarScene::RemoveCurrentSelectedHero(bool consume) {
    std::vector<int64_t> ids;
    for (auto& slot : m_LstSlotAltar) {
        if (!slot || !slot->m_HeroModel) continue;
        // The id is noted before the slot is emptied, as the slot is what leads to the hero.
        ids.push_back(slot->m_HeroModel->m_HeroId);
        slot->SetHeroModel(nullptr);
        slot->PlayBurnEffect();
    }
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    std::vector<std::shared_ptr<ItemModel>> returned;
    if (consume) {
        // Gear comes off before RemoveHeroModels, while the heroes can still be found by id. An id
        // that is no longer in the inventory is passed over.
        for (int64_t id : ids) {
            auto hero = CollectionHeroHelper::GetHeroModelById(inventory.m_LstHeroModel, id, false);
            if (!hero) continue;
            auto gear = hero->ReturnEquipmentAndArtifact();
            returned.insert(returned.end(), gear.begin(), gear.end());
        }
        inventory.RemoveHeroModels(ids);
    }
    ReloadHeroes();
    return returned;
}

// Takes the inventory's list afresh after heroes changed, keeping the open panel and the chosen
// filters.
void AltarScene::ReloadHeroes() {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    m_LstPlayerHeroes = &inventory.m_LstHeroModel;
    ClearMarks();
    std::reverse(m_LstPlayerHeroes->begin(), m_LstPlayerHeroes->end());
    // The panel's list shares ownership of its heroes, so without a rebuild it would keep showing
    // ones already removed from the inventory.
    m_lstHeroInAltar = CollectionHeroHelper::FilterFromStarToStar(
        *m_LstPlayerHeroes, 1, m_TabCurrentPanel == TAB_BUTTON_ALTAR ? 5 : 15);
    RefreshCells();
    if (m_TabFaction) m_TabFaction->SetTabActive(m_FilterByFaction);
    // The reverse of the sum in OnTabActive: star 3 gives kStarButtonFirst + 2, and 0, no filter,
    // gives the id just before the first star button.
    if (m_TabStar) m_TabStar->SetTabActive(m_FilterByStar + (kStarButtonFirst - 1));
    // Goes in as a faction tap on purpose: the panel branch would reset both filters, while this
    // one applies them again to the new list.
    OnTabActive(TAB_FACTION, m_FilterByFaction);
}

// Replies to this scene's requests arrive here. One that cannot be parsed is dropped, leaving the
// slots and the list as they were.
void AltarScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::HERO_ALTAR_PREVIEW: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply) return;
            auto preview = BonusModel::ParseBonusPreview(reply->aLong());
            // If the numbers give no preview, the popup still opens, with an empty list.
            PopupShowGameItems::ShowUp(
                I2LanguagesHelper::GetTranslation("LBL_ALTAR_SCENE_PREVIEW_RESOURCE_RECOVERY"),
                preview ? preview->ToListModelObject(false) : std::vector<ModelObject>{}, false);
            break;
        }
        case DataSender::HERO_ALTAR_DISASSEMBLE:
            OnAltarReply(data, false);
            break;
        case DataSender::HERO_RETURN_PREVIEW:
            OnReturnPreview(data);
            break;
        case DataSender::HERO_RETURN_DISASSEMBLE:
            OnAltarReply(data, true);
            break;
        case DataSender::HERO_LIST:
            // The global handling has written the server's heroes into the inventory.
            for (auto& slot : m_LstSlotAltar)
                if (slot) slot->SetHeroModel(nullptr);
            // Clears the marks to match the slots emptied above; a hero left in a slot but
            // unmarked could be chosen a second time.
            ReloadHeroes();
            break;
        default:
            break;
    }
}

// Shared end of both actions; returned is true for a hero return and false for heroes given up.
// The slots are untouched until the reply has been parsed.
void AltarScene::OnAltarReply(const engine::Bytes* data, bool returned) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    // A returned hero stays the server's (back at level 1): only a given-up one leaves the list.
    auto gear = RemoveCurrentSelectedHero(!returned);
    engine::Debug::Log("----- Altar gave back worn items: " + std::to_string(gear.size()));
    auto bonus = BonusModel::ParseBonusReceived(reply->aLong(), true);
    // The gear taken off given-up heroes is added to the bonus, so the player sees it among what
    // was received.
    if (!returned && bonus)
        bonus->SetListObjectModelExtra(std::vector<ModelObject>(gear.begin(), gear.end()));
    SoundManager::GetInstance().PlaySound("_Sfx/hero_altar");
    // Touches are blocked for 2 s and the bonus appears after 1 s, which leaves time for the burn
    // effect. The callback holds the bonus itself and does not need the scene.
    PopupBlockTouch::ShowUp(2.f);
    std::shared_ptr<const BonusModel> shown = bonus;
    After(1.f, [shown] {
        if (shown) PopupShowBonusEffect::ShowUp(shown);
    });
    if (returned) {
        ClearReturnPreview();
        HideFee();
        // The stones in the bag may have changed with the return, so the counter is read again.
        ShowRegressionStone();
        // The server keeps a returned hero (back at level 1): the list shows what it holds.
        if (m_DataSender) m_DataSender->HeroRequestList();
    } else if (m_OnTutorial && IsTutorial19000()) {
        // CheckTutorialState picks this up on its next tick and moves the hand to the back button.
        m_AltarCompleted = true;
        TutorialManager::GetInstance().SetCurrentTutorialCompleted();
    }
}

// Reads the fee and the recovered items from one run of numbers: 0 and 1 are the first fee, 2 to 5
// the second, and the rest the items. A reply of 10 numbers thus leaves 4 for the items.
void AltarScene::OnReturnPreview(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    const auto& numbers = reply->aLong();
    // Two numbers of the first fee and four of the second lead the reply.
    if (numbers.size() < 6) {
        engine::Debug::LogWarning("----- Hero return preview too short: " + std::to_string(numbers.size()));
        return;
    }
    auto fee1 =
        ResourceHelper::ConvertListLongDataToOneItemConsumable({numbers.begin(), numbers.begin() + 2});
    auto fee2 =
        ResourceHelper::ConvertListLongDataToOneItemConsumable({numbers.begin() + 2, numbers.begin() + 6});
    // An unreadable first fee hides the fee group, but the items below are still shown.
    if (!fee1) {
        engine::Debug::LogWarning("----- Hero return fee is not one item");
        HideFee();
    } else {
        if (m_TextFee) m_TextFee->SetText(Utils::FormatK(fee1->GetNumber(), false));
        if (m_IconFee) m_IconFee->SetSprite(ResourceHelper::LoadItemConsumableSprite(fee1->m_ItemKey));
        // The second fee is optional; its group is hidden when there is none, which also clears
        // what an earlier hero left there.
        if (m_GroupFee2) m_GroupFee2->SetActive(fee2 != nullptr);
        if (fee2) {
            if (m_TextFee2) m_TextFee2->SetText(Utils::FormatK(fee2->GetNumber(), false));
            if (m_IconFee2) m_IconFee2->SetSprite(ResourceHelper::LoadItemConsumableSprite(fee2->m_ItemKey));
        }
        if (m_GroupFee) m_GroupFee->SetActive(true);
        if (m_Desc) m_Desc->SetActive(false);
    }
    // Comes before the early return below, so a reply without items also removes the previous
    // hero's cells.
    ClearReturnPreview();
    // Exactly six numbers means a fee with nothing to recover.
    if (numbers.size() == 6) return;
    auto preview = BonusModel::ParseBonusPreview({numbers.begin() + 6, numbers.end()});
    if (!preview || !m_PreviewParent) return;
    auto cellTemplate = engine::Resources::LoadTemplate(GameItem::kTemplatePath);
    if (!cellTemplate) return;
    for (const ModelObject& item : preview->ToListModelObject(false)) {
        engine::SceneObject* go = engine::Instantiate(cellTemplate, m_PreviewParent->sceneObject());
        auto* cell = go ? go->Get<GameItem>() : nullptr;
        if (!cell) continue;
        go->transform()->SetLocalScale({kPreviewScale, kPreviewScale, 1});
        cell->SetItem(item, false);
        // Remembered so that ClearReturnPreview can destroy it; a cell missing from this list
        // would stay on the panel.
        lstGamItemBonusReturn.emplace_back(cell);
    }
}

// True while the current tutorial is the altar one; false as well when no tutorial is running.
bool AltarScene::IsTutorial19000() const {
    const TutorialData* data = TutorialManager::GetInstance().GetCurrentTutorialData();
    return data && data->m_TutorialId == TUT_ALTAR_HERO;
}

// When the current tutorial belongs to this scene, switches off the filters, buttons and slots, so
// that later steps can free one control at a time.
void AltarScene::LoadAltarTutorial() {
    const TutorialData* data = TutorialManager::GetInstance().GetCurrentTutorialData();
    m_OnTutorial = data && data->m_SceneName == kSceneName;
    if (!m_OnTutorial) return;
    for (TabManager* tab : {m_TabFaction.get(), m_TabStar.get()})
        if (tab) tab->DisableAllTabButton();
    for (auto* button : {m_BtnBack.get(), m_BtnShop.get(), m_BtnHelp.get(), m_BtnPreview.get(),
                         m_BtnSmart.get(), m_BtnAltar.get()})
        if (button) button->SetInteractable(false);
    for (auto* slots : {&m_LstSlotHeroAltar, &m_LstSlotHeroReturn})
        for (auto& slot : *slots)
            if (slot) slot->DisableClick();
    // The step-by-step guidance is for the altar tutorial; another tutorial in this scene gets the
    // disabled controls without the timer.
    if (!IsTutorial19000()) return;
    engine::Ref<AltarScene> self(this);
    // Checks once a second whether the player has finished the current step.
    m_ActionCheckStateTut = std::make_shared<ActionRepeatTimer>(1.f, [self] {
        if (self) self->CheckTutorialState();
    });
}

// Begins the guided part once the tutorial's text is done: only the first head can be tapped, and
// a hand points at it.
void AltarScene::TutorialTextCompleted(int tutId) {
    if (tutId != TUT_ALTAR_HERO) return;
    SetHeadsInteractable(0);
    if (m_HandSelect)
        if (auto* go = HandTutorial::LoadHand(m_HandSelect.get(), true, kHandDark))
            m_GoHandSelect = engine::Ref<engine::SceneObject>(go);
    m_TutState = TUT_STATE_SELECT_HERO;
}

// Moves through the steps in order: select a hero, give it up, go back. The click and reply
// handlers set the flags, and a step advances only when its own flag is set, so each hand replaces
// the one before it.
void AltarScene::CheckTutorialState() {
    if (m_TutState == TUT_STATE_SELECT_HERO && m_SelectedHeroAltar) {
        if (m_GoHandSelect) engine::Destroy(m_GoHandSelect.get());
        if (m_HandAltar)
            if (auto* go = HandTutorial::LoadHand(m_HandAltar.get(), true, kHandDark))
                m_GoHandAltar = engine::Ref<engine::SceneObject>(go);
        if (m_BtnAltar) m_BtnAltar->SetInteractable(true);
        m_TutState = TUT_STATE_ALTAR_HERO;
    } else if (m_TutState == TUT_STATE_ALTAR_HERO && m_AltarCompleted) {
        if (m_GoHandAltar) engine::Destroy(m_GoHandAltar.get());
        if (m_HandBack)
            if (auto* go = HandTutorial::LoadHand(m_HandBack.get(), true, kHandDark))
                m_GoHandBack = engine::Ref<engine::SceneObject>(go);
        if (m_BtnBack) m_BtnBack->SetInteractable(true);
        // The altar button goes off again, leaving the way back as the next step.
        if (m_BtnAltar) m_BtnAltar->SetInteractable(false);
        m_TutState = TUT_STATE_BACK;
    }
}

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// A slot at position: its head (hidden until a hero sits in it) and the burn effect over it.
void SlotChild(TreeBuilder& b, const std::string& at, engine::Vec2 position) {
    // The node name is the last part of the path: PanelAltar/Slot3 gives Slot3. A path without a
    // slash is used whole, since npos + 1 is 0.
    const std::string name = at.substr(at.find_last_of('/') + 1);
    b.Child(name, [&](TreeBuilder& s) {
        Centred(s, position, {100, 100});
        s.Add<SlotAltar>();
        // The empty slot shows where a chosen hero goes; the hero's head covers it.
        s.Child("Empty", [](TreeBuilder& e) {
            Centred(e, {0, 0}, {100, 100});
            Faces::Add(e, Faces::kSlot);
        });
        s.Child("HeroHead", [&](TreeBuilder& h) {
            Centred(h, {0, 0}, {100, 100});
            ItemCellTemplates::BuildHeroHeadView(h, at + "/HeroHead");
        });
        s.Child("Burn", [&](TreeBuilder& e) {
            Centred(e, {0, 0}, {120, 120});
            // Hidden until a burn plays it.
            e.Active(false);
            e.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& k) { k.SetRaycastTarget(false); });
            e.Add<SpineObject>();
            e.Ref(&SpineObject::m_SkeletonGraphic, at + "/Burn").Ref(&SpineObject::m_GoMesh, at + "/Burn");
        });
        // Links use the full path from the template root, which is why at is passed along with the
        // node's own name.
        s.Ref(&SlotAltar::m_GoHeroHead, at + "/HeroHead").Ref(&SlotAltar::m_SpineBurn, at + "/Burn");
    });
}

// Collects the slots Slot0 to Slot(count - 1) under at into the given list of the scene. The names
// have to match those SlotChild is called with.
void SlotsRef(TreeBuilder& b, std::vector<engine::Ref<SlotAltar>> AltarScene::*field, const std::string& at,
              int count) {
    for (int i = 0; i < count; ++i)
        b.Link(at + "/Slot" + std::to_string(i), [field](engine::SceneObject* target) {
            auto* slot = target->Get<SlotAltar>();
            auto* scene = target->FindInParents<AltarScene>();
            // Returning false tells the builder that the link could not be made.
            if (!slot || !scene) return false;
            (scene->*field).emplace_back(slot);
            return true;
        });
}

// A fee line: icon and amount.
void FeeGroup(TreeBuilder& b, const std::string& name, engine::Vec2 position, bool active) {
    // The children's names, Icon and Text, are part of the paths that RegisterScene links to the
    // fee fields.
    b.Child(name, [&](TreeBuilder& g) {
        Centred(g, position, {160, 44});
        g.Active(active);
        ImageChild(g, "Icon", {-56, 0}, {40, 40});
        TextChild(g, "Text", {20, 0}, {110, 40}, 22);
    });
}

}  // namespace

// Registers three things: the screen layout, the hero head cell its grid uses, and the scene that
// puts the layout up. It has to run before the scene is opened.
void AltarScene::RegisterScene() {
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<AltarScene>();
        struct Click {
            const char* path;
            void (AltarScene::*method)();
        };
        // Full paths are needed because both panels have a ButtonPreview, each with its own
        // handler.
        static constexpr Click kClicks[] = {
            {"ButtonBack", &AltarScene::ButtonBackClick},
            {"ButtonShop", &AltarScene::OnButtonShopClick},
            {"ButtonHelp", &AltarScene::HelpClick},
            {"HeroBox/ButtonSmart", &AltarScene::ButtonSmartClick},
            {"PanelAltar/ButtonPreview", &AltarScene::ButtonPreviewClick},
            {"PanelAltar/ButtonAltar", &AltarScene::ButtonDisassembleClick},
            {"PanelReturn/ButtonPreview", &AltarScene::ButtonPreviewReturnClick},
            {"PanelReturn/ButtonReturn", &AltarScene::ButtonDisassembleReturnClick},
        };
        for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
        struct Caption {
            const char* path;
            const char* key;
        };
        static constexpr Caption kCaptions[] = {
            {"ButtonShop/Text", "LBL_ALTAR_SCENE_SHOP"},
            {"ButtonHelp/Text", "LBL_HELP"},
            {"HeroBox/ButtonSmart/Text", "LBL_ALTAR_SCENE_QUICK_SELECT"},
            {"PanelAltar/ButtonPreview/Text", "LBL_ALTAR_SCENE_PREVIEW"},
            {"PanelAltar/ButtonAltar/Text", "LBL_ALTAR_SCENE_ALTAR"},
            {"PanelReturn/ButtonPreview/Text", "LBL_ALTAR_SCENE_PREVIEW"},
            {"PanelReturn/ButtonReturn/Text", "LBL_ALTAR_SCENE_RETURN"},
            {"PanelReturn/Desc", "LBL_ALTAR_SCENE_RETURN_DESC"},
        };
        // The key is captured by value because the link may run after the loop variable is gone. A
        // node without a Text makes the link fail.
        for (const Caption& caption : kCaptions)
            b.Link(caption.path, [key = caption.key](engine::SceneObject* target) {
                auto* text = target->Get<engine::Text>();
                if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
                return text != nullptr;
            });
        // The paths name nodes declared further down, so renaming a node there means changing it
        // here too. The altar, back and shop hands share a node with their button, which places
        // the hand on it.
        b.Ref(&AltarScene::m_PoolGrid, "HeroBox/ScrollView")
            .Ref(&AltarScene::m_TextCount, "HeroBox/TextCount")
            .Ref(&AltarScene::m_GoHeroBox, "HeroBox")
            .Ref(&AltarScene::m_GoHeroBoxHidden, "HeroBoxHidden")
            .Ref(&AltarScene::m_PanelAltar, "PanelAltar")
            .Ref(&AltarScene::m_PanelReturn, "PanelReturn")
            .Ref(&AltarScene::m_GroupFee, "PanelReturn/GroupFee")
            .Ref(&AltarScene::m_TextFee, "PanelReturn/GroupFee/Fee1/Text")
            .Ref(&AltarScene::m_IconFee, "PanelReturn/GroupFee/Fee1/Icon")
            .Ref(&AltarScene::m_GroupFee2, "PanelReturn/GroupFee/Fee2")
            .Ref(&AltarScene::m_TextFee2, "PanelReturn/GroupFee/Fee2/Text")
            .Ref(&AltarScene::m_IconFee2, "PanelReturn/GroupFee/Fee2/Icon")
            .Ref(&AltarScene::m_Desc, "PanelReturn/Desc")
            .Ref(&AltarScene::m_PreviewParent, "PanelReturn/Preview")
            .Ref(&AltarScene::m_GoGem, "Currencies/Gem")
            .Ref(&AltarScene::m_GoRegressionStone, "Currencies/RegressionStone")
            .Ref(&AltarScene::m_TextRegressionStone, "Currencies/RegressionStone/Text")
            .Ref(&AltarScene::m_IconRegressionStone, "Currencies/RegressionStone/Icon")
            .Ref(&AltarScene::m_GoSpirit, "Currencies/Spirit")
            .Ref(&AltarScene::m_GoPromotion, "Currencies/Promotion")
            .Ref(&AltarScene::m_BtnBack, "ButtonBack")
            .Ref(&AltarScene::m_BtnShop, "ButtonShop")
            .Ref(&AltarScene::m_BtnHelp, "ButtonHelp")
            .Ref(&AltarScene::m_BtnSmart, "HeroBox/ButtonSmart")
            .Ref(&AltarScene::m_BtnPreview, "PanelAltar/ButtonPreview")
            .Ref(&AltarScene::m_BtnAltar, "PanelAltar/ButtonAltar")
            .Ref(&AltarScene::m_HandSelect, "HeroBox/HandSelect")
            .Ref(&AltarScene::m_HandAltar, "PanelAltar/ButtonAltar")
            .Ref(&AltarScene::m_HandBack, "ButtonBack")
            .Ref(&AltarScene::m_HandShop, "ButtonShop")
            .Ref(&AltarScene::m_TabFaction, "TabFaction")
            .Ref(&AltarScene::m_TabStar, "TabStar")
            .Ref(&AltarScene::m_TabPanel, "TabPanel")
            .Ref(&AltarScene::m_SlideAnimation, "SlideAnimation");
        // The return panel has a single slot, which AddHeroToAltar relies on when it uses the
        // front of the list.
        SlotsRef(b, &AltarScene::m_LstSlotHeroAltar, "PanelAltar", kAltarSlots);
        SlotsRef(b, &AltarScene::m_LstSlotHeroReturn, "PanelReturn", 1);

        ButtonChild(b, "ButtonBack", {-520, 280}, {72, 64});
        ButtonChild(b, "ButtonShop", {420, 280}, {100, 64}, "Text");
        ButtonChild(b, "ButtonHelp", {520, 280}, {72, 64}, "Text");
        TabTemplates::TabBarChild(b, "TabPanel", {-300, 280}, {260, 60}, {120, 56},
                                  {{"TabAltar", TAB_BUTTON_ALTAR, -65, "LBL_ALTAR_SCENE_ALTAR"},
                                   {"TabReturn", TAB_BUTTON_RETURN, 65, "LBL_ALTAR_SCENE_RETURN"}});
        b.Child("Currencies", [](TreeBuilder& c) {
            Centred(c, {150, 280}, {340, 44});
            // The regression stone is a bag item, shown by the scene; the others are counters.
            struct Counter {
                const char* name;
                float x;
                std::optional<ResourceType> type;
            };
            // Four counters share two places: Gem and RegressionStone belong to the return panel,
            // Spirit and Promotion to the altar, and OnTabActive shows one pair at a time.
            for (const Counter& counter :
                 {Counter{"Gem", -85.f, ResourceType::GEM}, Counter{"RegressionStone", 85.f, std::nullopt},
                  Counter{"Spirit", -85.f, ResourceType::SPIRIT},
                  Counter{"Promotion", 85.f, ResourceType::PROMOTION_STONE}})
                c.Child(counter.name, [&counter](TreeBuilder& d) {
                    Centred(d, {counter.x, 0}, {160, 44});
                    ImageChild(d, "Icon", {-56, 0}, {40, 40});
                    TextChild(d, "Text", {20, 0}, {110, 40}, 22);
                    // A counter without a type gets no automatic update; ShowRegressionStone fills
                    // it.
                    if (!counter.type) return;
                    engine::SceneObject* self = d.object();
                    d.Add<AutoUpdateResource>([&counter, self](AutoUpdateResource& shown) {
                        shown.m_ResouceType = *counter.type;
                        shown.m_FormatType = AutoUpdateResource::FormatType::K;
                        shown.m_TextValue =
                            engine::Ref<engine::Text>(self->FindChild("Text")->Get<engine::Text>());
                        shown.m_iconField =
                            engine::Ref<engine::Image>(self->FindChild("Icon")->Get<engine::Image>());
                    });
                });
        });
        // Slides the shown panel in when the panel changes.
        b.Child("SlideAnimation", [](TreeBuilder& a) {
            a.Add<STranslateController>();
            // Both panels are listed; OnTabActive switches one of them on before it plays the
            // animation.
            for (const char* panel : {"PanelAltar", "PanelReturn"})
                a.Link(panel, [self = a.object()](engine::SceneObject* target) {
                    auto* slide = self->Get<STranslateController>();
                    if (slide) slide->lstUI.emplace_back(target);
                    return slide != nullptr;
                });
        });
        // An empty marker below the box; Start reads its position as the place the hero box slides
        // in from.
        b.Child("HeroBoxHidden", [](TreeBuilder& h) { Centred(h, {0, -700}, {10, 10}); });
        b.Child("HeroBox", [](TreeBuilder& h) {
            Centred(h, {-230, -60}, {660, 480});
            // The count and quick select sit between the list and the star tabs below the box.
            TextChild(h, "TextCount", {250, -160}, {140, 40}, 22);
            ButtonChild(h, "ButtonSmart", {-230, -160}, {160, 50}, "Text");
            // Lies near the first cell of the grid, the one head the tutorial leaves tappable.
            h.Child("HandSelect", [](TreeBuilder& a) { Centred(a, {-270, 130}, {100, 100}); });
            RevealTemplates::BuildScrollView(
                h, "HeroBox/ScrollView", {0, 25}, {640, 300}, RevealTemplates::ScrollAxis::Vertical,
                [](TreeBuilder& content) {
                    // Anchored along the top edge with its pivot at the top left, so added rows
                    // extend the content downwards.
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                },
                [](TreeBuilder& view) {
                    view.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kFrameBack); })
                        .Add<GridPoolGroup>([](GridPoolGroup& g) {
                            // Six cells of 106 take 636 of the list's 640 width; a wider cell or a
                            // seventh column would not fit.
                            g.m_CellSize = {106, 106};
                            g.m_ConstraintCount = 6;
                            g.m_CellPrefabs = {engine::Resources::LoadTemplate(kHeadCellPath)};
                        });
                    view.Ref(&GridPoolGroup::m_ScrollRect, "HeroBox/ScrollView");
                });
        });
        // The buttons follow the order of kFactionOfButton, which is what turns their ids back
        // into factions.
        TabTemplates::TabBarChild(b, "TabFaction", {-230, 210}, {640, 56}, {104, 56},
                                  {{"TabAbyss", TAB_BUTTON_ABYSS, -265, "LBL_ABYSS"},
                                   {"TabForest", TAB_BUTTON_FOREST, -159, "LBL_FOREST"},
                                   {"TabFortress", TAB_BUTTON_FORTRESS, -53, "LBL_FORTRESS"},
                                   {"TabShadow", TAB_BUTTON_SHADOW, 53, "LBL_SHADOW"},
                                   {"TabDark", TAB_BUTTON_DARK, 159, "LBL_DARK"},
                                   {"TabLight", TAB_BUTTON_LIGHT, 265, "LBL_LIGHT"}});
        // The ids run on without gaps, because OnTabActive gets the star by subtraction.
        TabTemplates::TabBarChild(b, "TabStar", {-230, -290}, {500, 50}, {90, 46},
                                  {{"TabStar1", kStarButtonFirst, -200, "1", false},
                                   {"TabStar2", kStarButtonFirst + 1, -100, "2", false},
                                   {"TabStar3", kStarButtonFirst + 2, 0, "3", false},
                                   {"TabStar4", kStarButtonFirst + 3, 100, "4", false},
                                   {"TabStar5", kStarButtonFirst + 4, 200, "5", false}});
        b.Child("PanelAltar", [](TreeBuilder& p) {
            Centred(p, {340, -40}, {420, 480});
            // Three slots to a row, 120 apart, with rows 130 apart going down: slot 0 sits at
            // (-120, 190), slot 4 at (0, 60) and slot 5 at (120, 60).
            for (int i = 0; i < kAltarSlots; ++i)
                SlotChild(p, "PanelAltar/Slot" + std::to_string(i),
                          {static_cast<float>(i % 3 - 1) * 120, static_cast<float>(1 - i / 3) * 130 + 60});
            ButtonChild(p, "ButtonPreview", {-100, -190}, {160, 56}, "Text");
            ButtonChild(p, "ButtonAltar", {100, -190}, {160, 56}, "Text");
        });
        b.Child("PanelReturn", [](TreeBuilder& p) {
            Centred(p, {340, -40}, {420, 480});
            // Hidden until OnTabActive opens the return panel.
            p.Active(false);
            SlotChild(p, "PanelReturn/Slot0", {0, 150});
            TextChild(p, "Desc", {0, 40}, {380, 60}, 20);
            // Lies exactly over Desc and starts hidden; OnReturnPreview and HideFee swap the two.
            p.Child("GroupFee", [](TreeBuilder& g) {
                Centred(g, {0, 40}, {380, 60});
                g.Active(false);
                FeeGroup(g, "Fee1", {-90, 0}, true);
                FeeGroup(g, "Fee2", {90, 0}, false);
            });
            // Parent of the item cells that OnReturnPreview creates.
            p.Child("Preview", [](TreeBuilder& v) { Centred(v, {0, -60}, {380, 100}); });
            ButtonChild(p, "ButtonPreview", {-100, -190}, {160, 56}, "Text");
            ButtonChild(p, "ButtonReturn", {100, -190}, {160, 56}, "Text");
        });
    });
    // The cell is a template of its own, so its paths start from an empty root. The grid loads it
    // by this path while the layout is being built.
    engine::Templates::Register(kHeadCellPath,
                                [](TreeBuilder& b) { ItemCellTemplates::BuildHeroHeadView(b, ""); });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // If the layout cannot be created, the scene is left empty.
        if (!root) return;
        root->SetName("Canvas");
        // The layout's root is declared inactive, so the screen would stay hidden without this.
        root->SetActive(true);
    });
}
