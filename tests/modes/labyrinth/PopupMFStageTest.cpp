// The enemy-slot popup (title, power, pet, heads, the enemy team handed to the line-up popup and the
// attack 611) and the difficulty cards that send 615.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LabyrinthPopupFixture.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "formation/FormationTemplates.h"
#include "formation/HeroesFormation.h"
#include "formation/PetHeadUI.h"
#include "formation/PetModel.h"
#include "formation/PopupFormationDynamic.h"
#include "formation/lineup/FormationEnemyData.h"
#include "formation/lineup/HeroesFormationRule.h"
#include "frame/TestWords.h"
#include "frame/settings/SettingManager.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/HeroHeadUI.h"
#include "modes/VuzivadidaScene.h"
#include "modes/labyrinth/MFSlotData.h"
#include "modes/labyrinth/PopupMFChooseDifficulty.h"
#include "modes/labyrinth/PopupMFStage.h"
#include "requests/DataSender.h"

namespace {

using labyrinthtest::LabyrinthPopupFixture;

// A null reference counts as hidden, so the checks can use it on a group that may be absent.
bool Shown(const engine::Ref<engine::SceneObject>& go) { return go && go->activeInHierarchy(); }

// Holds one slot that each test may change before calling Open, because the popup is filled from
// the slot during ShowUp.
class PopupMFStageTest : public LabyrinthPopupFixture {
protected:
    // The base fixture goes first; the hero and formation templates must then be registered before
    // a popup that builds heads or a line-up is opened.
    void SetUp() override {
        LabyrinthPopupFixture::SetUp();
        CanvasHeroPrefab::RegisterTemplate();
        FormationTemplates::RegisterAll();
        slot = std::make_shared<MFSlotData>();
        slot->m_RowIndex = 0;
        // Row 0 and slot 3 differ on purpose: the title is the row plus one ("Ải 1"), and the
        // attack must carry 0 and 3 in that order, so swapped indexes would show.
        slot->m_SlotIndex = 3;
        // Above INT32_MAX (2147483647), so the whole 64-bit power shown by the popup can be told
        // from the narrowed power handed to the line-up.
        slot->m_StagePower = 5'000'000'000;
        for (int key : {21, 22}) {
            // The hero id is written to the clone, so the hero that was added to the table is not
            // the object being edited.
            auto model = dbfixture::AddHero(key, 5, HeroFaction::SHADOW)->Clone();
            model->m_HeroId = key;
            slot->m_ListHeroModelLineUp.push_back(model);
        }
        // The second place: a hero the table does not have.
        slot->m_ListHeroModelLineUp.insert(slot->m_ListHeroModelLineUp.begin() + 1,
                                           HeroModel::GenNullHeroModel());
    }
    // The battle test points Instance at a scene on its own stack. Clearing it here also covers a
    // test that an ASSERT ends early, and it happens before the base fixture tears down.
    void TearDown() override {
        VuzivadidaScene::Instance = nullptr;
        LabyrinthPopupFixture::TearDown();
    }
    // The close callback can be attached only once ShowUp has returned the popup. A null popup is
    // passed on, so callers assert on it before reading anything.
    PopupMFStage* Open(bool reachable) {
        PopupMFStage* popup = PopupMFStage::ShowUp(slot, reachable);
        if (popup) popup->m_CloseCb = [this] { ++closed; };
        RunFrames(2);
        return popup;
    }
    std::shared_ptr<MFSlotData> slot;
    int closed = 0;
};

TEST_F(PopupMFStageTest, TheSlotFillsTitlePowerHeadsAndTheEnemyTeam) {
    PopupMFStage* popup = Open(true);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_TextTitle->text(), "Ải 1");
    EXPECT_EQ(popup->m_TextPower->text(), "5000000000") << "shown whole";
    EXPECT_EQ(popup->m_MonsterPower, 5'000'000'000);
    EXPECT_TRUE(Shown(popup->m_GroupAction));
    // The heads are a fixed row of kHeadPlaces, with unused places switched off, while the enemy
    // team below is only as long as the slot's line-up. The null hero keeps its place in both, so
    // hero 22 stays at index 2.
    ASSERT_EQ(popup->m_ListHeroHead.size(), static_cast<size_t>(PopupMFStage::kHeadPlaces));
    EXPECT_TRUE(popup->m_ListHeroHead[0]->IsContainHeroId(21));
    EXPECT_FALSE(popup->m_ListHeroHead[1]->m_HeroHeadUI->sceneObject()->activeSelf()) << "the null hero";
    EXPECT_TRUE(popup->m_ListHeroHead[2]->IsContainHeroId(22));
    for (size_t i = 3; i < popup->m_ListHeroHead.size(); ++i)
        EXPECT_FALSE(popup->m_ListHeroHead[i]->m_HeroHeadUI->sceneObject()->activeSelf()) << i;
    ASSERT_EQ(popup->lstMonter.size(), 3u) << "an empty entry for the null hero, none past the team";
    EXPECT_EQ(popup->lstMonter[0]->m_HeroKey, 21);
    EXPECT_TRUE(popup->lstMonter[1]->IsModelNull());
    EXPECT_EQ(popup->lstMonter[2]->m_HeroKey, 22);
}

TEST_F(PopupMFStageTest, AnUnreachableSlotHidesTheBattleGroupAndAPetShowsItsHead) {
    slot->m_RowIndex = 6;
    slot->m_PetModel = std::make_shared<PetModel>(int64_t{4}, int64_t{2}, int64_t{1}, int64_t{10});
    PopupMFStage* popup = Open(false);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_TextTitle->text(), "Ải 7");
    EXPECT_FALSE(Shown(popup->m_GroupAction));
    // The pet was built from 4, 2, 1 and 10; the head takes the first as its id and the second as
    // its tier.
    EXPECT_EQ(popup->m_PetHeadUI->m_PetId, 4);
    EXPECT_EQ(popup->m_PetHeadUI->m_PetTier, 2);
    popup->ButtonCloseClick();
    RunFrames(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupMFStageTest, TheBattleOpensTheLineUpOnTheSceneHeroesAndTheConfirmSendsTheAttack) {
    VuzivadidaScene scene;
    // The scene and its heroes must be in place before the battle button is pressed, since the
    // line-up is opened on them.
    scene.m_LstPlayerMfHero = {Hero(1, 101, 80), Hero(2, 102, 0)};
    VuzivadidaScene::Instance = &scene;
    PopupMFStage* popup = Open(true);
    ASSERT_TRUE(popup);
    popup->ButtonBattleClick();
    RunFrames(2);
    auto* lineUp = engine::SceneObject::FindFirst<PopupFormationDynamic>();
    ASSERT_TRUE(lineUp);
    ASSERT_TRUE(lineUp->m_enemy);
    // The narrowing saturates: 5000000000 becomes 2147483647, whereas a plain cut to 32 bits would
    // leave 705032704.
    EXPECT_EQ(lineUp->m_enemy->m_TotalPower, INT32_MAX) << "narrowed to 32 bits";
    EXPECT_EQ(lineUp->m_enemy->m_lstHeroes->size(), 3u);
    ASSERT_TRUE(lineUp->m_Rule);
    EXPECT_TRUE(lineUp->m_Rule->showHp);

    auto formation = std::make_shared<HeroesFormation>();
    formation->m_Team.resize(1);
    formation->m_Team[0].m_LineUpHeroID[2] = 101;
    ASSERT_TRUE(lineUp->m_ButtonActionClickCb);
    // Empties the record of sent requests, so the comparison after the confirm covers nothing that
    // opening the popups sent.
    TakeSent();
    lineUp->m_ButtonActionClickCb(formation);
    RunFrames(2);
    // The payload is the row, the slot, then the server hero ids in the order the formation lists
    // them.
    std::vector<int64_t> expected = {0, 3};
    for (int64_t id : formation->ToListServerHeroId()) expected.push_back(id);
    EXPECT_EQ(TakeSent(), (Sent{{DataSender::MF_ATTACK, expected}}));
    // Confirming also stores the line-up under this mode's own key, with hero 101 still at place 2
    // of the first team.
    EXPECT_EQ(SettingManager::GetFormation(SettingManager::KEY_LINEUP_VUZIVADIDA).m_Team[0].m_LineUpHeroID[2],
              101);
    EXPECT_TRUE(engine::SceneObject::FindFirst<PopupMFStage>()) << "the stage popup stays open";
}

TEST_F(PopupMFStageTest, EachDifficultyCardSendsItsTypeAndCloses) {
    // Easy is type 0 and hard is type 1; the number is the whole payload of the request.
    const std::pair<bool, int64_t> cases[] = {{false, 0}, {true, 1}};
    for (const auto& [hard, type] : cases) {
        PopupMFChooseDifficulty* popup = PopupMFChooseDifficulty::ShowUp();
        ASSERT_TRUE(popup);
        int closedCount = 0;
        popup->m_CloseCb = [&closedCount] { ++closedCount; };
        // Lets the opening slide finish; the slide test below finds the cards in place after about
        // the same time. What was sent until then is dropped, so only the card's own request is
        // compared.
        RunFor(0.4f);
        TakeSent();
        if (hard)
            popup->ButtonHardClick();
        else
            popup->ButtonEasyClick();
        // Closing is given a full second, after which the callback must have run once and the
        // popup must be gone before the next case opens a new one.
        RunFor(1.f);
        EXPECT_EQ(TakeSent(), (Sent{{DataSender::MF_ADVANCE_NEXT_FLOOR, {type}}}));
        EXPECT_EQ(closedCount, 1);
        EXPECT_FALSE(engine::SceneObject::FindFirst<PopupMFChooseDifficulty>());
    }
}

TEST_F(PopupMFStageTest, TheDifficultyCloseButtonClosesWithoutAChoice) {
    PopupMFChooseDifficulty* popup = PopupMFChooseDifficulty::ShowUp();
    ASSERT_TRUE(popup);
    int closedCount = 0;
    popup->m_CloseCb = [&closedCount] { ++closedCount; };
    RunFor(0.4f);
    TakeSent();
    engine::SceneObject* close = popup->sceneObject()->FindChild("Content/ButtonClose");
    ASSERT_TRUE(close);
    ASSERT_TRUE(close->Get<engine::Button>());
    // Goes through the button's click event rather than a popup method, so the wiring of the
    // button in the template is tested too.
    close->Get<engine::Button>()->onClick.Invoke();
    RunFor(1.f);
    // An empty list means that closing sends no difficulty at all, not even type 0.
    EXPECT_EQ(TakeSent(), Sent{});
    EXPECT_EQ(closedCount, 1);
    EXPECT_FALSE(engine::SceneObject::FindFirst<PopupMFChooseDifficulty>());
}

TEST_F(PopupMFStageTest, TheButtonsCarryTheirTranslatedCaptions) {
    // The words are installed before either popup is built, so that the captions are made from
    // them.
    UseWords({{"LBL_TITLE_ATTACK", "Attack"}, {"LBL_MF_EASY", "Easy"}, {"LBL_MF_HARD", "Hard"}}, "English",
             "labyrinth_words");
    PopupMFStage* stage = Open(true);
    PopupMFChooseDifficulty* difficulty = PopupMFChooseDifficulty::ShowUp();
    // Both pointers are checked before the table below calls sceneObject() on them.
    ASSERT_TRUE(stage && difficulty);
    RunFrames(1);
    const struct {
        engine::SceneObject* root;
        const char* path;
        const char* caption;
    } cases[] = {{stage->sceneObject(), "Content/GroupAction/ButtonBattle/Text", "Attack"},
                 {difficulty->sceneObject(), "Content/CardEasy/Button/Text", "Easy"},
                 {difficulty->sceneObject(), "Content/CardHard/Button/Text", "Hard"}};
    for (const auto& c : cases) {
        engine::SceneObject* go = c.root->FindChild(c.path);
        ASSERT_TRUE(go) << c.path;
        EXPECT_EQ(go->Get<engine::Text>()->text(), c.caption) << c.path;
    }
}

TEST_F(PopupMFStageTest, TheDifficultyCardsSlideFromTheirFirstMarkToTheirPlace) {
    PopupMFChooseDifficulty* popup = PopupMFChooseDifficulty::ShowUp();
    ASSERT_TRUE(popup);
    RunFrames(2);
    const float start = popup->m_GoCardEasy->transform()->localPosition().y;
    // A bound rather than an exact mark, since the slide may already have moved the card during
    // the two frames.
    EXPECT_LT(start, -300.f);
    RunFor(0.4f);
    EXPECT_NEAR(popup->m_GoCardEasy->transform()->localPosition().y, 0.f, 0.5f);
    EXPECT_NEAR(popup->m_GoCardHard->transform()->localPosition().y, 0.f, 0.5f);
}

}  // namespace
