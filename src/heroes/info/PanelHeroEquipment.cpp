/*
 * Fills the equipment tab for one hero and turns clicks on it into server requests. BuildTab
 * creates the widgets and links them to the component, Start hooks up the slot callbacks, and
 * LoadHeroItemsAndStone stores the hero and sets the slots. The click handlers work from the
 * stored hero id, which is -1 until a hero is loaded. Picking an item only sends a request through
 * DataSender; the handlers here do not redraw the slots, so a change shows after the next load.
 */
#include "heroes/info/PanelHeroEquipment.h"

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
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/HeroSlotArtifact.h"
#include "heroes/info/HeroSlotEquipment.h"
#include "heroes/info/HeroSlotStone.h"
#include "heroes/info/WornItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "items/PopupSelectArtifact.h"
#include "items/PopupSelectEquipment.h"
#include "requests/DataSender.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/context/GameContext.h"
#include "state/items/CollectionItemHelper.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// Looked up again on each call, so callbacks that outlive a click keep no pointer to the sender.
// The result is dereferenced unchecked: dataSender has to be set before a button or picker can be
// used.
DataSender& Sender() { return *GameContext::GetIntance().dataSender; }

// One row drives building, loading and log names alike. key is a pointer to member, so a loop can
// read the matching key from whichever hero it is given.
struct SlotRow {
    EquipmentType type;
    const char* name;
    int HeroModel::*key;
    engine::Vec2 position;
};

// The slots in loading order, with the hero's key of each.
// Inside the 540-pixel tab, either side of the artifact and the stone.
constexpr std::array<SlotRow, 4> kSlots{{
    {EquipmentType::WEAPON, "SlotWeapon", &HeroModel::m_WeaponKey, {-200, 120}},
    {EquipmentType::ARMOR, "SlotArmor", &HeroModel::m_ArmorKey, {-200, -20}},
    {EquipmentType::SHOES, "SlotShoes", &HeroModel::m_ShoesKey, {200, 120}},
    {EquipmentType::ACCESSORY, "SlotAccessory", &HeroModel::m_AccessoryKey, {200, -20}},
}};

// Drops the four letters of "Slot" from the row's name, so "SlotWeapon" gives "Weapon". Each name
// in kSlots must therefore keep that prefix.
std::string TypeName(EquipmentType type) {
    for (const auto& row : kSlots) {
        if (row.type == type) return std::string(row.name).substr(4);
    }
    return "Unknown";
}

}  // namespace

// Works on its own list of shared pointers: erasing and sorting leave the inventory's order alone,
// but a change to a piece would reach the inventory.
std::vector<std::shared_ptr<ItemEquipment>> PanelHeroEquipment::PickerCandidates(EquipmentType type,
                                                                                 int excludedKey) {
    auto list = CollectionItemHelper::FilterEquipmentByType(PlayerInventory::GetInstance().m_LstItemEquipment,
                                                            type, false);
    // Runs backwards because an erase shifts only the entries after it, which have been checked by
    // then. The test comes before the decrement, so three entries are visited as 2, 1, 0, and an
    // empty list ends at once without the unsigned index wrapping.
    for (size_t i = list.size(); i-- > 0;) {
        if (!list[i] || list[i]->GetNumberUnused() == 0 || list[i]->m_ItemKey == excludedKey)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    CollectionItemHelper::SortListEquipment(list);
    return list;
}

// Needs only the hero's id, not a panel, so both the empty slot and the replace action of the info
// popup can use it. The request carries the star as well as the key of the chosen artifact.
void PanelHeroEquipment::PickArtifact(int64_t heroId) {
    auto list = std::make_shared<PopupSelectArtifact::List>(
        CollectionItemHelper::FilteZeroArtifact(PlayerInventory::GetInstance().m_LstItemArtifact, false));
    PopupSelectArtifact* picker = PopupSelectArtifact::ShowUp(list);
    if (!picker) return;
    picker->SetItemDidSelectCallback([heroId](std::shared_ptr<ItemArtifact> artifact) {
        if (artifact) Sender().HeroEquipArtifact(heroId, artifact->m_ItemKey, artifact->m_Star);
    });
}

// The slots must be linked before this runs, since only those present get a callback. Each
// callback holds a Ref and tests it at the click instead of relying on a bare this.
void PanelHeroEquipment::Start() {
    MonoEventHandler::Start();
    engine::Ref<PanelHeroEquipment> self(this);
    for (const auto& slot : m_LstSlotEquipment) {
        if (slot)
            slot->SetSlotClickCallback([self](HeroSlotEquipment* s) {
                if (self) self->OnSlotEquipmentClick(s);
            });
    }
    if (m_SlotArtifact) {
        m_SlotArtifact->SetSlotClickCallback([self](HeroSlotArtifact* s) {
            if (self) self->OnSlotArtifactClick(s);
        });
        // The artifact cell has a click of its own: it leads to the item's info popup, while a
        // click on the slot goes straight to the picker.
        if (m_SlotArtifact->m_ArtifactUI)
            m_SlotArtifact->m_ArtifactUI->SetClickCallback([self](std::shared_ptr<ItemArtifact> artifact) {
                if (self) self->OnArtifactCellClick(artifact);
            });
    }
}

// A null model changes nothing, so the hero loaded before stays on show and remains the target of
// the buttons.
void PanelHeroEquipment::LoadHeroItemsAndStone(std::shared_ptr<HeroModel> model) {
    if (!model) return;
    engine::Debug::Log("----------- Load hero items and stone:" + std::to_string(model->m_HeroKey));
    m_HeroModel = model;
    m_CurrentHeroId = model->m_HeroId;
    const int64_t heroId = m_CurrentHeroId;
    DbManager& db = DbManager::GetInstance();

    if (m_SlotStone) {
        // The order of the cases matters: a stone that is found is shown whatever the hero's level
        // or NFT flag. Without one, an NFT hero of level 40 can unlock the slot, while one of
        // level 39, or a non-NFT hero of level 60, sees it locked.
        if (auto stone = db.GetHeroStoneModelCopy(model->m_StoneId)) {
            m_SlotStone->SetStone(heroId, stone);
        } else if (model->m_Level >= HERO_LEVEL_UNLOCK_STONE && model->m_IsHeroNFT) {
            m_SlotStone->SetStatusCanUnlocked();
        } else {
            m_SlotStone->SetStatusLocked();
        }
        const bool nft = model->m_IsHeroNFT;
        const int level = model->m_Level;
        // The id, flag and level are copied as they are now, so a level gained later counts for
        // this click only after another load.
        m_SlotStone->SetSlotClickCallback([heroId, nft, level] {
            // The NFT test comes first, so a non-NFT hero of level 10 is not told to reach level
            // 40, which would not open the slot for it.
            if (!nft) {
                Toast::ShowToast("This zubo can not use this function");
            } else if (level >= HERO_LEVEL_UNLOCK_STONE) {
                Sender().HeroUnlockStone(heroId);
            } else {
                Toast::ShowToast(I2LanguagesHelper::GetTranslationFormat(
                    "MSG_UPGRADE_CREW_TO_LEVEL_TO_UNLOCK", {std::to_string(HERO_LEVEL_UNLOCK_STONE)}));
            }
        });
    }

    // The lookup result is handed over unchecked, so a slot is set for this hero even when no
    // piece is found for its key.
    for (const auto& row : kSlots) {
        if (HeroSlotEquipment* slot = GetSlotEquipment(row.type))
            slot->SetItemEquipment(heroId, db.GetItemEquipment((*model).*row.key));
    }

    // The star shown is the one stored on the hero, so it has to be written over the artifact's
    // before the slot gets it. A missing artifact is passed on as null.
    auto artifact = db.GetItemArtifactCopy(model->m_ArtifactKey);
    if (artifact) artifact->m_Star = model->m_ArtifactStar;
    if (m_SlotArtifact) m_SlotArtifact->SetItemArtifact(heroId, artifact);
}

// Id 0 counts as a hero; only the negative starting value blocks the request.
void PanelHeroEquipment::ButtonQuickEquipClick() {
    if (m_CurrentHeroId >= 0) Sender().HeroQuickEquipItem(m_CurrentHeroId);
}

void PanelHeroEquipment::ButtonUnequipClick() {
    if (m_CurrentHeroId >= 0) Sender().HeroUnequipItem(m_CurrentHeroId, 0);
}

// The candidates are gathered at the click, so they reflect the inventory of that moment. The hero
// id is copied into the callback: the choice goes to the hero shown when the picker opened, even
// if the tab has loaded another since.
void PanelHeroEquipment::OnSlotEquipmentClick(HeroSlotEquipment* slot) {
    if (!slot || m_CurrentHeroId < 0) return;
    engine::Debug::Log("----- Slot equipment click:" + TypeName(slot->m_EquipmentType));
    auto list = std::make_shared<PopupSelectEquipment::List>(PickerCandidates(slot->m_EquipmentType, -1));
    PopupSelectEquipment* picker = PopupSelectEquipment::ShowUp(list);
    if (!picker) return;
    const int64_t heroId = m_CurrentHeroId;
    picker->SetItemDidSelectCallback([heroId](std::shared_ptr<ItemEquipment> item) {
        if (item) Sender().HeroEquipItem(heroId, item->m_ItemKey);
    });
}

void PanelHeroEquipment::OnSlotArtifactClick(HeroSlotArtifact* /*slot*/) {
    if (m_CurrentHeroId >= 0) PickArtifact(m_CurrentHeroId);
}

// m_HeroModel and m_CurrentHeroId are set together on load, so a model present here means the id
// is set too. Removing names the artifact slot in the request; replacing opens the picker and
// sends nothing until an artifact is chosen.
void PanelHeroEquipment::OnArtifactCellClick(const std::shared_ptr<ItemArtifact>& artifact) {
    if (!artifact || !m_HeroModel) return;
    PopupItemInfo* popup = PopupItemInfo::ShowUp(artifact, m_HeroModel->m_Faction, m_HeroModel->m_Class);
    if (!popup) return;
    const int64_t heroId = m_CurrentHeroId;
    popup->SetAction(
        I2LanguagesHelper::GetTranslation("MISC_2_LBL_REMOVE_2"),
        [heroId] { Sender().HeroUnequipItem(heroId, DataSender::HERO_SLOT_ARTIFACT); },
        I2LanguagesHelper::GetTranslation("MISC_2_LBL_REPLACE_2"), [heroId] { PickArtifact(heroId); });
}

// Returns the first slot of the type, or null when none is linked, which the loading loop accepts
// by skipping that row.
HeroSlotEquipment* PanelHeroEquipment::GetSlotEquipment(EquipmentType type) const {
    for (const auto& slot : m_LstSlotEquipment) {
        if (slot && slot->m_EquipmentType == type) return slot.get();
    }
    return nullptr;
}

// Covers the slots only; the quick equip and unequip buttons keep working.
void PanelHeroEquipment::DisableSlotEquipment() {
    for (const auto& slot : m_LstSlotEquipment) {
        if (slot) CanvasHelper::DisableButton(slot->sceneObject());
    }
    if (m_SlotArtifact) CanvasHelper::DisableButton(m_SlotArtifact->sceneObject());
    if (m_SlotStone) CanvasHelper::DisableButton(m_SlotStone->sceneObject());
}

// The component is added first because the links and click bindings below refer to it. They find
// widgets by path, so a child's name and the path built from it must change together.
void PanelHeroEquipment::BuildTab(engine::TreeBuilder& b) {
    b.Add<PanelHeroEquipment>();
    const std::string at = WornItemTemplates::PathOf(b);
    engine::SceneObject* tab = b.object();
    for (const auto& row : kSlots) {
        WornItemTemplates::SlotEquipmentChild(b, row.name, row.position, row.type);
        // Ref fills a single field, as for the artifact and stone below; the equipment slots go
        // into a vector, so each needs a function that appends it. It returns false when either
        // component is missing.
        b.Link(WornItemTemplates::Join(at, row.name), [tab](engine::SceneObject* go) {
            auto* panel = tab->Get<PanelHeroEquipment>();
            auto* slot = go->Get<HeroSlotEquipment>();
            if (!panel || !slot) return false;
            panel->m_LstSlotEquipment.emplace_back(slot);
            return true;
        });
    }
    WornItemTemplates::SlotArtifactChild(b, "SlotArtifact", {0, 120});
    WornItemTemplates::SlotStoneChild(b, "SlotStone", {0, -20});
    b.Ref(&PanelHeroEquipment::m_SlotArtifact, WornItemTemplates::Join(at, "SlotArtifact"))
        .Ref(&PanelHeroEquipment::m_SlotStone, WornItemTemplates::Join(at, "SlotStone"));
    DialogTemplates::ButtonChild(b, kQuickEquipButton, {-130, -200}, {220, 64}, "Text");
    DialogTemplates::ButtonChild(b, "ButtonUnequip", {130, -200}, {220, 64}, "Text");
    FrameTemplates::BindClick(b, WornItemTemplates::Join(at, kQuickEquipButton),
                              &PanelHeroEquipment::ButtonQuickEquipClick);
    FrameTemplates::BindClick(b, WornItemTemplates::Join(at, "ButtonUnequip"),
                              &PanelHeroEquipment::ButtonUnequipClick);
    WornItemTemplates::Caption(b, WornItemTemplates::Join(at, std::string(kQuickEquipButton) + "/Text"),
                               "LBL_QUICK_EQUIP");
    WornItemTemplates::Caption(b, WornItemTemplates::Join(at, "ButtonUnequip/Text"), "LBL_UNEQUIP");
}
