/*
 * Shows one equipment piece of a hero, with its stats and set, and offers to remove or replace it.
 * ShowUp opens the popup and ShowItemData fills it, looking up the hero by id because the stat
 * lines and the set progress depend on that hero. Start sets what a tap on the cells does. The
 * remove and replace buttons send requests through the data sender and close the popup without
 * waiting for a reply; replacing first goes through a picker. RegisterTemplate builds the widgets
 * and gathers the set's cells and lines in index order.
 */
#include "heroes/info/PopupHeroEquipmentInfo.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/DbManager.h"
#include "content/DbRows.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/info/PanelHeroEquipment.h"
#include "heroes/info/WornItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "items/PopupSelectEquipment.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/context/GameContext.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// The text colour of a set effect that is reached; kGrey is for one that is not.
constexpr engine::Color kSetOn{127 / 255.f, 77 / 255.f, 72 / 255.f, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

PopupHeroEquipmentInfo* PopupHeroEquipmentInfo::ShowUp(std::shared_ptr<ItemEquipment> item, int64_t heroId) {
    auto* popup = ShowPopup<PopupHeroEquipmentInfo>(kTemplatePath);
    if (popup) popup->ShowItemData(std::move(item), heroId);
    return popup;
}

void PopupHeroEquipmentInfo::Start() {
    BasePopup::Start();
    // An empty callback leaves the main cell without an action of its own, as its details are
    // already on display here.
    if (m_EquipmentUI) m_EquipmentUI->SetClickCallback({});
    for (const auto& go : m_LstGoEquipmentSet) {
        auto* cell = go ? go->Get<ItemEquipmentUI>() : nullptr;
        if (!cell) continue;
        // A set piece opens the general item popup with unknown faction and class, so that view is
        // not tied to this hero.
        cell->SetClickCallback([](std::shared_ptr<ItemEquipment> piece) {
            if (piece) PopupItemInfo::ShowUp(piece, HeroFaction::UNKNOWN, HeroClass::UNKNOWN);
        });
    }
}

// Fills the popup in stages and stops at the first thing missing. A null item shows nothing, an
// unknown hero leaves just the title and the item cell filled, and an item without a set hides the
// set group.
void PopupHeroEquipmentInfo::ShowItemData(std::shared_ptr<ItemEquipment> item, int64_t heroId) {
    m_ItemEquipment = std::move(item);
    m_HeroId = heroId;
    if (!m_ItemEquipment) return;
    if (m_TextTitle) m_TextTitle->SetText(m_ItemEquipment->m_ItemName);
    if (m_EquipmentUI) m_EquipmentUI->SetItemEquipment(m_ItemEquipment, true);
    auto hero = PlayerInventory::GetInstance().GetHeroModelById(heroId);
    if (!hero) return;

    std::string desc;
    // The list is optional; without it the description becomes empty. Line breaks go between
    // entries, so there is none at the start or end.
    if (m_ItemEquipment->lstPoint) {
        for (const auto& point : *m_ItemEquipment->lstPoint) {
            if (!desc.empty()) desc += "\n";
            desc += point.getPointDesc(hero->m_Faction, hero->m_Class);
        }
    }
    if (m_TextDesc) m_TextDesc->SetText(desc);

    DbManager& db = DbManager::GetInstance();
    auto set = db.GetEquipmentSet(m_ItemEquipment->m_ItemKey);
    if (m_GoGroupSet) m_GoGroupSet->SetActive(set != nullptr);
    if (!set) return;
    engine::Debug::Log("----- Equipment set: " + set->m_SetName);
    if (m_TextSet)
        m_TextSet->SetText(I2LanguagesHelper::GetTranslation("MISC_2_POUP_HERO_EQUI_TITLE_SET") + ": " +
                           set->m_SetName);
    // The four worn slots by item key. A set piece counts as worn when its key is among them,
    // whichever slot that is.
    const std::array<int, 4> worn{hero->m_WeaponKey, hero->m_ArmorKey, hero->m_ShoesKey,
                                  hero->m_AccessoryKey};
    size_t cellIndex = 0;
    size_t wornOthers = 0;
    for (int key : set->m_LstEquipmentKey) {
        // The displayed piece has no cell in the set row and is left out of the count, so
        // wornOthers means pieces worn in addition to it.
        if (key == m_ItemEquipment->m_ItemKey) continue;
        const bool isWorn = std::find(worn.begin(), worn.end(), key) != worn.end();
        if (isWorn) ++wornOthers;
        // Goes on instead of stopping, so that worn pieces beyond the last cell still count
        // towards the effects.
        if (cellIndex >= m_LstGoEquipmentSet.size()) continue;
        const auto& go = m_LstGoEquipmentSet[cellIndex++];
        auto* cell = go ? go->Get<ItemEquipmentUI>() : nullptr;
        if (!cell) continue;
        cell->SetItemEquipment(db.GetItemEquipment(key), true);
        // Pieces the hero does not wear are shown in grey.
        cell->SetItemGrayScale(!isWorn);
    }
    for (size_t i = 0; i < m_LstTextSetEffect.size(); ++i) {
        engine::Text* line = m_LstTextSetEffect[i].get();
        if (!line) continue;
        // Lines beyond the set's effects are blanked, which also removes text from an earlier
        // item.
        if (i >= set->m_LstPointEffect.size()) {
            line->SetText("");
            continue;
        }
        line->SetText(set->m_LstPointEffect[i].getPointDesc());
        line->SetColor(i < wornOthers ? kSetOn : kGrey);
    }
}

// Destroys the popup's own object at once, so no member may be used after this call.
void PopupHeroEquipmentInfo::ButtonCloseClick() { engine::DestroyImmediate(sceneObject()); }

// The request is sent first because it reads the item and hero id from this popup, which the last
// line destroys. Without an item the popup just closes.
void PopupHeroEquipmentInfo::ButtonRemoveClick() {
    if (m_ItemEquipment)
        GameContext::GetIntance().dataSender->HeroUnequipItem(
            m_HeroId, DataSender::HeroUnequipSlotId(m_ItemEquipment->m_Type));
    engine::DestroyImmediate(sceneObject());
}

// This popup stays open behind the picker until a choice comes back. If the picker cannot be
// opened, nothing changes.
void PopupHeroEquipmentInfo::ButtonReplaceClick() {
    if (!m_ItemEquipment) return;
    auto list = std::make_shared<PopupSelectEquipment::List>(
        PanelHeroEquipment::PickerCandidates(m_ItemEquipment->m_Type, m_ItemEquipment->m_ItemKey));
    PopupSelectEquipment* picker = PopupSelectEquipment::ShowUp(list);
    if (!picker) return;
    engine::Ref<PopupHeroEquipmentInfo> self(this);
    const int64_t heroId = m_HeroId;
    // The hero id is copied into the callback, so the equip request does not need this popup to
    // exist still; self is tested before closing it. A null choice sends nothing but closes the
    // popup all the same.
    picker->SetItemDidSelectCallback([self, heroId](std::shared_ptr<ItemEquipment> chosen) {
        if (chosen) GameContext::GetIntance().dataSender->HeroEquipItem(heroId, chosen->m_ItemKey);
        if (self) self->ClosePopup();
    });
}

void PopupHeroEquipmentInfo::RegisterTemplate() {
    using namespace DialogTemplates;
    using P = PopupHeroEquipmentInfo;
    RegisterDialog<P>(
        kTemplatePath, {640, 560},
        [](engine::TreeBuilder& b) {
            b.Ref(&P::m_EquipmentUI, "Content/ItemEquipmentUI")
                .Ref(&P::m_TextTitle, "Content/TextTitle")
                .Ref(&P::m_TextDesc, "Content/TextDesc")
                .Ref(&P::m_TextSet, "Content/GroupSet/TextSet")
                .Ref(&P::m_TransformImageBgr, "Content")
                .Ref(&P::m_GoGroupSet, "Content/GroupSet");
            // Children are found by name and appended by number, so list index i is Piece i or
            // Effect i. Each Effect child must exist, because its Text is fetched without a null
            // check.
            b.Link("Content/GroupSet", [popup = b.object()](engine::SceneObject* group) {
                auto* p = popup->Get<P>();
                if (!p) return false;
                for (int i = 0; i < kSetCells; ++i)
                    p->m_LstGoEquipmentSet.emplace_back(group->FindChild("Piece" + std::to_string(i)));
                for (int i = 0; i < kSetEffectLines; ++i)
                    p->m_LstTextSetEffect.emplace_back(
                        group->FindChild("Effect" + std::to_string(i))->Get<engine::Text>());
                return true;
            });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonRemove", &P::ButtonRemoveClick);
            FrameTemplates::BindClick(b, "Content/ButtonReplace", &P::ButtonReplaceClick);
            WornItemTemplates::Caption(b, "Content/ButtonRemove/Text", "MISC_2_LBL_REMOVE_2");
            WornItemTemplates::Caption(b, "Content/ButtonReplace/Text", "MISC_2_LBL_REPLACE_2");
        },
        [](engine::TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {290, 250}, {56, 56});
            // The view is given its full path from the dialog's root, which has to match the name
            // of this child.
            c.Child("ItemEquipmentUI", [](engine::TreeBuilder& cell) {
                ItemCellTemplates::BuildEquipmentView(cell, "Content/ItemEquipmentUI");
                Centred(cell, {-220, 180}, {110, 110});
            });
            TextChild(c, "TextTitle", {60, 200}, {400, 44}, 28);
            TextChild(c, "TextDesc", {60, 110}, {400, 120}, 20);
            c.Child("GroupSet", [](engine::TreeBuilder& g) {
                Centred(g, {0, -60}, {600, 220});
                TextChild(g, "TextSet", {0, 90}, {560, 36}, 22);
                // Three cells at x -130, 0 and 130; with a width of 90 that leaves 40 between
                // them. The count is shared with the binding loop above, so both change together.
                for (int i = 0; i < kSetCells; ++i)
                    g.Child("Piece" + std::to_string(i), [i](engine::TreeBuilder& cell) {
                        ItemCellTemplates::BuildEquipmentView(cell,
                                                              "Content/GroupSet/Piece" + std::to_string(i));
                        Centred(cell, {-130.f + 130.f * i, 20}, {90, 90});
                    });
                // Lines lie at y -50, -76 and -102, a step equal to their height of 26, so they
                // follow each other without a gap.
                for (int i = 0; i < kSetEffectLines; ++i)
                    TextChild(g, "Effect" + std::to_string(i), {0, -50.f - 26.f * i}, {560, 26}, 18);
            });
            // At 220 wide and centred on -130 and 130, the two buttons leave 40 between them.
            ButtonChild(c, "ButtonRemove", {-130, -240}, {220, 64}, "Text");
            ButtonChild(c, "ButtonReplace", {130, -240}, {220, 64}, "Text");
        });
}
