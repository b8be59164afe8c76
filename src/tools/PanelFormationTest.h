#pragma once
// The board of a battle test team editor: six slots with draggable hero heads. A drop moves a head to
// the nearest slot within reach, swapping with the head there; a click reports the head's id. The
// board only holds the slots: the editor's records take them in UpdateTeam.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class SceneObject;
}  // namespace engine
class BattleHeroTest;
class HeroHeadDragDrop;
class HeroModel;

class PanelFormationTest : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/BattleTest/PanelFormationTest";
    // The head every slot shows.
    static constexpr const char* kHeadTemplatePath = "Prefabs/Common/HeroHeadDragDrop";
    // A drop reaches only slots strictly closer than this.
    static constexpr float kDropRadius = 80;
    static constexpr int kSlotCount = 6;

    // The board ("Slot0".."Slot5" and the heads' container "Heroes") and the head, unless registered.
    static void RegisterTemplate();

    std::vector<engine::Ref<engine::SceneObject>> m_LstSlot;
    std::vector<engine::Ref<HeroHeadDragDrop>> m_LstHeroHead;
    int m_MaxHero = kSlotCount;
    engine::Ref<engine::SceneObject> m_TransformContainer;

    void SetMaxHero(int max);
    int CountHeroInFormation() const;
    // Without the head template nothing happens.
    void SetHero(std::shared_ptr<HeroModel> heroModel, int slotIndex);
    // The zero vector past the slots.
    engine::Vec2 GetSlotPosition(int slotIndex) const;
    // One new record per head, in head order: heroId = the head id, pos = its slot.
    std::vector<BattleHeroTest> GetHeroesFormation() const;
    HeroHeadDragDrop* GetHeroHeadAtSlot(int slotIdx) const;
    // -1 when the board is full (m_MaxHero heads) or no slot is free; else the lowest free slot.
    int GetFreeSlot() const;
    void OnHeroHeadClick(HeroHeadDragDrop* headScript);
    void OnHeroDropClick(HeroHeadDragDrop* headBeDragScript, engine::Vec2 dropPosition);
    void removeHero(int64_t heroIdClick);
    void removeHeroV2();
    void SetHeroRemoveCallback(std::function<void(int64_t)> callback) { m_HeroRemoveCallback = std::move(callback); }

private:
    std::vector<HeroHeadDragDrop*> Heads() const;
    std::function<void(int64_t)> m_HeroRemoveCallback;
};
