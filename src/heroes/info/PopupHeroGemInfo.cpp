/*
 * Shows one gem from a hero's slot and sends the requests that take it off or swap it. ShowUp
 * opens the popup and passes the gem, hero id and slot to ShowItem, which fills the texts and
 * keeps those values for the button handlers. Removing and replacing both close the popup at once,
 * without waiting for a reply. Replacing goes on in the gem picker, so what it needs is copied out
 * of this popup first.
 */
#include "heroes/info/PopupHeroGemInfo.h"

#include <array>
#include <string>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "heroes/info/HeroSlotGem.h"
#include "heroes/info/PanelHeroGem.h"
#include "heroes/info/WornItemTemplates.h"
#include "items/PopupSelectGem.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemGemUI.h"
#include "state/context/GameContext.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// Channels are given on the 0 to 1 scale; the .f keeps the division from truncating to zero.
constexpr engine::Color kSetActive{72 / 255.f, 151 / 255.f, 41 / 255.f, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Serves as both the height of a line and the step between lines, so they stack without a gap.
constexpr float kLineHeight = 28;

// One stat line under the container, below the ones already there.
void AddLine(engine::Transform* container, const std::string& text) {
    if (!container) return;
    engine::SceneObject* parent = container->sceneObject();
    // Read before the new child is created, so it equals the number of lines above. The third line
    // gets index 2 and sits at y = -56.
    const int index = parent->childCount();
    engine::SceneObject* go = engine::SceneObject::CreateUi("Line" + std::to_string(index), parent);
    // The anchors span the container's top edge, so the zero width in SetSizeDelta means the full
    // width of the container.
    go->transform()->SetAnchorMin({0, 1});
    go->transform()->SetAnchorMax({1, 1});
    go->transform()->SetPivot({0.5f, 1});
    go->transform()->SetAnchoredPosition({0, -kLineHeight * static_cast<float>(index)});
    go->transform()->SetSizeDelta({0, kLineHeight});
    auto* line = go->Add<engine::Text>();
    line->SetFontSize(20);
    line->SetRaycastTarget(false);
    line->SetText(text);
}

}  // namespace

PopupHeroGemInfo* PopupHeroGemInfo::ShowUp(std::shared_ptr<ItemGem> item, int64_t heroId, SlotGem slotNum) {
    auto* popup = ShowPopup<PopupHeroGemInfo>(kTemplatePath);
    if (popup) popup->ShowItem(std::move(item), heroId, slotNum);
    return popup;
}

void PopupHeroGemInfo::Start() {
    BasePopup::Start();
    if (m_ItemGemUI) m_ItemGemUI->SetClickCallback({});
}

// A null gem stops before any text changes and leaves m_HeroModel unset, so on a new popup both
// remove and replace send nothing. Stat lines are appended, not replaced, so call this once per
// popup.
void PopupHeroGemInfo::ShowItem(std::shared_ptr<ItemGem> item, int64_t heroId, SlotGem slotNum) {
    m_ItemGem = std::move(item);
    m_HeroId = heroId;
    m_SlotGemIndex = slotNum;
    if (!m_ItemGem) return;
    if (m_TextDesc) m_TextDesc->SetText("Attribute: ");
    const std::string ingame = "ID Ingame: " + std::to_string(m_ItemGem->GemId());
    // An m_NftId below 1 means there is no market id to show. With GemId 57, m_NftId 0 gives just
    // "ID Ingame: 57", while m_NftId 12 puts "Market ID: 12" on a line above it.
    if (m_TextTitle)
        m_TextTitle->SetText(m_ItemGem->m_NftId < 1
                                 ? ingame
                                 : "Market ID: " + std::to_string(m_ItemGem->m_NftId) + "\n" + ingame);
    if (m_ItemGemUI) m_ItemGemUI->SetItemGem(m_ItemGem);
    m_HeroModel = PlayerInventory::GetInstance().GetHeroModelById(heroId);
    // For an unknown hero the title and gem cell are already filled, but the stat and set parts
    // stay untouched and ButtonReplaceClick does nothing. Removal still works, as it needs only
    // the gem.
    if (!m_HeroModel) return;

    for (const auto& point : *m_ItemGem->lstPoint) AddLine(m_BasePoint.get(), point.getPointDesc());
    for (const auto& point : *m_ItemGem->lstPointSet) AddLine(m_SetPoint.get(), point.getPointDesc());

    // A slot whose gem the inventory lacks counts as empty.
    int count = 0;
    for (int64_t id : {m_HeroModel->m_GemSlot1Key, m_HeroModel->m_GemSlot2Key, m_HeroModel->m_GemSlot3Key,
                       m_HeroModel->m_GemSlot4Key}) {
        auto worn = PanelHeroGem::FindGem(id);
        if (worn && worn->m_SetType == m_ItemGem->m_SetType) ++count;
    }
    // The shown gem counts too if it is worn. Set types 3, 3, 3 and 5 with a shown gem of type 3
    // give a count of 3, so the set is not active.
    const bool active = count == kGemsForSet;
    if (m_TextSetTitle)
        m_TextSetTitle->SetText(
            "Gem Set: " + DbManager::GetInstance().GetSetGemNameById(m_ItemGem->m_SetType) +
            (active ? " - Actived" : " - Not Active"));
    if (m_SetPoint) {
        // Must come after the set lines are added above, since it colours the texts found under
        // the container at this moment.
        for (engine::Text* text : m_SetPoint->sceneObject()->FindAllInChildren<engine::Text>(true))
            text->SetColor(active ? kSetActive : kGrey);
    }
}

void PopupHeroGemInfo::ButtonRemoveClick() {
    if (m_ItemGem) GameContext::GetIntance().dataSender->UnEquipGem(m_ItemGem->GemId());
    // Keep this last: the popup's own object goes away here, so no member may be used afterwards.
    engine::DestroyImmediate(sceneObject());
}

void PopupHeroGemInfo::ButtonReplaceClick() {
    if (!m_HeroModel) return;
    auto list = std::make_shared<PopupSelectGem::List>(PanelHeroGem::FreeGemsOfClass(m_HeroModel->m_Class));
    // The callback runs after this popup is destroyed, so it captures plain copies of the hero id
    // and slot instead of this.
    const int64_t heroId = m_HeroId;
    const auto slot = static_cast<int64_t>(m_SlotGemIndex);
    if (PopupSelectGem* picker = PopupSelectGem::ShowUp(list))
        picker->SetItemDidSelectCallback([heroId, slot](std::shared_ptr<ItemGem> gem) {
            // A null gem from the picker sends no request, so the hero keeps the present one.
            if (gem) GameContext::GetIntance().dataSender->EquipGem(heroId, gem->GemId(), slot);
        });
    engine::DestroyImmediate(sceneObject());
}

void PopupHeroGemInfo::ButtonCloseClick() { engine::DestroyImmediate(sceneObject()); }

void PopupHeroGemInfo::OnClickHelp() { PopupHelp::showYourselfWithKey(kHelpKey); }

// The first lambda finds nodes by path and the second builds them, so a child renamed in one must
// be renamed in the other.
void PopupHeroGemInfo::RegisterTemplate() {
    using namespace DialogTemplates;
    using P = PopupHeroGemInfo;
    RegisterDialog<P>(
        kTemplatePath, {640, 600},
        [](engine::TreeBuilder& b) {
            b.Ref(&P::m_ItemGemUI, "Content/ItemGemUI")
                .Ref(&P::m_TextTitle, "Content/TextTitle")
                .Ref(&P::m_TextDesc, "Content/TextDesc")
                .Ref(&P::m_TextSetTitle, "Content/TextSetTitle")
                .Ref(&P::m_TransformImageBgr, "Content")
                .Ref(&P::m_BasePoint, "Content/BasePoint")
                .Ref(&P::m_SetPoint, "Content/SetPoint");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonHelp", &P::OnClickHelp);
            FrameTemplates::BindClick(b, "Content/ButtonRemove", &P::ButtonRemoveClick);
            FrameTemplates::BindClick(b, "Content/ButtonReplace", &P::ButtonReplaceClick);
            WornItemTemplates::Caption(b, "Content/ButtonRemove/Text", "MISC_2_LBL_REMOVE_2");
            WornItemTemplates::Caption(b, "Content/ButtonReplace/Text", "MISC_2_LBL_REPLACE_2");
        },
        [](engine::TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {290, 270}, {56, 56});
            ButtonChild(c, "ButtonHelp", {230, 270}, {48, 48});
            c.Child("ItemGemUI", [](engine::TreeBuilder& cell) {
                ItemCellTemplates::BuildGemView(cell, "Content/ItemGemUI");
                Centred(cell, {-220, 200}, {110, 110});
            });
            TextChild(c, "TextTitle", {60, 220}, {400, 60}, 22);
            TextChild(c, "TextDesc", {60, 160}, {400, 30}, 20);
            // At 28 per line this box holds five stat lines (140), and SetPoint below holds four
            // (112 of 120).
            c.Child("BasePoint", [](engine::TreeBuilder& p) { Centred(p, {0, 60}, {560, 140}); });
            TextChild(c, "TextSetTitle", {0, -30}, {560, 32}, 22);
            c.Child("SetPoint", [](engine::TreeBuilder& p) { Centred(p, {0, -120}, {560, 120}); });
            ButtonChild(c, "ButtonRemove", {-130, -250}, {220, 64}, "Text");
            ButtonChild(c, "ButtonReplace", {130, -250}, {220, 64}, "Text");
        });
}
