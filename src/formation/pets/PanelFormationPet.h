#pragma once
// A draggable pet head, and the panel of three pet slots built from such heads: a slot's tap opens the
// pet picker; heads are dragged onto other slots or moved with the arrow buttons.
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "frame/widgets/DragDropBehavior.h"

namespace engine {
class SceneObject;
}
class PetHeadUI;
class SlotFormation;

class PetHeadDragDrop : public DragDropBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PetHeadDragDrop";

    // Placed as soon as it is made: the panel puts a new head at its slot before the head starts.
    void Awake() override;
    void Start() override;
    void SetPetId(int petId, int petTier);
    void SetClickCallback(std::function<void(PetHeadDragDrop*)> action) {
        m_ClickCallback = std::move(action);
    }
    void SetDropCallback(std::function<void(PetHeadDragDrop*, engine::Vec2)> action) {
        m_DropCallback = std::move(action);
    }
    void OnItemClick() override;
    void OnItemDrop(engine::Vec2 dropPosition) override;

    int m_SlotIndex = -1;
    int m_PetId = 0;
    std::function<void(PetHeadDragDrop*)> m_ClickCallback;
    std::function<void(PetHeadDragDrop*, engine::Vec2)> m_DropCallback;
    engine::Ref<PetHeadUI> m_PetHeadUI;
};

class PanelFormationPet : public engine::Behaviour {
public:
    static constexpr int kSlots = 3;
    // A drop this near a slot (strictly) lands on it.
    static constexpr float kDropDistance = 80;

    void Awake() override;
    void Start() override;

    void OnSlotClick(int slotIndex);
    void SetPetToSlot(int petId, int petTier, int slotIndex);
    void OnPetDrop(PetHeadDragDrop* head, engine::Vec2 dropPosition);
    void SwitchPetSlot(int slotIndex1, int slotIndex2);
    PetHeadDragDrop* GetPetHeadAtSlot(int slotIdx) const;
    engine::Vec2 GetSlotPosition(int slotIndex) const;
    // 0 for an empty slot.
    int GetPetIdBySlot(int slotIndex) const;
    void MovePet1Down() { SwitchPetSlot(0, 1); }
    void MovePet2Down() { SwitchPetSlot(1, 2); }
    void MovePet2Up() { SwitchPetSlot(1, 0); }
    void MovePet3Up() { SwitchPetSlot(2, 1); }

    std::vector<engine::Ref<SlotFormation>> m_LstPetSlot;
    std::vector<engine::Ref<PetHeadDragDrop>> m_LstGoPetHead;
    engine::Ref<engine::SceneObject> m_Transform;
};
