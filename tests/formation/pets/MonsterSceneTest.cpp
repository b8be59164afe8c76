// The pet scene on its built-in template: pages of three cards, activation (361 then a new list),
// the pet popup and the preview from a card, and a later list keeping the page shown.
#include <gtest/gtest.h>

#include <optional>

#include "engine/SceneManager.h"
#include "formation/pets/MonsterScene.h"
#include "formation/pets/PetFixture.h"
#include "formation/pets/PopupPet.h"
#include "formation/pets/PopupPetPreview.h"
#include "frame/TestWords.h"
#include "frame/widgets/DotIndicator.h"
#include "frame/widgets/ToggleScript.h"
#include "state/items/PlayerInventory.h"

namespace {

using pettest::AddCataloguePet;

// Drives the pet scene as a player would: server replies go in through the network controller,
// buttons are clicked by path, and the cards, dots and sent actions are read back. Enter must come
// first, since it fills the catalogue before the scene loads and stores the scene pointer that
// later steps use. List then delivers the owned pets, which decides the card order and which cards
// offer activation. One preview test skips the scene and opens its popup directly.
class MonsterSceneTest : public pettest::PetFixture {
protected:
    // Adds pets with ids 1 to the given count. The frames after LoadScene let the scene come up
    // and send its first list request. A failed ASSERT here ends only this helper, not the calling
    // test.
    void Enter(int pets) {
        for (int id = 1; id <= pets; ++id) AddCataloguePet(id, "Pet" + std::to_string(id));
        engine::SceneManager::LoadScene(MonsterScene::kSceneName);
        RunFrames(3);
        m_Scene = engine::SceneObject::FindFirst<MonsterScene>();
        ASSERT_NE(m_Scene, nullptr);
    }
    // A pet list reply; the box slides in.
    void List(const std::vector<hometest::Row>& rows) {
        Deliver(MonsterScene::ACTION_PET_LIST, hometest::ListBytes(rows));
        RunFor(1);
    }
    std::string CardName(int card) const {
        return TextOfPath("BoxPet/Card" + std::to_string(card) + "/TextName");
    }
    // Gives the index of the first dot whose toggle is on, or -1 when none is. Empty slots are
    // skipped.
    int LitDot() const {
        const auto& dots = m_Scene->m_DotIndicator->m_LstDotObject;
        for (size_t i = 0; i < dots.size(); ++i)
            if (dots[i] && dots[i]->Get<ToggleScript>()->m_IsOn) return static_cast<int>(i);
        return -1;
    }

    MonsterScene* m_Scene = nullptr;
};

TEST_F(MonsterSceneTest, StartAsksForTheListAndSevenPetsMakeThreePages) {
    Enter(7);
    EXPECT_EQ(CountSent(MonsterScene::ACTION_PET_LIST), 1);
    List({});
    // Seven pets at three a page give 3 + 3 + 1, so the last page fills Card0 only and hides the
    // other two cards.
    EXPECT_EQ(m_Scene->m_TotalPage, 3);
    EXPECT_EQ(m_Scene->m_DotIndicator->m_LstDotObject.size(), 3u);
    EXPECT_FALSE(IsOn("ButtonPrev"));
    EXPECT_TRUE(IsOn("ButtonNext"));
    ASSERT_TRUE(Click("ButtonNext"));
    ASSERT_TRUE(Click("ButtonNext"));
    EXPECT_EQ(m_Scene->m_CurrentPageIdx, 2);
    EXPECT_EQ(LitDot(), 2);
    EXPECT_TRUE(IsOn("BoxPet/Card0"));
    EXPECT_FALSE(IsOn("BoxPet/Card1"));
    EXPECT_FALSE(IsOn("BoxPet/Card2"));
    EXPECT_FALSE(IsOn("ButtonNext"));
    EXPECT_TRUE(IsOn("ButtonPrev"));
    ASSERT_TRUE(Click("ButtonPrev"));
    EXPECT_EQ(m_Scene->m_CurrentPageIdx, 1);
    EXPECT_EQ(LitDot(), 1);
}

TEST_F(MonsterSceneTest, WithoutPetsThereAreNoDotsCardsOrArrowsAndTheArrowsDoNothing) {
    Enter(0);
    List({});
    EXPECT_TRUE(m_Scene->m_DotIndicator->m_LstDotObject.empty());
    for (int card = 0; card < 3; ++card) EXPECT_FALSE(IsOn("BoxPet/Card" + std::to_string(card)));
    EXPECT_FALSE(IsOn("ButtonPrev"));
    EXPECT_FALSE(IsOn("ButtonNext"));
    // Both arrows are hidden, so the handlers are called directly to show that the page index
    // stays at 0 with no pages to turn.
    m_Scene->ButtonNextClick();
    m_Scene->ButtonPrevClick();
    EXPECT_EQ(m_Scene->m_CurrentPageIdx, 0);
}

TEST_F(MonsterSceneTest, ActivatingSendsThePetThenAsksForTheListAgain) {
    Enter(3);
    List({{{1, 12, 1}}});
    // Owned pet 1 at level 12 first, then 2 and 3.
    EXPECT_EQ(CardName(0), "Pet1");
    EXPECT_FALSE(IsOn("BoxPet/Card0/ButtonActivate"));
    EXPECT_TRUE(IsOn("BoxPet/Card0/ButtonDetail"));
    EXPECT_TRUE(IsOn("BoxPet/Card1/ButtonActivate"));
    // AddCataloguePet prices activation at 300 plus the id, which gives 302 for pet 2.
    EXPECT_EQ(TextOfPath("BoxPet/Card1/ButtonActivate/TextCostActivate"), "302");
    ASSERT_TRUE(Click("BoxPet/Card1/ButtonActivate"));
    RunFrames(2);
    EXPECT_EQ(SentNumbers(MonsterScene::ACTION_PET_ACTIVATE), (std::vector<std::vector<int64_t>>{{2}}));
    // The reply's third number, 500, becomes the player's gem total; the total is taken from the
    // reply, not worked out from the price.
    Deliver(MonsterScene::ACTION_PET_ACTIVATE, hometest::VectorBytes({{2, 2, 500, -302}}));
    RunFrames(2);
    // One request came from entering the scene, the second from the activation reply.
    EXPECT_EQ(CountSent(MonsterScene::ACTION_PET_LIST), 2);
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 500);
}

TEST_F(MonsterSceneTest, AnUnreadableListChangesNeitherThePetsNorTheCards) {
    Enter(3);
    // A good list comes first, so that there is an owned pet and a card state for the bad reply to
    // disturb.
    List({{{1, 12, 1}}});
    ASSERT_EQ(CardName(0), "Pet1");
    ASSERT_FALSE(IsOn("BoxPet/Card0/ButtonActivate"));
    Deliver(nettest::Action(MonsterScene::ACTION_PET_LIST, engine::Bytes{0xFF, 0xFF, 0xFF}));
    RunFor(1);
    auto owned = PlayerInventory::GetInstance().GetPetModel(1);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->m_Level, 12);
    EXPECT_EQ(CardName(0), "Pet1");
    EXPECT_FALSE(IsOn("BoxPet/Card0/ButtonActivate")) << "pet 1 still shows as owned";
    EXPECT_TRUE(IsOn("BoxPet/Card1/ButtonActivate"));
}

// A list of no pets encodes as no bytes: a reply without a body says the player owns none.
TEST_F(MonsterSceneTest, AListWithoutABodyLeavesNoPetOwned) {
    Enter(3);
    List({{{1, 12, 1}}});
    ASSERT_FALSE(IsOn("BoxPet/Card0/ButtonActivate"));
    Deliver(nettest::Action(MonsterScene::ACTION_PET_LIST, std::nullopt));
    RunFor(1);
    // In contrast to an unreadable reply, a missing body is a valid empty list and replaces the
    // earlier pets.
    EXPECT_EQ(PlayerInventory::GetInstance().GetPetModel(1), nullptr);
    for (const char* card : {"BoxPet/Card0/ButtonActivate", "BoxPet/Card1/ButtonActivate"})
        EXPECT_TRUE(IsOn(card)) << card;
}

TEST_F(MonsterSceneTest, ALaterListKeepsThePageShownAndLightsItsDot) {
    Enter(7);
    List({});
    ASSERT_TRUE(Click("ButtonNext"));
    // The new order is 5, 1, 2, then 3, 4, 6, then 7, because pet 5 at level 3 outranks the rest
    // at level 1. The second page therefore starts with pet 3.
    List({{{5, 3, 1}}});
    EXPECT_EQ(m_Scene->m_CurrentPageIdx, 1);
    EXPECT_EQ(LitDot(), 1);
    // Pet 5 is now first: page 1 shows the fourth to sixth pets of the new order.
    EXPECT_EQ(CardName(0), "Pet3");
}

TEST_F(MonsterSceneTest, CardsOpenThePopupOfAnOwnedPetAndThePreviewOfAny) {
    // Skill 279 is the pet's m_ActiveSkillId of 100 plus 179. Without this record the preview
    // would show its error text instead.
    pettest::AddSkill(100 + 179, "Bite at its best");
    Enter(2);
    List({{{1, 12, 1}}});
    ASSERT_TRUE(Click("BoxPet/Card0/ButtonDetail"));
    RunFor(0.5f);
    auto* popup = engine::SceneObject::FindFirst<PopupPet>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_PetModel->m_PetId, 1);
    EXPECT_EQ(TextOfPath("Content/BoxSpine/TextPetName"), "Pet1");
    ASSERT_TRUE(Click("Content/ButtonClose"));
    RunFor(0.5f);
    // Pet 2 is not owned, yet its card still opens the preview.
    ASSERT_TRUE(Click("BoxPet/Card1/ButtonPreview"));
    RunFor(0.5f);
    auto* preview = engine::SceneObject::FindFirst<PopupPetPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->m_PetModel->m_PetId, 2);
    EXPECT_EQ(TextOfPath("Content/TextActiveSkillDesc"), "Bite at its best");
}

TEST_F(MonsterSceneTest, APreviewWithoutTheSkillRecordSaysSoAndShowsEverySkillAtThirty) {
    UseWords({{"LBL_PREVIEW", "Preview"}});
    // Pet 4 has a single level for a single passive skill, but the preview still shows all four
    // skills as lit and at level 30.
    auto pet = AddCataloguePet(4, "Pet4", {{{{"atk", 5}}}});
    PopupPetPreview::ShowUp(pet);
    RunFor(0.5f);
    EXPECT_EQ(TextOfPath("Content/TextTitle"), "Preview Pet4");
    EXPECT_EQ(TextOfPath("Content/TextActiveSkillDesc"), "Error skill");
    for (int n = 1; n <= 4; ++n) {
        const std::string at = "Content/Skill" + std::to_string(n);
        EXPECT_EQ(TextOfPath(at + "/Level/TextLevel"), "Lv.30") << n;
        EXPECT_TRUE(IsOn(at + "/On")) << n;
        EXPECT_FALSE(IsOn(at + "/Selection")) << n;
    }
    // No skill is selected when the preview opens, so there is no passive description to show.
    EXPECT_FALSE(IsOn("Content/BoxSkillDesc"));
}

TEST_F(MonsterSceneTest, BackGoesHome) {
    // The target scene needs only to be registered under its name, so an empty builder is enough
    // for the load to succeed.
    engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) {});
    Enter(1);
    List({});
    ASSERT_TRUE(Click("ButtonBack"));
    RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
}

}  // namespace
