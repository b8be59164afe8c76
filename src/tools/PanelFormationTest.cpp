/*
 * Keeps hero heads on a board of fixed slots and turns drags and clicks into slot changes and
 * callbacks. RegisterTemplate describes the board and its head; SetHero then instantiates a head,
 * ties its callbacks to the board and appends it to m_LstHeroHead. A head's place is its
 * m_SlotIndex, which the drop handler, the free-slot search and GetHeroesFormation all read.
 * Lookups and counts go through Heads(), which passes over heads already being destroyed.
 */
#include "tools/PanelFormationTest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/HeroHeadUI.h"
#include "state/models/HeroModel.h"
#include "tools/BattleHeroTest.h"

namespace {

// A removed head can still be referenced while its object is being torn down, so both the
// reference and the object's state are tested.
bool Alive(const engine::Ref<HeroHeadDragDrop>& head) { return head && !head->sceneObject()->IsDestroying(); }

// Puts the head at once where it stands (a head whose Start has not run has no rectangle handle yet).
void PlaceAt(HeroHeadDragDrop* head, engine::Vec2 position) {
    head->mRectTransform = head->transform();
    head->transform()->SetAnchoredPosition(position);
}

void GlideTo(HeroHeadDragDrop* head, engine::Vec2 position) {
    head->mRectTransform = head->transform();
    head->MoveToPosition(position);
}

int64_t HeadId(const HeroHeadDragDrop* head) { return head->m_HeroModel ? head->m_HeroModel->m_HeroId : -1; }

void BuildHead(engine::TreeBuilder& b) {
    using namespace DialogTemplates;
    Centred(b, {0, 0}, {100, 100});
    b.Add<engine::Image>().Add<HeroHeadUI>().Add<HeroHeadDragDrop>();
    ImageChild(b, "ImageHead", {0, 0}, {88, 88});
    ImageChild(b, "ImageFaction", {-34, 34}, {30, 30});
    ImageChild(b, "ImageClass", {34, 34}, {26, 26});
    TextChild(b, "TextLevel", {0, -32}, {90, 28}, 20);
    b.Ref(&HeroHeadUI::m_ImageHead, "ImageHead")
        .Ref(&HeroHeadUI::m_ImageFaction, "ImageFaction")
        .Ref(&HeroHeadUI::m_ImageClass, "ImageClass")
        .Ref(&HeroHeadUI::m_TextLevel, "TextLevel");
    b.Ref(&HeroHeadDragDrop::m_HeroHeadUI, "");
}

}  // namespace

std::vector<HeroHeadDragDrop*> PanelFormationTest::Heads() const {
    std::vector<HeroHeadDragDrop*> out;
    for (const auto& head : m_LstHeroHead)
        if (Alive(head)) out.push_back(head.get());
    return out;
}

void PanelFormationTest::SetMaxHero(int max) {
    // Capped at the slots linked so far: asking for 10 on a board of six gives 6, and asking
    // before any slot is linked gives 0, after which GetFreeSlot finds no room.
    m_MaxHero = std::min(max, static_cast<int>(m_LstSlot.size()));
}

int PanelFormationTest::CountHeroInFormation() const { return static_cast<int>(Heads().size()); }

engine::Vec2 PanelFormationTest::GetSlotPosition(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(m_LstSlot.size()) || !m_LstSlot[slotIndex])
        return {0, 0};
    return m_LstSlot[slotIndex]->transform()->anchoredPosition();
}

// Adds a head without checking whether the slot is taken or the board is full; GetFreeSlot is the
// method that answers both.
void PanelFormationTest::SetHero(std::shared_ptr<HeroModel> heroModel, int slotIndex) {
    engine::SceneObject* container = m_TransformContainer.get();
    auto tpl = engine::Resources::LoadTemplate(kHeadTemplatePath);
    if (!container || !tpl || !heroModel) return;
    engine::SceneObject* go = engine::Instantiate(tpl, container);
    auto* head = go ? go->Get<HeroHeadDragDrop>() : nullptr;
    if (!head) return;
    PlaceAt(head, GetSlotPosition(slotIndex));
    head->m_SlotIndex = slotIndex;
    head->SetHeroModel(std::move(heroModel), false);
    // The callbacks hold a Ref and test it at each call, so a head that outlives the board calls
    // nothing.
    engine::Ref<PanelFormationTest> self(this);
    head->SetClickCallback([self](HeroHeadDragDrop* h) {
        if (self) self->OnHeroHeadClick(h);
    });
    head->SetDropCallback([self](HeroHeadDragDrop* h, engine::Vec2 at) {
        if (self) self->OnHeroDropClick(h, at);
    });
    m_LstHeroHead.emplace_back(head);
}

std::vector<BattleHeroTest> PanelFormationTest::GetHeroesFormation() const {
    std::vector<BattleHeroTest> out;
    for (HeroHeadDragDrop* head : Heads()) {
        BattleHeroTest record;
        record.heroId = HeadId(head);
        record.pos = head->m_SlotIndex;
        out.push_back(record);
    }
    return out;
}

HeroHeadDragDrop* PanelFormationTest::GetHeroHeadAtSlot(int slotIdx) const {
    for (HeroHeadDragDrop* head : Heads())
        if (head->m_SlotIndex == slotIdx) return head;
    return nullptr;
}

int PanelFormationTest::GetFreeSlot() const {
    // The limit counts heads, not slots. With m_MaxHero 3 and heads in slots 0 and 2, two heads
    // are below the limit and the loop returns 1; a third head makes it -1 although slots 3 to 5
    // are empty.
    if (CountHeroInFormation() >= m_MaxHero) return -1;
    for (int i = 0; i < static_cast<int>(m_LstSlot.size()); ++i)
        if (!GetHeroHeadAtSlot(i)) return i;
    return -1;
}

void PanelFormationTest::OnHeroHeadClick(HeroHeadDragDrop* headScript) {
    if (headScript && m_HeroRemoveCallback) m_HeroRemoveCallback(HeadId(headScript));
}

// Finds the nearest slot within kDropRadius, then returns, moves or swaps the head. A drop at (70,
// 50) is about 71 from slot 0 at (80, 120) and about 51 from slot 1 at (80, 0); both are within
// 80, and slot 1 wins.
void PanelFormationTest::OnHeroDropClick(HeroHeadDragDrop* headBeDragScript, engine::Vec2 dropPosition) {
    if (!headBeDragScript || headBeDragScript->m_SlotIndex < 0) return;
    const int own = headBeDragScript->m_SlotIndex;
    int target = -1;
    float best = 99999;
    for (int i = 0; i < static_cast<int>(m_LstSlot.size()); ++i) {
        if (!m_LstSlot[i]) continue;
        const engine::Vec2 d = m_LstSlot[i]->transform()->anchoredPosition() - dropPosition;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        if (distance < kDropRadius && distance < best) {
            best = distance;
            target = i;
        }
    }
    if (target < 0) {
        PlaceAt(headBeDragScript, GetSlotPosition(own));
        return;
    }
    HeroHeadDragDrop* other = GetHeroHeadAtSlot(target);
    if (!other) {
        PlaceAt(headBeDragScript, GetSlotPosition(target));
        headBeDragScript->m_SlotIndex = target;
        return;
    }
    // Also when the head comes back to its own slot: both glide and trade indexes.
    GlideTo(headBeDragScript, GetSlotPosition(target));
    GlideTo(other, GetSlotPosition(own));
    // The indexes change at once, without waiting for the glide, so GetHeroesFormation already
    // gives the new places.
    const int otherSlot = other->m_SlotIndex;
    other->m_SlotIndex = headBeDragScript->m_SlotIndex;
    headBeDragScript->m_SlotIndex = otherSlot;
}

void PanelFormationTest::removeHero(int64_t heroIdClick) {
    for (auto it = m_LstHeroHead.begin(); it != m_LstHeroHead.end(); ++it) {
        if (!Alive(*it) || HeadId(it->get()) != heroIdClick) continue;
        // The object is destroyed before erase drops the entry through which it is reached. The
        // return right after matters as well, since erase invalidates the iterator; one call
        // therefore removes at most one head.
        engine::Destroy((*it)->sceneObject());
        m_LstHeroHead.erase(it);
        return;
    }
}

void PanelFormationTest::removeHeroV2() {
    for (HeroHeadDragDrop* head : Heads()) engine::Destroy(head->sceneObject());
    m_LstHeroHead.clear();
}

void PanelFormationTest::RegisterTemplate() {
    using DialogTemplates::Centred;
    if (!engine::Templates::Find(kHeadTemplatePath))
        engine::Templates::Register(kHeadTemplatePath, &BuildHead);
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {420, 420});
        b.Add<PanelFormationTest>();
        engine::SceneObject* self = b.object();
        // Slot 4, for example, gets x = -80 and y = 120 - 1 * 120 = 0.
        for (int i = 0; i < kSlotCount; ++i) {
            const std::string slot = "Slot" + std::to_string(i);
            // Front row on the right, three rows from the top.
            const engine::Vec2 place{(i < 3 ? 80.f : -80.f), 120 - (i % 3) * 120.f};
            b.Child(slot, [&](engine::TreeBuilder& s) {
                Centred(s, place, {110, 110});
                Faces::Add(s, Faces::kSlot);
            });
            // m_LstSlot is filled by appending, so its index equals the slot number only while the
            // links run in the order of this loop.
            b.Link(slot, [self](engine::SceneObject* target) {
                auto* panel = self->Get<PanelFormationTest>();
                if (panel) panel->m_LstSlot.emplace_back(target);
                return panel != nullptr;
            });
        }
        // Same centre as the slots, so heads and slots share anchored positions.
        b.Child("Heroes", [](engine::TreeBuilder& h) { Centred(h, {0, 0}, {420, 420}); });
        b.Ref(&PanelFormationTest::m_TransformContainer, "Heroes");
    });
}
