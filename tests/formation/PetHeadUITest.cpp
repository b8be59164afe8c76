// The pet head: the picture for a pet id of 1 or more, nothing for any other id.
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "formation/PetHeadUI.h"

namespace {

// Builds a bare pet head with one image child, sets an id and a tier on it, and checks whether the
// image is active and which id a click reports. Each pair holds an id and whether its picture
// shows, with 1 as the lowest id that does.
class PetHeadUITest : public engine::testing::EngineFixture,
                      public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(PetHeadUITest, OnlyARealPetShowsItsHead) {
    const auto [petId, shown] = GetParam();
    engine::SceneObject* go = engine::SceneObject::CreateUi("PetHead");
    auto* head = go->Add<PetHeadUI>();
    head->m_ImagePet =
        engine::Ref<engine::Image>(engine::SceneObject::CreateUi("Image", go)->Add<engine::Image>());
    int clicked = 0;
    head->m_PetClickCb = [&](int id) { clicked = id; };
    head->SetPetId(petId, 3);
    EXPECT_EQ(head->m_ImagePet->sceneObject()->activeSelf(), shown);
    EXPECT_EQ(head->m_PetTier, 3);
    // The click passes on the id as it was set, -1 included, even though no picture is shown for
    // it.
    head->OnClick();
    EXPECT_EQ(clicked, petId);
}

INSTANTIATE_TEST_SUITE_P(Ids, PetHeadUITest,
                         ::testing::Values(std::pair{0, false}, std::pair{-1, false}, std::pair{1, true},
                                           std::pair{12, true}));

}  // namespace
