/*
 * Shows what a tool hero wears, lets another artifact or amulet be picked, and hands the choice to
 * whoever set the save callback. The builders lay out the widgets and link them into the tab's
 * lists, Start attaches slot clicks, and LoadHeroItemsAndStone fills the slots for one hero. That
 * load also resets the four choice numbers, which the pickers then overwrite and ButtonSave passes
 * on. Unequip and quick equip go through the data sender instead, guarded by m_CurrentHeroId. The
 * older tab at the end reuses the slots but has no saved pairs.
 */
#include "tools/PanelHeroEquipmentToolBattleV2.h"

#include <array>
#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/HeroSlotArtifact.h"
#include "heroes/info/HeroSlotEquipment.h"
#include "heroes/info/HeroSlotStone.h"
#include "heroes/info/WornItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "requests/DataSender.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/context/GameContext.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemEquipment.h"
#include "state/models/HeroModel.h"
#include "tools/DataCacheToServe.h"
#include "tools/ExtensionToolBattle.h"
#include "tools/SlotAA.h"
#include "tools/ToolEquipmentPickers.h"

namespace {

using Tab = PanelHeroEquipmentToolBattleV2;

struct SlotRow {
    EquipmentType type;
    const char* name;
    // Points to the HeroModel member with this slot's item key; the load reads it through the row
    // instead of switching on the type.
    int HeroModel::*key;
    engine::Vec2 position;
};

// The slots in loading order, with the hero's key of each.
constexpr std::array<SlotRow, 4> kSlots{{
    {EquipmentType::WEAPON, "SlotWeapon", &HeroModel::m_WeaponKey, {-260, 150}},
    {EquipmentType::ARMOR, "SlotArmor", &HeroModel::m_ArmorKey, {-260, 20}},
    {EquipmentType::SHOES, "SlotShoes", &HeroModel::m_ShoesKey, {260, 150}},
    {EquipmentType::ACCESSORY, "SlotAccessory", &HeroModel::m_AccessoryKey, {260, 20}},
}};

DataSender& Sender() { return *GameContext::GetIntance().dataSender; }

void OpenItemInfo(const std::shared_ptr<ItemEquipment>& item) {
    if (item) PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
}

}  // namespace

// Both BuildTab functions add their component before calling this, because the links look it up on
// the tab's node to register each slot.
void Tab::BuildSlots(engine::TreeBuilder& b) {
    const std::string at = WornItemTemplates::PathOf(b);
    engine::SceneObject* tab = b.object();
    for (const auto& row : kSlots) {
        WornItemTemplates::SlotEquipmentChild(b, row.name, row.position, row.type);
        b.Link(WornItemTemplates::Join(at, row.name), [tab](engine::SceneObject* go) {
            auto* panel = tab->Get<Tab>();
            auto* slot = go->Get<HeroSlotEquipment>();
            if (!panel || !slot) return false;
            panel->m_LstSlotEquipment.emplace_back(slot);
            return true;
        });
    }
    WornItemTemplates::SlotArtifactChild(b, "SlotArtifact", {0, 150});
    WornItemTemplates::SlotStoneChild(b, "SlotStone", {0, 20});
    b.Ref(&Tab::m_SlotArtifact, WornItemTemplates::Join(at, "SlotArtifact"))
        .Ref(&Tab::m_SlotStone, WornItemTemplates::Join(at, "SlotStone"));
    struct Button {
        const char* name;
        engine::Vec2 position;
        const char* caption;
        void (Tab::*click)();
    };
    static const Button kButtons[] = {
        {"ButtonSave", {-130, -80}, "LBL_SAVE", &Tab::ButtonSave},
        {"ButtonUnequip", {130, -80}, "LBL_UNEQUIP", &Tab::ButtonUnequipClick},
    };
    for (const Button& button : kButtons) {
        DialogTemplates::ButtonChild(b, button.name, button.position, {220, 56}, "Text");
        FrameTemplates::BindClick(b, WornItemTemplates::Join(at, button.name), button.click);
        WornItemTemplates::Caption(b, WornItemTemplates::Join(at, std::string(button.name) + "/Text"),
                                   button.caption);
    }
}

void Tab::BuildTab(engine::TreeBuilder& b) {
    b.Add<Tab>();
    BuildSlots(b);
    const std::string at = WornItemTemplates::PathOf(b);
    DialogTemplates::ButtonChild(b, "ButtonQuickAA", {0, -150}, {220, 50}, "Text");
    WornItemTemplates::Caption(b, WornItemTemplates::Join(at, "ButtonQuickAA/Text"), "LBL_SAVED_SLOTS");
    FrameTemplates::BindClick(b, WornItemTemplates::Join(at, "ButtonQuickAA"), &Tab::ButtonOnOffBoxQuickAA);
    b.Child("BoxQuickAA", [&](engine::TreeBuilder& box) {
        DialogTemplates::Centred(box, {0, -300}, {1080, 170});
        // Hidden at first, in step with selected starting at 1.
        box.Active(false);
        box.Add<engine::Image>([](engine::Image& i) { i.SetColor({0, 0, 0, 0.5f}); });
        const std::string boxAt = WornItemTemplates::Join(at, "BoxQuickAA");
        for (int i = 0; i < kSavedSlots; ++i) {
            const std::string name = "SlotAA" + std::to_string(i + 1);
            // Centres run -405, -135, 135, 405; names and numbers count from 1 while the list
            // index counts from 0.
            SlotAA::BuildChild(box, name, {-405.f + 270.f * static_cast<float>(i), 0}, i + 1);
            box.Link(WornItemTemplates::Join(boxAt, name), [tab = b.object()](engine::SceneObject* go) {
                auto* panel = tab->Get<Tab>();
                auto* slot = go->Get<SlotAA>();
                if (!panel || !slot) return false;
                panel->m_ListSlotAA.emplace_back(slot);
                return true;
            });
        }
    });
    b.Ref(&Tab::m_BoxQuickPickAmuletAndArtifact, WornItemTemplates::Join(at, "BoxQuickAA"));
}

void Tab::Awake() {
    MonoEventHandler::Awake();
    lstItemEquipment = DbManager::GetInstance().GetListItemEquipment();
    m_DataCachedAA = std::make_shared<DataCacheToServe>();
}

void Tab::Start() {
    MonoEventHandler::Start();
    // Callbacks hold a Ref to the tab and test it, so a click arriving after the tab is gone does
    // nothing. The amulet slot is not handled here because its click is attached at each load.
    engine::Ref<Tab> self(this);
    for (const auto& slot : m_LstSlotEquipment)
        if (slot)
            slot->SetSlotClickCallback([self](HeroSlotEquipment* s) {
                if (self) self->OnSlotEquipmentClick(s);
            });
    if (m_SlotArtifact)
        m_SlotArtifact->SetSlotClickCallback([self](HeroSlotArtifact* s) {
            if (self) self->OnSlotArtifactClick(s);
        });
}

void Tab::LoadHeroItemsAndStone(std::shared_ptr<HeroModel> hero) {
    // A null hero leaves the previous hero's state and widgets as they are.
    if (!hero) return;
    // Clears the previous hero's choice before anything new is read. Effect and index are not
    // taken from the hero, so they stay -1 until an amulet is picked: a hero with amulet 12 and no
    // artifact saves as (-1, 12, -1, -1).
    artifactID = amuletID = amuletEffect = amuletIndex = -1;
    engine::Debug::Log("----------- Load hero items and stone:" + std::to_string(hero->m_HeroKey));
    m_HeroModel = hero;
    m_CurrentHeroId = hero->m_HeroId;
    DbManager& db = DbManager::GetInstance();
    engine::Ref<Tab> self(this);
    if (m_SlotStone) {
        // Three outcomes: an amulet that is found is shown; without one, an NFT hero at level 40
        // or above is marked as able to unlock; others, such as an NFT hero at level 39, are
        // marked as locked.
        if (auto amulet = db.GetHeroStoneModelCopy(hero->m_StoneId)) {
            m_SlotStone->SetStone(m_CurrentHeroId, amulet);
            amuletID = amulet->m_StoneId;
        } else if (hero->m_Level >= HERO_LEVEL_UNLOCK_STONE && hero->m_IsHeroNFT) {
            m_SlotStone->SetStatusCanUnlocked();
        } else {
            m_SlotStone->SetStatusLocked();
        }
        m_SlotStone->SetSlotClickCallback([self] {
            if (self) self->ShowAllAmulet();
        });
    }
    for (const auto& slot : m_ListSlotAA)
        if (slot) slot->SaveHeroId(m_CurrentHeroId);
    for (const auto& row : kSlots) {
        HeroSlotEquipment* slot = GetSlotEquipment(row.type);
        if (!slot) continue;
        auto item = db.GetItemEquipment((*hero).*row.key);
        ExtensionToolBattle::SetItemEquipment(*slot, hero.get(), item);
        if (slot->m_EquipmentUI) slot->m_EquipmentUI->SetClickCallback([item](auto) { OpenItemInfo(item); });
        if (slot->m_GoNotification) slot->m_GoNotification->SetActive(false);
    }
    auto artifact = db.GetItemArtifactCopy(hero->m_ArtifactKey);
    if (artifact) {
        // The star count shown is the hero's own, not the one that came with the artifact.
        artifact->m_Star = hero->m_ArtifactStar;
        artifactID = artifact->m_ItemKey;
    }
    if (m_SlotArtifact) m_SlotArtifact->SetItemArtifactV2(artifact);
}

void Tab::ButtonSave() {
    // Sends nothing itself; a -1 tells the receiver that this part was not set.
    if (callback) callback(artifactID, amuletID, amuletEffect, amuletIndex);
}

void Tab::ButtonUnequipClick() {
    if (m_CurrentHeroId >= 0) Sender().HeroUnequipItem(m_CurrentHeroId, 0);
}

void Tab::OnSlotEquipmentClick(HeroSlotEquipment* slot) {
    // An empty slot opens nothing.
    if (slot) OpenItemInfo(slot->m_ItemEquipment);
}

void Tab::OnSlotArtifactClick(HeroSlotArtifact* /*slot*/) {
    engine::Ref<Tab> self(this);
    // Picking changes only the tab's number and the slot widget; the hero model stays as loaded,
    // and ButtonSave passes the choice on. The artifact handed over must not be null.
    ToolEquipmentPickers::PickArtifact(m_CurrentHeroId,
                                       [self](const std::shared_ptr<ItemArtifact>& artifact) {
                                           if (!self) return;
                                           self->artifactID = artifact->m_ItemKey;
                                           if (self->m_SlotArtifact)
                                               self->m_SlotArtifact->SetItemArtifactV2(artifact);
                                       });
}

void Tab::ShowAllAmulet() {
    engine::Ref<Tab> self(this);
    ToolEquipmentPickers::PickAmulet([self](const ToolEquipmentPickers::AmuletChoice& choice) {
        if (!self) return;
        // The three amulet numbers are set together, so a save never mixes the id of one pick with
        // the effect of another.
        self->amuletID = choice.amulet->m_StoneId;
        self->amuletEffect = choice.effect;
        self->amuletIndex = choice.index;
        if (self->m_SlotStone) self->m_SlotStone->SetStone(self->m_CurrentHeroId, choice.amulet);
    });
}

HeroSlotEquipment* Tab::GetSlotEquipment(EquipmentType type) const {
    for (const auto& slot : m_LstSlotEquipment)
        if (slot && slot->m_EquipmentType == type) return slot.get();
    return nullptr;
}

// Needs the SlotAA links done first, as records are matched to m_ListSlotAA by index.
void Tab::InitDataCached(std::shared_ptr<DataCacheToServe> data) {
    m_DataCachedAA = std::move(data);
    if (!m_DataCachedAA) return;
    const auto& records = *m_DataCachedAA->m_ListSlotAACached;
    // More records than widgets fills none of them and raises one toast per record: five records
    // for four widgets give five toasts. With fewer records the remaining widgets are left
    // untouched.
    if (records.size() > m_ListSlotAA.size()) {
        for (size_t i = 0; i < records.size(); ++i) Toast::ShowToast("Error!!!");
        return;
    }
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i] && m_ListSlotAA[i]) m_ListSlotAA[i]->Init(*records[i]);
}

void Tab::ButtonOnOffBoxQuickAA() {
    // Flips between 1 (box hidden) and -1 (box shown). It starts at 1, so the first press opens
    // the box.
    selected = selected == 1 ? -1 : 1;
    if (m_BoxQuickPickAmuletAndArtifact) m_BoxQuickPickAmuletAndArtifact->SetActive(selected == -1);
}

// ---- The older tab

void PanelHeroEquipmentToolBattle::BuildTab(engine::TreeBuilder& b) {
    // No SlotAA is linked in this tab, so m_ListSlotAA stays empty and the inherited load has no
    // saved slots to visit.
    b.Add<PanelHeroEquipmentToolBattle>();
    BuildSlots(b);
    const std::string at = WornItemTemplates::PathOf(b);
    DialogTemplates::ButtonChild(b, "ButtonQuickEquip", {0, -160}, {220, 56}, "Text");
    WornItemTemplates::Caption(b, WornItemTemplates::Join(at, "ButtonQuickEquip/Text"), "LBL_QUICK_EQUIP");
    FrameTemplates::BindClick(b, WornItemTemplates::Join(at, "ButtonQuickEquip"),
                              &PanelHeroEquipmentToolBattle::ButtonQuickEquipClick);
}

void PanelHeroEquipmentToolBattle::ButtonQuickEquipClick() {
    if (m_CurrentHeroId >= 0) Sender().HeroQuickEquipItem(m_CurrentHeroId);
}

// One-way: this class has no call that makes the slots clickable again. Call it once the slots are
// linked, since it walks the linked list.
void PanelHeroEquipmentToolBattle::DisableSlotEquipment() {
    for (const auto& slot : m_LstSlotEquipment)
        if (slot) CanvasHelper::DisableButton(slot->sceneObject());
    if (m_SlotArtifact) CanvasHelper::DisableButton(m_SlotArtifact->sceneObject());
    if (m_SlotStone) CanvasHelper::DisableButton(m_SlotStone->sceneObject());
}
