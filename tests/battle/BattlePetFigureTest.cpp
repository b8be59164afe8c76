// The one pet template of the battle wears the skeleton of the pet it is given: the pet's own art, so the
// pet shows, casts "Hit" and hides when it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/record/PetBattleInfo.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/BattlePet.h"
#include "engine/AnimationState.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Template.h"
#include "engine/WorldSkeleton.h"
#include "engine/testing/EngineFixture.h"
#include "startup/ClientSortingLayers.h"

namespace {

using engine::LogType;

// Registers the pet template and the art of one pet only, so pet 4 can find a skeleton by its id
// and another id cannot.
class BattlePetFigureTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ClientSortingLayers::Define();
        BattlePet::RegisterTemplate();
        // Pet 4's art (its battle description's figure id is 4).
        engine::Resources::Register<engine::SkeletonData>(
            "_Pack/Monster/Ship4/Pet_4_SkeletonData",
            engine::SkeletonJson::Read(
                R"({"bones":[{"name":"root"}],"animations":[{"name":"Idle","duration":1},{"name":"Hit","duration":0.5}]})",
                "Pet_4"));
    }

    // Gives null when the template cannot be instantiated, which is why the tests assert on the
    // result before using it.
    BattlePet* MakePet() {
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(BattlePet::PATH_TEMPLATE));
        return go ? go->Get<BattlePet>() : nullptr;
    }

    // The forced duration of -1 means none is forced, so SetPetInfo falls back to 1.1 s. It writes
    // that into m_Skill, so the description has to carry a skill object.
    static std::shared_ptr<PetBattleInfo> Info(int petId) {
        auto info = std::make_shared<PetBattleInfo>();
        info->m_PetId = petId;
        info->m_TeamId = 1;
        info->m_ForceDuratinSkill = -1;
        info->m_Skill = BaseSkill::CreateByType(BaseSkill::SKILL_AOE);
        return info;
    }
};

TEST_F(BattlePetFigureTest, ThePetWearsItsOwnSkeletonCastsAndHidesWhenTheCastEnds) {
    BattlePet* pet = MakePet();
    ASSERT_TRUE(pet);
    pet->SetPetInfo(Info(4), 1);
    ASSERT_TRUE(pet->SpineState());
    // The name is the second argument given to SkeletonJson::Read in SetUp, so it proves which
    // registered art was picked.
    EXPECT_EQ(pet->m_SkeletonAnimation->skeletonData()->name(), "Pet_4");
    EXPECT_FALSE(log.Contains(LogType::Error, "Error load pet"));
    EXPECT_FLOAT_EQ(pet->m_Skill->m_DurationSkill, 1.1f);

    pet->ShowPet();
    pet->PlayAniAttack();
    // "Hit" lasts 0.5 s here: 0.25 s is halfway through the cast, and the next 0.5 s brings the
    // clock to 0.75 s, past its end.
    RunFor(0.25f);
    EXPECT_TRUE(pet->m_GoMesh->activeSelf());
    RunFor(0.5f);
    EXPECT_FALSE(pet->m_GoMesh->activeSelf());
}

TEST_F(BattlePetFigureTest, APetWhoseArtIsNotShippedIsReported) {
    BattlePet* pet = MakePet();
    ASSERT_TRUE(pet);
    // No art is registered for id 6, so the pet ends up without an animation state and the error
    // names the id.
    pet->SetPetInfo(Info(6), 1);
    EXPECT_EQ(pet->SpineState(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "----- Error load pet: 6"));
}

}  // namespace
