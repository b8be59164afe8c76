/*
 * Checks how one side of the battle arena places its units on slots and how a drag moves them
 * between slots. The fixture builds an arena, borrows its left side and adds six slots by hand, so
 * that positions and colliders are known numbers. Tests hand units over through SetHeroes first,
 * because a drop has to find the slot its unit came from. The drop test sets the highlight itself,
 * while the pointer test feeds mouse moves through a camera and lets running frames light the
 * slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleFieldSupport.h"
#include "battle/sides/BattleSide.h"
#include "battle/sides/BattleSlot.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/testing/EngineFixture.h"
#include "frame/widgets/ToggleScript.h"

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

namespace {

class BattleSideTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Build has to come first: the side, its scene object and the arena are made there, and
        // the slots below are attached to them.
        field.Build();
        side = field.arena->m_BattleSideLeff.get();
        // Six slots two rows deep, 1 unit squares with their centre points.
        for (int i = 0; i < 6; ++i) {
            SceneObject* go = SceneObject::Create("Slot" + std::to_string(i), side->sceneObject());
            // Index 0 to 2 fills x = -2 from y = 1 down to -1, and 3 to 5 does the same at x = -4.
            // Slot 4 gives 4 / 3 = 1 and 4 % 3 = 1, so it stands at (-4, 0).
            go->transform()->SetPosition(
                {-2.0f - static_cast<float>(i / 3) * 2, 1.0f - static_cast<float>(i % 3), 0});
            auto* slot = go->Add<BattleSlot>();
            slot->m_GoPointCenter = Ref<SceneObject>(SceneObject::Create("Center", go));
            auto* toggle = go->Add<ToggleScript>();
            toggle->m_GoOn = Ref<SceneObject>(SceneObject::Create("On", go));
            toggle->m_GoOff = Ref<SceneObject>(SceneObject::Create("Off", go));
            slot->m_ToggleOnOff = Ref<ToggleScript>(toggle);
            // The collider is what the pointer test hits; slot 0 covers x from -2.5 to -1.5 and y
            // from 0.5 to 1.5.
            go->Add<engine::BoxCollider2D>()->SetSize({1, 1});
            side->m_LstBattleSlot.emplace_back(slot);
        }
        side->m_GoPointPet = battlefield::Marker("PetPoint", {-5, 2}, side->sceneObject());
    }

    Ref<SceneObject> Go(BattleHero* hero) { return Ref<SceneObject>(hero->sceneObject()); }
    // Takes 0 to 5. The cast would turn -1 into a huge index, so the drop test checks for its
    // "none" value before calling this.
    BattleSlot* Slot(int i) { return side->m_LstBattleSlot[static_cast<size_t>(i)].get(); }

    battlefield::Field field;
    // Borrowed from the arena that field builds; null until SetUp has run.
    BattleSide* side = nullptr;
};

TEST_F(BattleSideTest, UnitsStandOnTheirSlotsFacingAwayFromTheirSide) {
    BattleHero* a = field.AddHero(1, 0, {9, 9});
    BattleHero* b = field.AddHero(1, 4, {9, 9});
    BattleHero* lost = field.AddHero(1, 6, {9, 9});
    // Turned RIGHT beforehand, so that finding it LEFT afterwards proves that SetHeroes turned it
    // and that this was not just its starting state.
    a->SetFacingDirection(GameDirection::RIGHT);
    BattlePet* pet = field.AddPet(1, nullptr);
    side->SetHeroes(GameDirection::RIGHT, {Go(a), Go(b), Go(lost)}, Ref<SceneObject>(pet->sceneObject()));

    EXPECT_EQ(a->GetFacingDirection(), GameDirection::LEFT);
    EXPECT_EQ(a->GetPosition(), Slot(0)->GetPositionCenter());
    // The initial position has to follow the slot as well as the current one, or the unit would
    // keep (9, 9) as its starting place.
    EXPECT_EQ(a->m_InitPosition, Slot(0)->GetPositionCenter());
    EXPECT_EQ(b->GetPosition(), Slot(4)->GetPositionCenter());
    EXPECT_EQ(Slot(4)->m_GoHero.get(), b->sceneObject());
    // The side registers itself as the listener, which is how a drag on this unit gets back to
    // OnHeroDrag and OnHeroDrop.
    EXPECT_EQ(a->m_HeroDragDropListener.get(), side);
    // Slot 6 is beyond six slots: where it was made.
    EXPECT_EQ(lost->GetPosition(), (Vec2{9, 9}));
    EXPECT_EQ(lost->GetFacingDirection(), GameDirection::LEFT);
    // The pet waits hidden on its point, above every unit.
    EXPECT_FALSE(pet->m_GoMesh->activeSelf());
    EXPECT_EQ(pet->GetPosition(), (Vec2{-5, 2}));
    EXPECT_EQ(pet->GetFacingDirection(), GameDirection::LEFT);
    EXPECT_EQ(pet->GetLayerOrder(), BattleSide::kPetLayerOrder);

    // The other side faces its units the other way.
    BattleSide* right = field.arena->m_BattleSideRight.get();
    BattleHero* c = field.AddHero(2, 0, {9, 9});
    // The empty last argument stands for a team without a pet.
    right->SetHeroes(GameDirection::LEFT, {Go(c)}, {});
    EXPECT_EQ(c->GetFacingDirection(), GameDirection::RIGHT);
}

TEST_F(BattleSideTest, MarkersAndAMissingOne) {
    EXPECT_EQ(side->GetPointAttackRow2(), battlefield::kLeftMarkers.row2);
    // An emptied marker reference yields the zero point instead of failing, so a scene lacking the
    // marker still gets a position.
    side->m_GoPointCastSkill = {};
    EXPECT_EQ(side->GetPointCastSkill(), (Vec2{0, 0}));
    // The arena picks the attacker's own half for its cast point, the half it faces for the rest.
    EXPECT_EQ(field.arena->GetPointCastSkill(GameDirection::LEFT), battlefield::kRightMarkers.cast);
    EXPECT_EQ(field.arena->GetPointAttackColumn3(GameDirection::LEFT), battlefield::kLeftMarkers.col3);
}

TEST_F(BattleSideTest, DroppingAUnitMovesOrSwapsIt) {
    // Unit a starts on slot 0 and b on slot 3. Dropping a on 3 swaps them, giving a 3 and b 0;
    // dropping it on the free slot 5 leaves b on 3; its own slot or none sends a back to 0.
    struct Case {
        const char* name;
        int over;  // the highlighted slot, -1 none
        int aSlot, bSlot;
        int aIndex, bIndex;
    } cases[] = {
        {"on an occupied slot", 3, 3, 0, 3, 0},
        {"on an empty slot", 5, 5, 3, 0, 3},
        {"on its own slot", 0, 0, 3, 0, 3},
        {"outside every slot", -1, 0, 3, 0, 3},
    };
    for (const Case& c : cases) {
        // The cases share one side and one arena, so units of the case before are forgotten by
        // both; otherwise slots 3 or 5 could still count as taken.
        for (auto& slot : side->m_LstBattleSlot) slot->m_GoHero = {};
        field.arena->m_LstAllHeroScript.clear();
        BattleHero* a = field.AddHero(1, 0, {0, 0});
        BattleHero* b = field.AddHero(1, 3, {0, 0});
        side->SetHeroes(GameDirection::RIGHT, {Go(a), Go(b)}, {});
        a->transform()->SetPosition({-1, 3, 0});  // where the drag left it
        side->OnHeroDrag(a->sceneObject());
        // No frame runs between the drag and the drop, so the highlight set by hand is the one the
        // drop reads, whatever the mouse position.
        if (c.over >= 0) Slot(c.over)->SetHighlight(true);
        side->OnHeroDrop(a->sceneObject());
        // The units may glide to their slots, so time passes before positions are compared.
        RunFor(2);
        EXPECT_EQ(a->GetPosition(), Slot(c.aSlot)->GetPositionCenter()) << c.name;
        EXPECT_EQ(b->GetPosition(), Slot(c.bSlot)->GetPositionCenter()) << c.name;
        EXPECT_EQ(a->m_InitPosition, Slot(c.aSlot)->GetPositionCenter()) << c.name;
        EXPECT_EQ(Slot(c.aSlot)->m_GoHero.get(), a->sceneObject()) << c.name;
        // The index in the unit's record has to change along with the scene position: after the
        // swap a holds 3 and b holds 0.
        EXPECT_EQ(a->m_HeroBattleInfo->m_BattleSlotIndex, c.aIndex) << c.name;
        EXPECT_EQ(b->m_HeroBattleInfo->m_BattleSlotIndex, c.bIndex) << c.name;
        for (auto& slot : side->m_LstBattleSlot) {
            EXPECT_FALSE(slot->IsHighlighted()) << c.name;
            // A drop also ends the detection, or slots would go on lighting up under the pointer
            // with nothing being dragged.
            EXPECT_FALSE(slot->m_DetectMouseOver) << c.name;
        }
    }
}

TEST_F(BattleSideTest, ADropFromNoSlotIsReported) {
    BattleHero* a = field.AddHero(1, 0, {0, 0});
    // SetHeroes is left out on purpose here, so no slot holds the unit and the drop finds no
    // origin.
    side->OnHeroDrop(a->sceneObject());
    EXPECT_TRUE(log.Contains("----- ERROR drag drop hero"));
}

TEST_F(BattleSideTest, WhileDraggingTheSlotUnderThePointerLightsUpAndTheFirstLitIsTheTarget) {
    SceneObject* cameraGo = SceneObject::Create("MainCamera");
    cameraGo->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraGo->Add<engine::Camera>();
    camera->SetIsMain(true);
    // Half of the 640 px height is 320 px, shown as 3.2 units; the screen centre (568, 320) is
    // world (0, 0).
    camera->SetOrthographicSize(3.2f);  // 100 px a unit on the 1136 x 640 screen
    // Slot 1 grown to overlap slot 0.
    side->m_LstBattleSlot[1]->sceneObject()->Get<engine::BoxCollider2D>()->SetSize({1, 3});
    side->SetDetectDragDropOn(true);
    engine::Input::FeedMove({568 - 200, 320 + 100});  // world (-2, 1): slot 0's square, and slot 1's
    RunFrames(2);
    EXPECT_TRUE(Slot(0)->IsHighlighted());
    EXPECT_TRUE(Slot(1)->IsHighlighted());
    EXPECT_FALSE(Slot(2)->IsHighlighted());
    // With two slots lit the lower index wins, so overlapping colliders still give one definite
    // target.
    EXPECT_EQ(side->GetBattleSlotMouseIsOver(), Slot(0));
    engine::Input::FeedMove({568 - 400, 320 - 100});  // world (-4, -1): slot 5
    RunFrames(2);
    EXPECT_EQ(side->GetBattleSlotMouseIsOver(), Slot(5));
    side->SetDetectDragDropOn(false);
    // Switching detection off has to clear the lit slot too, although the pointer still rests on
    // it.
    EXPECT_EQ(side->GetBattleSlotMouseIsOver(), nullptr);
}

}  // namespace
