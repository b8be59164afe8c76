/*
 * Shows the gems a hero wears and sends the requests that change them. LoadHeroGem opens the tab
 * at the unlock level, matches the hero's four gem keys to inventory gems and remembers those it
 * finds for the unequip button. A slot click offers the free gems of the hero's class, and the
 * choice is sent for the hero and slot clicked. The requests do not redraw the slots; that takes
 * another LoadHeroGem.
 */
#include "heroes/info/PanelHeroGem.h"

#include <array>

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/info/HeroSlotGem.h"
#include "heroes/info/WornItemTemplates.h"
#include "items/PopupSelectGem.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/items/CollectionItemHelper.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// The order is a contract with LoadHeroGem, which casts the array index to SlotGem: m_GemSlot3Key
// sits at index 2 and so fills the slot built as SlotGem3.
std::array<int64_t, 4> GemKeysOf(const HeroModel& hero) {
    return {hero.m_GemSlot1Key, hero.m_GemSlot2Key, hero.m_GemSlot3Key, hero.m_GemSlot4Key};
}

}  // namespace

// An id below 1 means no gem and gives null without a search. The list is read from the end, so if
// two entries shared an id the later one would be returned.
std::shared_ptr<ItemGem> PanelHeroGem::FindGem(int64_t gemId) {
    if (gemId < 1) return nullptr;
    const auto& gems = PlayerInventory::GetInstance().m_LstItemGem;
    for (auto it = gems.rbegin(); it != gems.rend(); ++it) {
        if (*it && (*it)->GemId() == gemId) return *it;
    }
    return nullptr;
}

// An unused copy is not enough: the gem must also be absent from the four slots of every hero in
// the inventory, the one on show included. The cheap count test comes first because the scan grows
// with the roster, up to 200 comparisons per gem for 50 heroes.
bool PanelHeroGem::IsGemFree(const ItemGem& gem) {
    if (gem.GetNumberUnused() < 1) return false;
    const int64_t id = gem.GemId();
    for (const auto& hero : PlayerInventory::GetInstance().m_LstHeroModel) {
        if (!hero) continue;
        for (int64_t worn : GemKeysOf(*hero)) {
            if (worn == id) return false;
        }
    }
    return true;
}

// The class is compared before IsGemFree, so the scan over all heroes runs only for gems that
// could be offered.
PanelHeroGem::GemList PanelHeroGem::FreeGemsOfClass(HeroClass heroClass) {
    GemList list;
    const auto& gems = PlayerInventory::GetInstance().m_LstItemGem;
    for (auto it = gems.rbegin(); it != gems.rend(); ++it) {
        if (*it && (*it)->m_Class == heroClass && IsGemFree(**it)) list.push_back(*it);
    }
    CollectionItemHelper::SortListGem(list);
    return list;
}

// Each slot reports its own index with the click, so one handler serves them all.
void PanelHeroGem::Start() {
    MonoEventHandler::Start();
    engine::Ref<PanelHeroGem> self(this);
    for (const auto& slot : m_LstSlotGem) {
        if (!slot) continue;
        slot->SetSlotClickCallback([self](HeroSlotGem* s, int index) {
            if (self) self->OnSlotGemClick(s, index);
        });
    }
}

// A hero exactly at kLevelUnlockGem already sees the slots. Below it the method returns before
// storing the hero or touching the slots; the widgets that would use them lie inside BoxInfor,
// which has just been hidden.
void PanelHeroGem::LoadHeroGem(std::shared_ptr<HeroModel> model) {
    if (!model) return;
    const bool open = model->m_Level >= kLevelUnlockGem;
    if (m_BoxInfor) m_BoxInfor->SetActive(open);
    if (m_BoxNone) m_BoxNone->SetActive(!open);
    if (!open) return;
    m_HeroModel = model;
    m_CurrentHeroId = model->m_HeroId;
    m_LstItemHeroEquiped.clear();
    const auto keys = GemKeysOf(*model);
    for (int i = 0; i < 4; ++i) {
        HeroSlotGem* slot = GetSlotGem(static_cast<SlotGem>(i));
        if (!slot) continue;
        // A null gem is still passed to the slot, so a gem from the hero loaded before is not
        // simply left there. Only gems that were found join the list, which is cleared on each
        // load.
        std::shared_ptr<ItemGem> gem = FindGem(keys[static_cast<size_t>(i)]);
        if (gem) m_LstItemHeroEquiped.push_back(gem);
        slot->SetItemGem(m_CurrentHeroId, gem);
    }
}

// The id and slot index are copied into the callback, so a late choice still goes to the hero and
// slot that were clicked.
void PanelHeroGem::OnSlotGemClick(HeroSlotGem* /*slot*/, int slotIndex) {
    if (!m_HeroModel) return;
    auto list = std::make_shared<PopupSelectGem::List>(FreeGemsOfClass(m_HeroModel->m_Class));
    PopupSelectGem* picker = PopupSelectGem::ShowUp(list);
    if (!picker) return;
    const int64_t heroId = m_CurrentHeroId;
    picker->SetItemDidSelectCallback([heroId, slotIndex](std::shared_ptr<ItemGem> gem) {
        if (gem) GameContext::GetIntance().dataSender->EquipGem(heroId, gem->GemId(), slotIndex);
    });
}

void PanelHeroGem::ButtonQuickEquipClick() {
    if (m_CurrentHeroId < 0) return;
    GameContext::GetIntance().dataSender->EquipGemAuto(m_CurrentHeroId);
}

// Sends one request for each gem found at the last load, so empty slots cost nothing. The used
// count is zeroed locally without waiting for an answer, but IsGemFree still treats the gem as
// worn while any hero's slot key holds its id.
void PanelHeroGem::ButtonUnEquipClick() {
    for (const auto& gem : m_LstItemHeroEquiped) {
        if (!gem) continue;
        const int64_t id = gem->GemId();
        GameContext::GetIntance().dataSender->UnEquipGem(id);
        for (const auto& owned : PlayerInventory::GetInstance().m_LstItemGem) {
            if (owned && owned->GemId() == id) owned->m_NumberUsed = 0;
        }
    }
}

// Null when no slot of that kind is linked; LoadHeroGem then skips the key at that position, and
// its gem is not remembered for unequipping either.
HeroSlotGem* PanelHeroGem::GetSlotGem(SlotGem type) const {
    for (const auto& slot : m_LstSlotGem) {
        if (slot && slot->m_SlotGem == type) return slot.get();
    }
    return nullptr;
}

// The component goes on the tab object itself, while the slots and buttons sit one level down in
// BoxInfor, hence the longer paths. BoxNone starts inactive, and LoadHeroGem later sets both boxes
// so that just one shows.
void PanelHeroGem::BuildTab(engine::TreeBuilder& b) {
    b.Add<PanelHeroGem>();
    const std::string at = WornItemTemplates::PathOf(b);
    b.Ref(&PanelHeroGem::m_BoxInfor, WornItemTemplates::Join(at, "BoxInfor"))
        .Ref(&PanelHeroGem::m_BoxNone, WornItemTemplates::Join(at, "BoxNone"));
    b.Child("BoxInfor", [&](engine::TreeBuilder& box) {
        box.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        constexpr std::array<engine::Vec2, 4> kPositions{{{-120, 120}, {120, 120}, {-120, -60}, {120, -60}}};
        // The index serves as both slot type and number, while names count from 1: i = 0 builds
        // SlotGem1. SlotGem's values must stay 0 to 3 for this cast and the one in LoadHeroGem to
        // agree.
        for (int i = 0; i < 4; ++i) {
            const std::string name = "SlotGem" + std::to_string(i + 1);
            WornItemTemplates::SlotGemChild(box, name, kPositions[static_cast<size_t>(i)],
                                            static_cast<SlotGem>(i), i);
            // The object is taken from b, not box, because the panel component to append to is on
            // the tab and not on BoxInfor.
            box.Link(WornItemTemplates::Join(at, "BoxInfor/" + name),
                     [tab = b.object()](engine::SceneObject* go) {
                         auto* panel = tab->Get<PanelHeroGem>();
                         auto* slot = go->Get<HeroSlotGem>();
                         if (!panel || !slot) return false;
                         panel->m_LstSlotGem.emplace_back(slot);
                         return true;
                     });
        }
        DialogTemplates::ButtonChild(box, "ButtonGemAutoEquip", {-120, -200}, {200, 64}, "Text");
        DialogTemplates::ButtonChild(box, "ButtonGemUnequip", {120, -200}, {200, 64}, "Text");
        FrameTemplates::BindClick(box, WornItemTemplates::Join(at, "BoxInfor/ButtonGemAutoEquip"),
                                  &PanelHeroGem::ButtonQuickEquipClick);
        FrameTemplates::BindClick(box, WornItemTemplates::Join(at, "BoxInfor/ButtonGemUnequip"),
                                  &PanelHeroGem::ButtonUnEquipClick);
        WornItemTemplates::Caption(box, WornItemTemplates::Join(at, "BoxInfor/ButtonGemAutoEquip/Text"),
                                   "LBL_AUTO_EQUIP");
        WornItemTemplates::Caption(box, WornItemTemplates::Join(at, "BoxInfor/ButtonGemUnequip/Text"),
                                   "LBL_UNEQUIP");
    });
    WornItemTemplates::Caption(b, WornItemTemplates::Join(at, "BoxNone/Text"), "LBL_GEM_UNLOCK_LEVEL");
    b.Child("BoxNone", [](engine::TreeBuilder& box) {
        box.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false);
        DialogTemplates::TextChild(box, "Text", {0, 0}, {500, 60});
    });
}
