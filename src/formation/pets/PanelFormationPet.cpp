/*
 * Keeps pet heads on the slots of a panel and lets the player change them by tap or drag. A tap on
 * a slot or a head opens the picker, whose choice comes back through SetPetToSlot, and a drop goes
 * to OnPetDrop, which moves or swaps heads. A head belongs to a slot only through its m_SlotIndex,
 * so each index change goes with a move on screen, and no two heads may share an index. Callbacks
 * hold a Ref to the panel and test it, as they may outlive it.
 */
#include "formation/pets/PanelFormationPet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "formation/PetHeadUI.h"
#include "formation/lineup/SlotFormation.h"
#include "formation/pets/PopupSelectPet.h"
#include "frame/sound/SoundManager.h"
#include "frame/utils/UtilsScene.h"

namespace {

constexpr const char* kSoundSelect = "_Sfx/select";

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// ---- Head

void PetHeadDragDrop::Awake() {
    if (transform()->IsRect()) mRectTransform = transform();
}

void PetHeadDragDrop::Start() {
    DragDropBehavior::Start();
    // Set after the base class's Start, so this value stands whatever the base did.
    mEnableDragDrop = true;
}

void PetHeadDragDrop::SetPetId(int petId, int petTier) {
    m_PetId = petId;
    if (m_PetHeadUI) m_PetHeadUI->SetPetId(petId, petTier);
}

void PetHeadDragDrop::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(this);
}

void PetHeadDragDrop::OnItemDrop(engine::Vec2 dropPosition) {
    if (m_DropCallback) m_DropCallback(this, dropPosition);
}

// ---- Panel

void PanelFormationPet::Awake() { m_Transform = engine::Ref<engine::SceneObject>(sceneObject()); }

void PanelFormationPet::Start() {
    engine::Ref<PanelFormationPet> self(this);
    for (size_t i = 0; i < m_LstPetSlot.size(); ++i) {
        if (!m_LstPetSlot[i]) continue;
        // A slot's number is its place in the list, and an unbound entry still uses up its number.
        // Lookups by slot depend on these numbers.
        m_LstPetSlot[i]->m_SlotIndex = static_cast<int>(i);
        m_LstPetSlot[i]->m_SlotClickCb = [self](int slot) {
            if (self) self->OnSlotClick(slot);
        };
    }
}

PetHeadDragDrop* PanelFormationPet::GetPetHeadAtSlot(int slotIdx) const {
    for (const auto& head : m_LstGoPetHead)
        if (head && head->m_SlotIndex == slotIdx) return head.get();
    return nullptr;
}

engine::Vec2 PanelFormationPet::GetSlotPosition(int slotIndex) const {
    for (const auto& slot : m_LstPetSlot)
        if (slot && slot->m_SlotIndex == slotIndex)
            return slot->sceneObject()->transform()->anchoredPosition();
    // An unknown slot gives the origin, which a caller cannot tell from a slot that really lies
    // there.
    return {0, 0};
}

int PanelFormationPet::GetPetIdBySlot(int slotIndex) const {
    PetHeadDragDrop* head = GetPetHeadAtSlot(slotIndex);
    // 0 means an empty slot and fits SetPetToSlot, which takes any id of 0 or less as "no pet".
    return head ? head->m_PetId : 0;
}

void PanelFormationPet::OnSlotClick(int slotIndex) {
    int selected = -1;
    // Pets on the other slots are passed as refused, so one pet is not placed twice. With pet 4 on
    // slot 0 and pet 7 on slot 1, a tap on slot 0 passes 4 as selected and {7} as refused.
    std::vector<int> refused;
    for (const auto& head : m_LstGoPetHead) {
        if (!head) continue;
        if (head->m_SlotIndex == slotIndex)
            selected = head->m_PetId;
        else
            refused.push_back(head->m_PetId);
    }
    PopupSelectPet* picker = PopupSelectPet::ShowUp(selected, refused);
    if (!picker) return;
    engine::Ref<PanelFormationPet> self(this);
    picker->m_PetSelectedCb = [self, slotIndex](int petId, int tier) {
        if (self) self->SetPetToSlot(petId, tier, slotIndex);
    };
}

void PanelFormationPet::SetPetToSlot(int petId, int petTier, int slotIndex) {
    PetHeadDragDrop* head = GetPetHeadAtSlot(slotIndex);
    if (petId <= 0) {
        // "None" for an empty slot changes nothing, silently.
        if (!head) return;
        // The head leaves the list before its object is destroyed, so no later lookup can return
        // it.
        std::erase_if(m_LstGoPetHead, [head](const auto& h) { return h.get() == head; });
        engine::Destroy(head->sceneObject());
        SoundManager::GetInstance().PlaySound(kSoundSelect);
        return;
    }
    SoundManager::GetInstance().PlaySound(kSoundSelect);
    // An occupied slot keeps its head, so the position and callbacks stay and only the pet
    // changes.
    if (head) {
        head->SetPetId(petId, petTier);
        return;
    }
    engine::SceneObject* go =
        Utils::LoadPrefabAndInstantiate(PetHeadDragDrop::kTemplatePath, m_Transform.get());
    if (!go) return;
    auto* created = go->Get<PetHeadDragDrop>();
    if (!created) return;
    created->SetPetId(petId, petTier);
    created->m_SlotIndex = slotIndex;
    engine::Ref<PanelFormationPet> self(this);
    // The slot is read from the head at the time of the tap, because a drag may have moved it; a
    // captured slotIndex would then name the old slot.
    created->m_ClickCallback = [self](PetHeadDragDrop* h) {
        if (self && h) self->OnSlotClick(h->m_SlotIndex);
    };
    created->m_DropCallback = [self](PetHeadDragDrop* h, engine::Vec2 at) {
        if (self) self->OnPetDrop(h, at);
    };
    m_LstGoPetHead.emplace_back(created);
    created->SetPosition(GetSlotPosition(slotIndex));
}

void PanelFormationPet::OnPetDrop(PetHeadDragDrop* head, engine::Vec2 dropPosition) {
    if (!head || head->m_SlotIndex < 0) return;
    int target = -1;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& slot : m_LstPetSlot) {
        if (!slot) continue;
        const float d = Distance(slot->sceneObject()->transform()->anchoredPosition(), dropPosition);
        // The nearest slot closer than kDropDistance wins, and on a tie the earlier one stays.
        // Slot positions and dropPosition have to be in the same coordinates.
        if (d < kDropDistance && d < nearest) {
            nearest = d;
            target = slot->m_SlotIndex;
        }
    }
    // A drop too far from every slot puts the head back where it came from.
    if (target < 0) {
        head->SetPosition(GetSlotPosition(head->m_SlotIndex));
        return;
    }
    SoundManager::GetInstance().PlaySound(kSoundSelect);
    // A head dropped on its own slot finds itself here; both moves below then lead to that same
    // slot and the index does not change.
    PetHeadDragDrop* other = GetPetHeadAtSlot(target);
    if (!other) {
        head->SetPosition(GetSlotPosition(target));
        head->m_SlotIndex = target;
        return;
    }
    // The old slot is saved before the head's index is overwritten. A head from slot 0 dropped on
    // an occupied slot 2 takes slot 2, and the other head goes to slot 0.
    const int from = head->m_SlotIndex;
    head->MoveToPosition(GetSlotPosition(other->m_SlotIndex));
    head->m_SlotIndex = other->m_SlotIndex;
    other->MoveToPosition(GetSlotPosition(from));
    other->m_SlotIndex = from;
}

void PanelFormationPet::SwitchPetSlot(int slotIndex1, int slotIndex2) {
    // Both heads are looked up before either index changes; otherwise the second lookup could
    // return the head just moved. If one slot is empty, the swap is a plain move, and if both are,
    // nothing happens.
    PetHeadDragDrop* a = GetPetHeadAtSlot(slotIndex1);
    PetHeadDragDrop* b = GetPetHeadAtSlot(slotIndex2);
    if (a) {
        a->MoveToPosition(GetSlotPosition(slotIndex2));
        a->m_SlotIndex = slotIndex2;
    }
    if (b) {
        b->MoveToPosition(GetSlotPosition(slotIndex1));
        b->m_SlotIndex = slotIndex1;
    }
}
