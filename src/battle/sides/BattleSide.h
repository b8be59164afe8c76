#pragma once
// One half of the battlefield: its six slots (slot index = position in the list), the marker points
// that skills aim at, where its pet stands, and the developer drag-and-drop of units between slots.
#include <vector>

#include "battle/units/BattleHero.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "frame/gates/GameDirection.h"

namespace engine {
class SceneObject;
}
class BattleSlot;

class BattleSide : public engine::Behaviour, public IHeroDragDropListener {
public:
    static constexpr int kPetLayerOrder = 1000;

    std::vector<engine::Ref<BattleSlot>> m_LstBattleSlot;
    engine::Ref<engine::SceneObject> m_GoPointPet;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoHero;
    engine::Ref<engine::SceneObject> m_GoBattlePet;
    GameDirection m_Side = GameDirection::RIGHT;
    engine::Ref<engine::SceneObject> m_GoPointCastSkill;
    engine::Ref<engine::SceneObject> m_GoPointAttackRow1;
    engine::Ref<engine::SceneObject> m_GoPointAttackRow2;
    engine::Ref<engine::SceneObject> m_GoPointAttackColumn1;
    engine::Ref<engine::SceneObject> m_GoPointAttackColumn2;
    engine::Ref<engine::SceneObject> m_GoPointAttackColumn3;

    void Start() override;
    void InitField();

    // World x and y of the marker; (0, 0) without one.
    engine::Vec2 GetPointCastSkill() const;
    engine::Vec2 GetPointAttackRow1() const;
    engine::Vec2 GetPointAttackRow2() const;
    engine::Vec2 GetPointAttackColumn1() const;
    engine::Vec2 GetPointAttackColumn2() const;
    engine::Vec2 GetPointAttackColumn3() const;

    void SetHeroPlaceHolderVisibility(bool visible);
    // Faces every unit away from this side's direction of attack and stands it on its slot; a unit
    // whose slot index is out of range stays where it was made. The pet is hidden at its point.
    void SetHeroes(GameDirection side, std::vector<engine::Ref<engine::SceneObject>> heroes,
                   engine::Ref<engine::SceneObject> pet);
    BattleHero* GetSelectedHero() const;
    BattleSlot* GetBattleSlotMouseIsOver() const;
    void SetDetectDragDropOn(bool on);

    void OnHeroDrag(engine::SceneObject* goHero) override;
    void OnHeroDrop(engine::SceneObject* goHero) override;
    void ClearHeroSelected() override;

private:
    GameDirection UnitFacing() const;
};
