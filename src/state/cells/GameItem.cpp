/*
 * Fills one cell that can stand for several kinds of item. SetItem and SetItemInScrollview hide
 * the item views, remember the object in m_GameItem and offer it to the Show helpers in turn,
 * until one recognises its class and fills the matching view. The helpers report whether the class
 * matched, not whether a view was there, so a cell built without that view stays blank and logs
 * nothing. SetTextNumber picks its text from the remembered object and therefore belongs after
 * those calls. Awake installs the default taps, which ClearItemClickCallback takes away again.
 */
#include "state/cells/GameItem.h"

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "items/PopupItemInfo.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemAvatarFrameUI.h"
#include "state/cells/ItemAvatarUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/cells/ItemGemUI.h"
#include "state/cells/ItemShardUI.h"
#include "state/cells/ItemVipExpUI.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/ItemVipExp.h"
#include "state/items/PlayerInventory.h"

namespace {

// A template because the views are held as refs of unrelated types. An absent view is skipped, so
// callers can pass optional refs unchecked.
template <class View>
void ShowView(const engine::Ref<View>& view, bool on) {
    if (view) view->sceneObject()->SetActive(on);
}

// Takes a reference, so the caller must have checked that the view exists. The two forms are
// separate methods of the view, and the flag has to match the kind of cell being filled.
template <class View>
void SetGrayScale(View& view, bool on, bool inScrollview) {
    if (inScrollview) {
        view.SetItemGrayScaleInScrollview(on);
    } else {
        view.SetItemGrayScale(on);
    }
}

}  // namespace

void GameItem::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath,
                                [](engine::TreeBuilder& b) { ItemCellTemplates::BuildGameItem(b, ""); });
}

namespace {

// The default tap of an item view: the item's detail, worded for no particular wearer.
template <class Item>
void OpenItemInfo(std::shared_ptr<Item> item) {
    PopupItemInfo::ShowUp(std::move(item), HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
}

// The default tap of the hero head: the brief sheet of the inventory's hero of that id, or nothing.
void OpenHeroBrief(HeroHeadClickable* head) {
    // The tap is installed in Awake, before any hero has been set, so a head without a model is a
    // normal case.
    if (!head || !head->m_HeroModel) return;
    if (auto hero = PlayerInventory::GetInstance().GetHeroModelById(head->m_HeroModel->m_HeroId))
        PopupHeroBriefInfo::ShowUp(hero);
}

}  // namespace

// The VIP view gets no default tap. If this runs after ClearItemClickCallback or SetActionClick,
// the default taps are back and the action button is hidden again.
void GameItem::Awake() {
    if (m_ItemConsumableUI) m_ItemConsumableUI->SetClickCallback(&OpenItemInfo<ItemConsumable>);
    if (m_ItemEquipmentUI) m_ItemEquipmentUI->SetClickCallback(&OpenItemInfo<ItemEquipment>);
    if (m_ItemShardUI) m_ItemShardUI->SetClickCallback(&OpenItemInfo<ItemShard>);
    if (m_ItemArtifactUI) m_ItemArtifactUI->SetClickCallback(&OpenItemInfo<ItemArtifact>);
    if (m_ItemGemUI) m_ItemGemUI->SetClickCallback(&OpenItemInfo<ItemGem>);
    if (m_AvatarUI) m_AvatarUI->SetClickCallback(&OpenItemInfo<ItemAvatar>);
    if (m_AvatarFrameUI) m_AvatarFrameUI->SetClickCallback(&OpenItemInfo<ItemAvatarFrame>);
    if (m_HeroHead) m_HeroHead->SetClickCallback(&OpenHeroBrief);
    if (m_ActionButton) m_ActionButton->SetActive(false);
}

// True means "this is a gem", even when the gem view is absent; the callers then stop trying other
// classes and log no error.
bool GameItem::ShowGem(const ModelObject& item, bool grayScale, bool inScrollview) {
    auto gem = item.As<ItemGem>();
    if (!gem) return false;
    ShowView(m_ItemGemUI, true);
    if (m_ItemGemUI) {
        m_ItemGemUI->SetItemGem(gem);
        SetGrayScale(*m_ItemGemUI, grayScale, inScrollview);
    }
    return true;
}

bool GameItem::ShowHero(const ModelObject& item, bool grayScale, bool inScrollview) {
    const auto& hero = item.Hero();
    if (!hero) return false;
    // Still a match: returning false here would make the caller report a valid hero as an invalid
    // object.
    if (!m_HeroHead) return true;
    ShowView(m_HeroHead, true);
    m_HeroHead->SetHeroModel(hero, false);
    if (HeroHeadUI* head = m_HeroHead->m_HeroHeadUI.get()) {
        if (inScrollview)
            head->SetHeadGrayScaleInScrollview(grayScale);
        else
            head->SetHeadGrayScale(grayScale);
    }
    return true;
}

// Tests the classes one after another and stops at the first that fits, so at most one view is
// switched on. As in ShowGem, a missing view still counts as a match.
bool GameItem::ShowCommon(const ModelObject& item, bool grayScale, bool inScrollview) {
    if (auto consumable = item.As<ItemConsumable>()) {
        ShowView(m_ItemConsumableUI, true);
        if (m_ItemConsumableUI) {
            m_ItemConsumableUI->SetItemConsumable(consumable);
            SetGrayScale(*m_ItemConsumableUI, grayScale, inScrollview);
        }
    } else if (auto equipment = item.As<ItemEquipment>()) {
        ShowView(m_ItemEquipmentUI, true);
        if (m_ItemEquipmentUI) {
            m_ItemEquipmentUI->SetItemEquipment(equipment, true);
            SetGrayScale(*m_ItemEquipmentUI, grayScale, inScrollview);
        }
    } else if (auto shard = item.As<ItemShard>()) {
        ShowView(m_ItemShardUI, true);
        if (m_ItemShardUI) {
            m_ItemShardUI->SetItemShard(shard, false, true);
            SetGrayScale(*m_ItemShardUI, grayScale, inScrollview);
        }
    } else if (auto artifact = item.As<ItemArtifact>()) {
        ShowView(m_ItemArtifactUI, true);
        if (m_ItemArtifactUI) {
            m_ItemArtifactUI->SetItemArtifact(artifact, true);
            SetGrayScale(*m_ItemArtifactUI, grayScale, inScrollview);
        }
    } else {
        return false;
    }
    return true;
}

// Takes no grey-scale flag: a caller's grayScale has no effect on avatars, frames and VIP
// experience.
bool GameItem::ShowExtras(const ModelObject& item) {
    if (auto avatar = item.As<ItemAvatar>()) {
        if (m_AvatarUI) {
            ShowView(m_AvatarUI, true);
            m_AvatarUI->SetItemAvatar(avatar);
        }
    } else if (auto frame = item.As<ItemAvatarFrame>()) {
        if (m_AvatarFrameUI) {
            ShowView(m_AvatarFrameUI, true);
            m_AvatarFrameUI->SetItemAvatarFrame(frame);
        }
    } else if (auto vip = item.As<ItemVipExp>()) {
        if (m_VipExpUI) {
            ShowView(m_VipExpUI, true);
            m_VipExpUI->SetVipExp(vip);
        }
    } else {
        return false;
    }
    return true;
}

void GameItem::SetItem(const ModelObject& item, bool grayScale) {
    HideAllItemUI();
    // Returns before the assignment below, so after an empty object m_GameItem still names the
    // previous one while its view is hidden.
    if (!item) return;
    m_GameItem = item;
    // The || chain stops at the first helper that matches. An object of an unknown class falls
    // through to the log, leaving the views hidden but the object recorded.
    if (ShowGem(item, grayScale, false) || ShowCommon(item, grayScale, false) ||
        ShowHero(item, grayScale, false) || ShowExtras(item))
        return;
    engine::Debug::LogError(kInvalidObject);
}

void GameItem::SetItemInScrollview(const ModelObject& item, bool grayScale) {
    // Recorded without a check: an empty object replaces the previous one, matches no helper and
    // ends in the error log, whereas SetItem returns quietly.
    m_GameItem = item;
    HideAllItemUI();
    if (ShowCommon(item, grayScale, true) || ShowGem(item, grayScale, true) ||
        ShowHero(item, grayScale, true) || ShowExtras(item))
        return;
    engine::Debug::LogError(kInvalidObject);
}

// Selects by the class of m_GameItem, not by which view is visible. Gems, heroes, avatars and
// frames have no count text here and end in the error log.
void GameItem::SetTextNumber(const std::string& textNumber, KvColor color) {
    engine::Text* text = nullptr;
    if (m_GameItem.As<ItemConsumable>()) {
        text = m_ItemConsumableUI ? m_ItemConsumableUI->m_TextNumber.get() : nullptr;
    } else if (m_GameItem.As<ItemEquipment>()) {
        text = m_ItemEquipmentUI ? m_ItemEquipmentUI->m_TextNumber.get() : nullptr;
    } else if (m_GameItem.As<ItemShard>()) {
        // The cell shows shards with the plain count.
        text = m_ItemShardUI ? m_ItemShardUI->m_TextNumber2.get() : nullptr;
    } else if (m_GameItem.As<ItemArtifact>()) {
        text = m_ItemArtifactUI ? m_ItemArtifactUI->m_TextNumber.get() : nullptr;
    } else if (m_GameItem.As<ItemVipExp>()) {
        text = m_VipExpUI ? m_VipExpUI->m_TextNumber.get() : nullptr;
    } else {
        engine::Debug::LogError(kInvalidObject);
        return;
    }
    // The class has a count but this cell lacks the view or its text; that is passed over
    // silently, unlike a class without a count.
    if (!text) return;
    text->SetText(textNumber);
    // A tint outlives the call: after RED, a call with NONE changes the number and leaves it red.
    // Pass WHITE to get back to the neutral colour.
    if (color != KvColor::NONE) text->SetColor(GetColor(color));
}

engine::Color GameItem::GetColor(KvColor color) {
    return color == KvColor::RED ? engine::Color{1, 0, 0, 1} : engine::Color::white();
}

// SetItem and SetItemInScrollview do not reinstall the default taps, so one call covers later
// objects too. The action button's callback is separate and stays.
void GameItem::ClearItemClickCallback() {
    if (m_ItemConsumableUI) m_ItemConsumableUI->SetClickCallback(nullptr);
    if (m_ItemEquipmentUI) m_ItemEquipmentUI->SetClickCallback(nullptr);
    if (m_ItemGemUI) m_ItemGemUI->SetClickCallback(nullptr);
    if (m_ItemShardUI) m_ItemShardUI->SetClickCallback(nullptr);
    if (m_ItemArtifactUI) m_ItemArtifactUI->SetClickCallback(nullptr);
    if (m_AvatarUI) m_AvatarUI->SetClickCallback(nullptr);
    if (m_AvatarFrameUI) m_AvatarFrameUI->SetClickCallback(nullptr);
    if (m_VipExpUI) m_VipExpUI->SetClickCallback(nullptr);
    if (m_HeroHead) m_HeroHead->SetClickCallback(nullptr);
}

// The button appears even for an empty callback; ActionClick then does nothing.
void GameItem::SetActionClick(std::function<void()> callback) {
    m_ActionCallback = std::move(callback);
    if (m_ActionButton) m_ActionButton->SetActive(true);
}

void GameItem::ActionClick() {
    // Calling an empty std::function throws, hence the test.
    if (m_ActionCallback) m_ActionCallback();
}

void GameItem::SetActiveGroupDoneEvent(bool isOn) {
    if (m_GroupDoneEvent) m_GroupDoneEvent->SetActive(isOn);
}

void GameItem::SetDesc(const std::string& desc) {
    if (!m_TextDesc) return;
    // Nothing in this class hides the text again; an empty description leaves it active but blank.
    m_TextDesc->sceneObject()->SetActive(true);
    m_TextDesc->SetText(desc);
}

void GameItem::ShowHighlight() {
    if (!m_SpineHighlight) return;
    // The skeleton must be loaded before the animation can play. The flag belongs to the cell and
    // HideHighlight leaves it set, so showing the highlight again skips the load.
    if (!m_LoadSpineHighlight) {
        m_SpineHighlight->LoadSpine(kHighlightSpine);
        m_LoadSpineHighlight = true;
    }
    m_SpineHighlight->ShowObject();
    m_SpineHighlight->PlayAnimationLoop("Idle");
}

void GameItem::HideHighlight() {
    if (m_SpineHighlight) m_SpineHighlight->HideObject();
}

// Every view that a Show helper can switch on must be listed here, or a reused cell would show two
// items at once. The description, action button, done marker and highlight are not touched and
// carry over to the next object.
void GameItem::HideAllItemUI() {
    ShowView(m_ItemConsumableUI, false);
    ShowView(m_ItemEquipmentUI, false);
    ShowView(m_ItemGemUI, false);
    ShowView(m_ItemShardUI, false);
    ShowView(m_ItemArtifactUI, false);
    ShowView(m_AvatarUI, false);
    ShowView(m_AvatarFrameUI, false);
    ShowView(m_VipExpUI, false);
    ShowView(m_HeroHead, false);
}

// Sets the cell's own local scale outright, so repeated calls do not add up: 2 followed by 1 gives
// 1.
void GameItem::SetScale(float x, float y, float z) { transform()->SetLocalScale({x, y, z}); }
