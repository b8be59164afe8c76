/*
 * Raises an artifact by one star by feeding other artifacts into material slots. The grid lists
 * copies of the owned artifacts; AddMaterial moves pieces from a grid entry to a slot,
 * ReturnMaterial moves them back, and the inventory stays untouched meanwhile. Each move
 * recalculates the slots' worth against m_ValueMaterialCost, which ButtonUpgradeClick demands
 * before it asks for confirmation. SendUpgrade passes the slots on, and ProcessKEvent, on the
 * reply, equips the hero and either prepares the next star or closes.
 */
#include "items/PopupUpgradeArtifact.h"

#include <algorithm>
#include <string>

#include "content/DbManager.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/info/InfoTabWidgets.h"
#include "items/ItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "items/SlotArtifactMaterial.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/CollectionItemHelper.h"
#include "state/items/ItemArtifact.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr float kEffectScale = 0.82f;
constexpr engine::Vec2 kAddDialogOffset{265, 0};
constexpr int kAddMany = 10;

// A copy of the static record of the artifact at that star; null for an unknown key.
std::shared_ptr<ItemArtifact> CopyAt(int key, int star) {
    auto copy = DbManager::GetInstance().GetItemArtifactCopy(key);
    if (copy) copy->m_Star = star;
    return copy;
}

void OpenInfo(std::shared_ptr<ItemArtifact> item) {
    if (item) PopupItemInfo::ShowUp(item, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
}

}  // namespace

PopupUpgradeArtifact* PopupUpgradeArtifact::ShowUp(int64_t heroId,
                                                   std::shared_ptr<ItemArtifact> itemArtifact) {
    auto* popup = ShowPopup<PopupUpgradeArtifact>(kTemplatePath);
    if (popup) popup->SetArtifactToUpgrade(heroId, std::move(itemArtifact));
    return popup;
}

void PopupUpgradeArtifact::Awake() {
    BasePopup::Awake();
    if (!m_PoolArtifact) return;
    // The callbacks hold a Ref and test it before use, as they can fire when the popup no longer
    // exists.
    engine::Ref<PopupUpgradeArtifact> self(this);
    m_PoolArtifact->howToUseCellData([self](engine::SceneObject* go, const PoolItem& data) {
        auto* cell = go ? go->Get<ItemArtifactUI>() : nullptr;
        const auto* item = data.As<std::shared_ptr<ItemArtifact>>();
        if (!cell || !item) return;
        cell->SetItemArtifact(*item, true);
        go->transform()->SetLocalScale({0.9f, 0.9f, 0});
        cell->SetClickCallback([self](std::shared_ptr<ItemArtifact> material) {
            if (self) self->OpenAddDialog(std::move(material));
        });
    });
}

void PopupUpgradeArtifact::Start() {
    BasePopup::Start();
    if (m_GoScrollArtifact)
        if (auto* background = m_GoScrollArtifact->Get<engine::Image>()) background->SetEnabled(false);
    engine::Ref<PopupUpgradeArtifact> self(this);
    for (auto& slot : m_LstSlotMaterial)
        if (slot)
            slot->m_MaterialReturnCb = [self](SlotArtifactMaterial& s) {
                if (self) self->ReturnMaterial(s);
            };
    // The effect is loaded through After(0) rather than directly in Start, so popup and effect are
    // tested again when the lambda runs.
    After(0, [self] {
        if (!self || !self->m_SpineEffectUp) return;
        self->m_SpineEffectUp->LoadSpine(kEffectPath);
        self->m_SpineEffectUp->SetScale(kEffectScale);
    });
    RebuildMaterialList();
    for (auto* cell : {&m_ArtifactUI_1, &m_ArtifactUI_2})
        if (*cell) (*cell)->SetClickCallback(&OpenInfo);
}

// Used for the first artifact and again for the next star after a success, so it resets what
// belongs to one upgrade: target, previews, cost, grid and slots. A null artifact leaves the
// previous state.
void PopupUpgradeArtifact::SetArtifactToUpgrade(int64_t heroId, std::shared_ptr<ItemArtifact> artifact) {
    if (!artifact) return;
    m_HeroId = heroId;
    m_ArtifactKeyUpgrade = artifact->m_ItemKey;
    m_ArtifactStarUpgrade = artifact->m_Star;
    if (m_ArtifactUI_1) m_ArtifactUI_1->SetItemArtifact(artifact, false);
    // The second cell previews the result: an artifact at star 3 is shown next to a copy at star
    // 4.
    if (m_ArtifactUI_2)
        m_ArtifactUI_2->SetItemArtifact(CopyAt(artifact->m_ItemKey, artifact->m_Star + 1), false);
    if (auto info = DbManager::GetInstance().GetArtifactUpgradeInfo(artifact->m_Type))
        m_ValueMaterialCost = info->m_UpgradeCost;
    if (m_TextMaterialFill) m_TextMaterialFill->SetText("0/" + std::to_string(m_ValueMaterialCost));
    if (m_SliderMaterialFill) m_SliderMaterialFill->SetValue(0);
    RebuildMaterialList();
    // Slots are cleared without ReturnMaterial, because the rebuild above has already counted
    // their pieces from the inventory; returning them too would count them twice.
    for (auto& slot : m_LstSlotMaterial)
        if (slot) slot->ClearSlot();
}

// The entries are copies, so AddMaterial can lower their counts without changing the inventory; a
// rebuild throws those changes away and starts from the inventory again.
void PopupUpgradeArtifact::RebuildMaterialList() {
    std::vector<std::shared_ptr<ItemArtifact>> copies;
    for (const auto& owned : PlayerInventory::GetInstance().m_LstItemArtifact) {
        if (!owned) continue;
        auto copy = CopyAt(owned->m_ItemKey, owned->m_Star);
        if (!copy) continue;
        // Pieces in use are not offered: 5 owned with 2 used leave 3. The used count is then
        // zeroed, as it is already taken off.
        copy->m_Number = owned->m_Number - owned->m_NumberUsed;
        copy->m_NumberUsed = 0;
        copies.push_back(std::move(copy));
    }
    m_ListItemArtifact = CollectionItemHelper::FilteZeroArtifact(copies, false);
    // Grid and m_ListItemArtifact share the same objects, so a count changed in the list shows in
    // the grid once the cells reload.
    if (m_PoolArtifact)
        m_PoolArtifact->setAdapter(
            std::vector<PoolItem>(m_ListItemArtifact.begin(), m_ListItemArtifact.end()), true);
}

// material has to be the grid's own entry, not a copy: both button actions keep it, and
// AddMaterial takes the pieces off that object.
void PopupUpgradeArtifact::OpenAddDialog(std::shared_ptr<ItemArtifact> material) {
    if (!material) return;
    PopupItemInfo* dialog = PopupItemInfo::ShowUp(material, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
    if (!dialog) return;
    m_AddDialog = engine::Ref<PopupItemInfo>(dialog);
    dialog->SetContentOffset(kAddDialogOffset);
    const std::string use = I2LanguagesHelper::GetTranslation("LBL_USE");
    engine::Ref<PopupUpgradeArtifact> self(this);
    dialog->SetAction(
        use + " 1",
        [self, material] {
            if (self) self->AddMaterial(material, 1);
        },
        use + " " + std::to_string(kAddMany),
        [self, material] {
            if (self) self->AddMaterial(material, kAddMany);
        },
        false);
}

void PopupUpgradeArtifact::AddMaterial(const std::shared_ptr<ItemArtifact>& material, int count) {
    if (!material) return;
    // Asking for 10 with 4 left moves 4; with none left nothing happens.
    const int n = std::min(material->m_Number, count);
    if (n < 1) return;
    // The slot needs an object of its own, since its count changes apart from the grid entry's.
    auto copy = CopyAt(material->m_ItemKey, material->m_Star);
    if (!copy) return;
    copy->m_Number = n;
    // The pieces leave the grid entry only after a slot has taken the copy; with the steps
    // swapped, a refusal would lose them.
    if (!OfferToSlots(copy)) return;
    material->m_Number -= n;
    if (m_PoolArtifact) m_PoolArtifact->reloadDataToVisibleCell();
    if (m_AddDialog) m_AddDialog->ReloadItemInfo();
}

// Looks for a slot with the same key and star first and for an empty one second. In the other
// order, the same artifact added twice would take two slots although it fits in one. Both
// successful paths refresh the total; when no slot fits, a toast is shown and false tells
// AddMaterial to keep its count.
bool PopupUpgradeArtifact::OfferToSlots(std::shared_ptr<ItemArtifact> copy) {
    for (auto& slot : m_LstSlotMaterial)
        if (slot && !slot->m_SlotEmpty && slot->m_ItemArtifact->IsSameType(copy->m_ItemKey, copy->m_Star)) {
            slot->m_ItemArtifact->m_Number += copy->m_Number;
            slot->Refresh();
            CalculateFilledMaterialValue();
            return true;
        }
    for (auto& slot : m_LstSlotMaterial)
        if (slot && slot->m_SlotEmpty) {
            slot->SetItemArtifactUI(std::move(copy));
            CalculateFilledMaterialValue();
            return true;
        }
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_DO_NOT_FOUND_SLOT"));
    return false;
}

void PopupUpgradeArtifact::ReturnMaterial(SlotArtifactMaterial& slot) {
    // Held before ClearSlot, so the artifact is still at hand whatever the slot does with its own
    // pointer.
    std::shared_ptr<ItemArtifact> given = slot.m_ItemArtifact;
    slot.ClearSlot();
    if (!given) return;
    const std::string key = std::to_string(given->m_ItemKey) + "/" + std::to_string(given->m_Star);
    engine::Debug::Log("----- Return mat :" + key);
    // An entry used up to 0 by AddMaterial stays in m_ListItemArtifact, so its pieces find their
    // way back: 0 left and 4 returned give 4.
    for (const auto& entry : m_ListItemArtifact) {
        engine::Debug::Log("----- Inventory mat :" + std::to_string(entry->m_ItemKey) + "/" +
                           std::to_string(entry->m_Star));
        if (!entry->IsSameType(given->m_ItemKey, given->m_Star)) continue;
        entry->m_Number += given->m_Number;
        engine::Debug::Log("------ Return art success");
        break;
    }
    if (m_PoolArtifact) m_PoolArtifact->reloadDataToVisibleCell();
    CalculateFilledMaterialValue();
}

int PopupUpgradeArtifact::CalculateFilledMaterialValue() {
    int worth = 0;
    for (const auto& slot : m_LstSlotMaterial) {
        if (!slot || slot->m_SlotEmpty || !slot->m_ItemArtifact) continue;
        const ItemArtifact& m = *slot->m_ItemArtifact;
        if (m.m_ItemKey == kFixedWorthKey) {
            worth += m.m_Number * kFixedWorth;
        } else if (auto info = DbManager::GetInstance().GetArtifactUpgradeInfo(m.m_Type)) {
            // Worth per piece is the base value plus one upgrade cost per star above the first.
            // With base 10 and cost 50, two pieces at star 3 give 2 * (10 + 50 * 2) = 220.
            worth += m.m_Number * (info->m_BaseValue + info->m_UpgradeCost * (m.m_Star - 1));
        }
    }
    if (m_TextMaterialFill)
        m_TextMaterialFill->SetText(std::to_string(worth) + "/" + std::to_string(m_ValueMaterialCost));
    // The bar stops at full while the text shows the surplus: 30 of 120 gives 0.25, 180 of 120
    // gives 1. A cost of 0 counts as full, which avoids the division.
    if (m_SliderMaterialFill)
        m_SliderMaterialFill->SetValue(
            m_ValueMaterialCost > 0
                ? std::min(1.f, static_cast<float>(worth) / static_cast<float>(m_ValueMaterialCost))
                : 1.f);
    return worth;
}

void PopupUpgradeArtifact::ButtonUpgradeClick() {
    if (CalculateFilledMaterialValue() < m_ValueMaterialCost) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE_2"));
        return;
    }
    engine::Ref<PopupUpgradeArtifact> self(this);
    PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation("MISC_2_MSG_POPUP_UPGRADE_ARTIFACT_ACTION"),
                         I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
                         [self] {
                             // The slots are read when the player accepts, not when the dialog
                             // opens.
                             if (self) self->SendUpgrade();
                         },
                         I2LanguagesHelper::GetTranslation("LBL_CLOSE"), {});
}

void PopupUpgradeArtifact::SendUpgrade() {
    // Every slot's materials go, even when their worth passes the cost.
    std::vector<ArtifactMaterial> materials;
    // Sends key, star and count per filled slot. Grid and slots stay as they are here; they are
    // reset once the reply reaches ProcessKEvent.
    for (const auto& slot : m_LstSlotMaterial)
        if (slot && !slot->m_SlotEmpty && slot->m_ItemArtifact)
            materials.emplace_back(slot->m_ItemArtifact->m_ItemKey, slot->m_ItemArtifact->m_Star,
                                   slot->m_ItemArtifact->m_Number);
    if (m_DataSender)
        m_DataSender->ItemArtifactUpgrade(m_HeroId, m_ArtifactKeyUpgrade, m_ArtifactStarUpgrade, materials);
}

void PopupUpgradeArtifact::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != ITEM_ARTIFACT_UPGRADE) return;
    m_ArtifactUpgraded = true;
    if (auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data))
        BonusModel::ParseBonusReceived(vector->aLong(), true);
    // Taken before SetArtifactToUpgrade runs, as that overwrites m_ArtifactStarUpgrade.
    const int newStar = m_ArtifactStarUpgrade + 1;
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    // The hero wears the new star first, then the used counts are renewed. SetArtifactToUpgrade
    // further down rebuilds the grid from those counts, so stale ones could offer a worn artifact
    // as material.
    if (auto hero = inventory.GetHeroModelById(m_HeroId)) {
        hero->EquipArtifact(m_ArtifactKeyUpgrade, newStar);
        inventory.UpdateNumberItemUsed();
    }
    if (m_SpineEffectUp && m_SpineEffectUp->m_SkeletonGraphic && m_SpineEffectUp->m_SkeletonGraphic->state())
        m_SpineEffectUp->PlayAnimationOnce("Cast", "");
    auto next = CopyAt(m_ArtifactKeyUpgrade, newStar);
    auto info = next ? DbManager::GetInstance().GetArtifactUpgradeInfo(next->m_Type) : nullptr;
    // With a maximum of 5, reaching star 4 sets up the step from 4 to 5, and reaching 5 closes the
    // popup. A missing copy or record closes it too.
    if (next && info && newStar < info->m_MaxStar)
        SetArtifactToUpgrade(m_HeroId, next);
    else
        ClosePopup();
    SoundManager::GetInstance().PlaySound("_Sfx/upgrade_big");
}

// The callback waits for the close instead of firing per star, runs before the base closes, and is
// skipped if no upgrade reply came in.
void PopupUpgradeArtifact::ClosePopup() {
    if (m_UpgradeSuccessCallback && m_ArtifactUpgraded) m_UpgradeSuccessCallback();
    BasePopup::ClosePopup();
}

void PopupUpgradeArtifact::RegisterTemplate() {
    using namespace DialogTemplates;
    DialogTemplates::RegisterDialog<PopupUpgradeArtifact>(
        kTemplatePath, {900, 620},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupUpgradeArtifact::m_GoScrollArtifact, "Content/ScrollView")
                .Ref(&PopupUpgradeArtifact::m_PoolArtifact, "Content/ScrollView")
                .Ref(&PopupUpgradeArtifact::m_ArtifactUI_1, "Content/Artifact1")
                .Ref(&PopupUpgradeArtifact::m_ArtifactUI_2, "Content/Artifact2")
                .Ref(&PopupUpgradeArtifact::m_TextMaterialFill, "Content/TextMaterialFill")
                .Ref(&PopupUpgradeArtifact::m_SliderMaterialFill, "Content/SliderMaterialFill")
                .Ref(&PopupUpgradeArtifact::m_SpineEffectUp, "Content/Effect");
            // Each link appends its slot to the list, so the index order here decides which empty
            // slot OfferToSlots fills first.
            for (int i = 0; i < kSlots; ++i)
                b.Link("Content/Slot" + std::to_string(i), [](engine::SceneObject* target) {
                    auto* slot = target->Get<SlotArtifactMaterial>();
                    auto* popup = target->FindInParents<PopupUpgradeArtifact>();
                    if (!slot || !popup) return false;
                    popup->m_LstSlotMaterial.emplace_back(slot);
                    return true;
                });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupUpgradeArtifact::ClosePopup);
            FrameTemplates::BindClick(b, "Content/ButtonUpgrade", &PopupUpgradeArtifact::ButtonUpgradeClick);
        },
        [](engine::TreeBuilder& c) {
            infotab::Button(c, "ButtonClose", {420, 280}, {56, 56}, "X");
            for (auto [name, x] : {std::pair{"Artifact1", -330.f}, std::pair{"Artifact2", -110.f}}) {
                const std::string at = name;
                const float left = x;
                c.Child(at, [at, left](engine::TreeBuilder& a) {
                    ItemCellTemplates::BuildArtifactView(a, "Content/" + at);
                    Centred(a, {left, 190}, {120, 120});
                });
            }
            for (int i = 0; i < kSlots; ++i)
                SlotArtifactMaterial::Build(c, "Content/Slot" + std::to_string(i), "Slot" + std::to_string(i),
                                            -390.f + 130.f * static_cast<float>(i), 20);
            TextChild(c, "TextMaterialFill", {-220, -70}, {300, 40});
            c.Child("SliderMaterialFill", [](engine::TreeBuilder& s) {
                Centred(s, {-220, -110}, {400, 24});
                s.Add<engine::Image>().Add<engine::Slider>();
            });
            infotab::Button(c, "ButtonUpgrade", {-220, -200}, {220, 64},
                            I2LanguagesHelper::GetTranslation("LBL_UPGRADE"));
            c.Child("Effect", [](engine::TreeBuilder& s) {
                Centred(s, {-220, 190}, {300, 300});
                // The effect is 300 wide around x -220, so it spans -370 to -70 and overlaps both
                // preview cells; with raycasts on it could take their taps.
                s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& k) { k.SetRaycastTarget(false); });
                s.Add<SpineObject>();
                s.Ref(&SpineObject::m_SkeletonGraphic, "Content/Effect")
                    .Ref(&SpineObject::m_GoMesh, "Content/Effect");
            });
            ItemTemplates::BuildItemGrid(c, "Content/ScrollView", {240, -30}, {400, 540},
                                         ItemTemplates::kArtifactCellPath, 3);
        });
}
