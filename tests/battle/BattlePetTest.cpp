// The pet on the field and its rage bar, on a driven clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/record/PetBattleInfo.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/BattlePet.h"
#include "battle/units/PetRageBar.h"
#include "engine/AnimationState.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonJson.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/WorldSkeleton.h"
#include "engine/testing/EngineFixture.h"
#include "startup/ClientSortingLayers.h"

namespace {

using ::testing::ElementsAre;

// Must equal the duration of "Hit" in MakePet's skeleton, because the hiding test measures its
// waits from it.
constexpr float kHit = 0.9f;
// The slack the tests add to or take from a wait, so that a check does not fall exactly on the
// moment of change. 1/64 has an exact binary form, so multiples of it add no rounding of their
// own.
constexpr float kFrame = 1.0f / 64;

// Holds one rage bar, made in SetUp and handed to each pet that MakePet builds. Pets made in the
// same test therefore share that bar.
class BattlePetTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ClientSortingLayers::Define();
        BattlePet::RegisterTemplate();
        engine::SceneObject* barGo = engine::SceneObject::CreateUi("PetRageBar1");
        auto* slider = engine::SceneObject::CreateUi("Slider", barGo)->Add<engine::Slider>();
        // The slider is set in the editor before the bar comes to life.
        barGo->SetActive(false);
        bar = barGo->Add<PetRageBar>();
        bar->m_Slider = engine::Ref<engine::Slider>(slider);
        barGo->SetActive(true);
    }

    // A pet as battle loading makes it, with a skeleton that has "Idle" and "Hit".
    BattlePet* MakePet(bool withSkeletonData = true) {
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(BattlePet::PATH_TEMPLATE));
        go->SetName("Pet_T1");
        auto* pet = go->Get<BattlePet>();
        if (withSkeletonData) {
            // The skeleton is set by hand because no art is registered for pet 7, the id Info
            // uses. Without this step the pet has no animation state, which is what
            // withSkeletonData = false is for.
            pet->m_SkeletonAnimation->SetSkeletonData(engine::SkeletonJson::Read(
                R"({"bones":[{"name":"root"}],"animations":[{"name":"Idle","duration":1},{"name":"Hit","duration":0.9}]})",
                "Pet_1"));
            pet->m_SkeletonAnimation->Initialize();
        }
        pet->m_PetRageBar = engine::Ref<PetRageBar>(bar);
        return pet;
    }

    // The skill starts at 3 s, a value none of the duration cases expects, so a test can tell
    // whether SetPetInfo wrote a new duration or left the old one.
    static std::shared_ptr<PetBattleInfo> Info(float forcedDuration, float rageMax = 1000) {
        auto info = std::make_shared<PetBattleInfo>();
        info->m_PetId = 7;
        info->m_TeamId = 1;
        info->m_RageMax = rageMax;
        info->m_ForceDuratinSkill = forcedDuration;
        info->m_Skill = BaseSkill::CreateByType(BaseSkill::SKILL_AOE);
        info->m_Skill->m_DurationSkill = 3;
        return info;
    }

    // Gives an empty string both when the pet has no animation state and when nothing plays on
    // track 0.
    static std::string Track0(const BattlePet& pet) {
        engine::TrackEntry* entry = pet.SpineState() ? pet.SpineState()->GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : "";
    }
    float Shown() const { return bar->m_Slider->value(); }

    PetRageBar* bar = nullptr;
};

TEST_F(BattlePetTest, TheSkillLastsTheForcedDurationOrElseOnePointOne) {
    struct Case {
        float forced;
        float duration;
    };
    // Any negative value means "not forced", even -0.01, and gives 1.1 s. Zero counts as forced
    // and gives a skill of 0 s.
    for (const Case& c : {Case{-1, 1.1f}, Case{-0.01f, 1.1f}, Case{0, 0}, Case{2.5f, 2.5f}}) {
        BattlePet* pet = MakePet();
        auto info = Info(c.forced);
        pet->SetPetInfo(info, 3);
        EXPECT_FLOAT_EQ(info->m_Skill->m_DurationSkill, c.duration) << c.forced;
        // The pet keeps the very skill object of the description and makes no copy, so the new
        // duration is seen through both.
        EXPECT_EQ(pet->m_Skill, info->m_Skill);
        EXPECT_FLOAT_EQ(pet->m_PetScale, 1.1f);
        EXPECT_EQ(pet->m_SkeletonAnimation->transform()->localScale(), (engine::Vec3{1.1f, 1.1f, 1.1f}));
    }
}

TEST_F(BattlePetTest, APetWithoutAnAnimationStateIsReportedAndRefusesAnimations) {
    BattlePet* pet = MakePet(false);
    auto info = Info(0.5f);
    pet->SetPetInfo(info, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- Error load pet: 7"));
    // The duration is still Info's 3 s: without an animation state SetPetInfo does not get as far
    // as writing it.
    EXPECT_FLOAT_EQ(info->m_Skill->m_DurationSkill, 3);
    pet->PlayAniAttack();
    EXPECT_EQ(pet->SpineState(), nullptr);
    // An empty description changes nothing.
    pet->SetPetInfo(nullptr, 1);
    // The description was stored by the first call although the skeleton was missing, and the null
    // one did not replace it.
    EXPECT_EQ(pet->m_PetBattleInfo, info);
}

TEST_F(BattlePetTest, TheEndOfHitSendsThePetAwayAndOtherEndsDoNot) {
    BattlePet* pet = MakePet();
    pet->SetPetInfo(Info(-1), 1);
    pet->HidePet();
    EXPECT_FALSE(pet->m_GoMesh->activeSelf());
    pet->ShowPet();
    // "Idle" lasts 1 s, so 1.1 s takes it past its end. The pet stays visible, which shows that
    // the name of the finished animation decides whether it hides.
    pet->PlayAnimationOnce("Idle");
    RunFor(1.1f);
    EXPECT_TRUE(pet->m_GoMesh->activeSelf());
    pet->PlayAniAttack();
    EXPECT_EQ(Track0(*pet), "Hit");
    // The cast is played as a loop, so the pet hides when the first round completes and does not
    // wait for the track to end.
    EXPECT_TRUE(pet->SpineState()->GetCurrent(0)->loop());
    // Checks both sides of the end of "Hit": 0.9 - 2/64 is about 0.869 s, still visible, and 3/64
    // more makes about 0.916 s, hidden.
    RunFor(kHit - 2 * kFrame);
    EXPECT_TRUE(pet->m_GoMesh->activeSelf());
    RunFor(3 * kFrame);
    EXPECT_FALSE(pet->m_GoMesh->activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "------- Animation pet completed: Hit"));
    pet->Reset();
    EXPECT_TRUE(pet->m_GoMesh->activeSelf());
}

TEST_F(BattlePetTest, TheAnimationPlayingIsNotRestartedAndSpeedIsPutBack) {
    BattlePet* pet = MakePet();
    pet->SetPetInfo(Info(-1), 1);
    pet->PlayAnimation("Idle", true);
    RunFor(0.5f);
    // Freezing the state first makes the next call telling: asking again for the running animation
    // must leave both its time and the time scale of 0 alone.
    pet->SpineState()->SetTimeScale(0);
    pet->PlayAnimation("Idle", true);
    EXPECT_NEAR(pet->SpineState()->GetCurrent(0)->trackTime(), 0.5f, 2 * kFrame);
    EXPECT_FLOAT_EQ(pet->SpineState()->timeScale(), 0);
    // The wait runs on although the skeleton's time scale is 0, so it is not counted in skeleton
    // time. At 0.2 s "Idle" is still on; at 0.3 s "Hit" has started and the time scale is back at
    // 1.
    pet->DelayPlayAnimation("Hit", 0.25f);
    RunFor(0.2f);
    EXPECT_EQ(Track0(*pet), "Idle");
    RunFor(0.1f);
    EXPECT_EQ(Track0(*pet), "Hit");
    EXPECT_FLOAT_EQ(pet->SpineState()->timeScale(), 1);
}

TEST_F(BattlePetTest, PlacementFacingAndOrder) {
    BattlePet* pet = MakePet();
    pet->SetPosition({-4, 1.5f});
    EXPECT_EQ(pet->GetPosition(), (engine::Vec2{-4, 1.5f}));
    // The move is a jump and not a glide: at 0.4 s the pet has not left its old place, and at 0.55
    // s it is at the new one.
    pet->DelaySetToPosition({3, 0}, 0.5f);
    RunFor(0.4f);
    EXPECT_EQ(pet->GetPosition(), (engine::Vec2{-4, 1.5f}));
    RunFor(0.15f);
    EXPECT_EQ(pet->GetPosition(), (engine::Vec2{3, 0}));
    // The direction passed in and the answers read back are opposites here: RIGHT gives the mesh a
    // negative x scale, IsFacingRight says false and the battle side is LEFT.
    pet->SetFacingDirection(GameDirection::RIGHT);
    EXPECT_LT(pet->m_GoMesh->transform()->localScale().x, 0);
    EXPECT_FALSE(pet->IsFacingRight());
    EXPECT_EQ(pet->GetBattleSide(), GameDirection::LEFT);
    pet->SetFacingDirection(GameDirection::LEFT);
    EXPECT_TRUE(pet->IsFacingRight());
    EXPECT_EQ(pet->GetBattleSide(), GameDirection::RIGHT);
    pet->SetLayerOrder(1000);
    EXPECT_EQ(pet->GetLayerOrder(), 1000);
}

TEST_F(BattlePetTest, RageFillsTheBarByItsMaximumAndAZeroMaximumLeavesTheBar) {
    BattlePet* pet = MakePet();
    auto info = Info(-1, 1000);
    pet->SetPetInfo(info, 1);
    // 500 of 1000 is a fill of 0.5. The bar takes half a second to rise, hence the wait before
    // reading it.
    pet->SetRage(500);
    RunFor(0.5f + kFrame);
    EXPECT_FLOAT_EQ(Shown(), 0.5f);
    pet->SetRageFull();
    RunFor(0.5f + kFrame);
    EXPECT_FLOAT_EQ(Shown(), 1);
    // The pet holds this same description, so the change reaches it. With a maximum of 0 there is
    // no ratio to show: the rage of 200 is still stored, but the bar keeps its 1.
    info->m_RageMax = 0;
    pet->SetRage(200);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(info->m_Rage, 200);
    EXPECT_FLOAT_EQ(Shown(), 1);
}

TEST_F(BattlePetTest, TheBarDropsAtOnceAndRisesOverHalfASecond) {
    bar->SetValue(0.8f);
    // The rise is even, so half the time gives half the way: 0.8 * 0.25 / 0.5 = 0.4.
    RunFor(0.25f);
    EXPECT_NEAR(Shown(), 0.4f, 0.02f);
    RunFor(0.25f + kFrame);
    EXPECT_FLOAT_EQ(Shown(), 0.8f);
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(Shown(), 0.3f);
    // A rise on its way stops where a drop puts the bar.
    bar->SetValue(0.9f);
    // By now the bar has climbed from 0.3 to about 0.6. After the drop, 0.5 s is more than the old
    // rise had left, so one still running would have pulled the bar off 0.2.
    RunFor(0.25f);
    bar->SetValue(0.2f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Shown(), 0.2f);
    // Values are held to 0..1.
    bar->SetValue(-3);
    EXPECT_FLOAT_EQ(Shown(), 0);
    bar->SetValue(7);
    RunFor(0.5f + kFrame);
    EXPECT_FLOAT_EQ(Shown(), 1);
    // Hiding switches off the slider's object; the check says nothing of the bar's own object.
    bar->Hide();
    EXPECT_FALSE(bar->m_Slider->sceneObject()->activeSelf());
    bar->Show();
    EXPECT_TRUE(bar->m_Slider->sceneObject()->activeSelf());
}

}  // namespace
