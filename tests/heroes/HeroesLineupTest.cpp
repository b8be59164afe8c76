// Team strips: a fixed strip given fewer heroes, hidden heroes, and the profile line-up's two rows,
// its pet head, the brief sheet on a tap and a second set-up replacing the first one's heads.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/PetHeadUI.h"
#include "formation/PetModel.h"
#include "frame/FeedbackFixture.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroesLineup.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "state/DbFixture.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

constexpr const char* kHeadPath = LineUp::kHeadTemplatePath;

// Three stars, so that a model rewritten to five stars by a hidden head can be told from an
// untouched one. A weapon of 0 marks the hero that the strips treat differently.
std::shared_ptr<HeroModel> Hero(int key, int weapon) {
    auto h = std::make_shared<HeroModel>();
    h->m_HeroKey = key;
    h->genWeapon = weapon;
    h->m_Star = 3;
    return h;
}

// Registers the templates that heads, item cells and the brief sheet are instantiated from. This
// has to happen before NewHead, which loads the head by its path.
class HeroesLineupTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        dbfixture::UseKeyTexts();
        ItemCellTemplates::RegisterAll();
        PopupHeroBriefInfo::RegisterTemplate();
        LineUp::RegisterTemplate();
    }
    // Makes a head from the same template that LineUp uses, so hand-built strips and LineUp's own
    // heads have the same parts.
    HeroHeadClickable* NewHead(engine::SceneObject* parent) {
        return engine::Instantiate(engine::Resources::LoadTemplate(kHeadPath), parent)
            ->Get<HeroHeadClickable>();
    }
    // The hidden head shows no faction, class or level.
    static bool Hidden(HeroHeadClickable* head) {
        // Both parts must be off. A head with just one of them off does not count as hidden.
        const HeroHeadUI& ui = *head->m_HeroHeadUI;
        return !ui.m_TextLevel->sceneObject()->activeSelf() &&
               !ui.m_ImageFaction->sceneObject()->activeSelf();
    }
};

TEST_F(HeroesLineupTest, AStripOfSixGivenFourShowsFourAndHiddenHeroesReadFiveStars) {
    // The strip does not create heads: it works with the six placed in its list, and spare ones
    // are switched off.
    auto* strip = engine::SceneObject::CreateUi("Strip", canvas)->Add<HeroesLineup>();
    for (int i = 0; i < 6; ++i) strip->m_LstGoHeroHead.emplace_back(NewHead(strip->sceneObject()));
    // The second hero has weapon 0, so its head is the one expected to be hidden.
    std::vector<std::shared_ptr<HeroModel>> heroes{Hero(1, 5), Hero(2, 0), Hero(3, 5), Hero(4, 5)};
    strip->SetLineup(heroes, false, true);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(strip->m_LstGoHeroHead[i]->sceneObject()->activeSelf(), i < 4) << i;
    EXPECT_EQ(strip->m_LstGoHeroHead[0]->m_HeroModel, heroes[0]);
    EXPECT_FALSE(Hidden(strip->m_LstGoHeroHead[0].get()));
    EXPECT_TRUE(Hidden(strip->m_LstGoHeroHead[1].get()));
    EXPECT_EQ(heroes[1]->m_Star, 5) << "the caller's model changes";
    EXPECT_EQ(heroes[0]->m_Star, 3);

    // SetEmpty switches off all six heads, including the four in use. SetLineUpSecret then
    // switches all six on in hidden form, without being given any heroes.
    strip->SetEmpty();
    for (auto& head : strip->m_LstGoHeroHead) EXPECT_FALSE(head->sceneObject()->activeSelf());
    strip->SetLineUpSecret();
    for (auto& head : strip->m_LstGoHeroHead) {
        EXPECT_TRUE(head->sceneObject()->activeSelf());
        EXPECT_TRUE(Hidden(head.get()));
    }
}

// Adds a LineUp with its two rows, a pet head and a head of its own. The rows start empty, and
// SetUp fills them with new heads.
class LineUpTest : public HeroesLineupTest {
protected:
    void SetUp() override {
        HeroesLineupTest::SetUp();
        engine::SceneObject* root = engine::SceneObject::CreateUi("LineUp", canvas);
        lineUp = root->Add<LineUp>();
        lineUp->tf_front = engine::SceneObject::CreateUi("Front", root);
        lineUp->tf_back = engine::SceneObject::CreateUi("Back", root);
        // This head is placed under the root, not in a row, so it does not count among the rows'
        // children. SetUp leaves it inactive.
        lineUp->m_headUI = NewHead(root);
        engine::SceneObject* pet = engine::SceneObject::CreateUi("Pet", root);
        lineUp->m_PetHeadUI = pet->Add<PetHeadUI>();
    }
    static std::vector<std::shared_ptr<HeroModel>> Seven() {
        std::vector<std::shared_ptr<HeroModel>> heroes;
        // Keys run from 20 to 26, and key 21 gets weapon 0.
        for (int i = 0; i < 7; ++i) heroes.push_back(Hero(20 + i, i == 1 ? 0 : 5));
        return heroes;
    }
    LineUp* lineUp = nullptr;
};

TEST_F(LineUpTest, SevenHeroesOneWithoutAWeaponGeneFillThreeAndThree) {
    // Key 21 is skipped, which leaves six heroes: three in front and three at the back. The front
    // row therefore goes from key 20 straight to key 22.
    lineUp->SetUp(Seven(), std::make_shared<PetModel>(int64_t{4}, 1, 1, 0), true, false);
    ASSERT_EQ(lineUp->tf_front->childCount(), 3u);
    ASSERT_EQ(lineUp->tf_back->childCount(), 3u);
    auto* first = lineUp->tf_front->GetChild(0)->Get<HeroHeadClickable>();
    EXPECT_EQ(first->m_HeroModel->m_HeroKey, 20);
    EXPECT_EQ(lineUp->tf_front->GetChild(1)->Get<HeroHeadClickable>()->m_HeroModel->m_HeroKey, 22);
    // Each head is named by its place among the shown ones, so every head has a path of its own.
    EXPECT_EQ(lineUp->tf_front->GetChild(1)->name(), "Head1");
    EXPECT_EQ(lineUp->tf_back->GetChild(0)->name(), "Head3");
    EXPECT_EQ(lineUp->tf_back->GetChild(2)->name(), "Head5");
    EXPECT_TRUE(first->sceneObject()->activeSelf());
    EXPECT_FALSE(lineUp->m_headUI->sceneObject()->activeSelf());
    EXPECT_EQ(lineUp->m_PetHeadUI->m_PetId, 4);
}

TEST_F(LineUpTest, ASecondSetUpReplacesTheHeadsOfTheFirst) {
    // The first call fills both rows. The second has two heroes, so the front must drop to 2 and
    // the back to 0. No frame runs in between, so the old heads have to leave their rows at once
    // and not at the end of a frame.
    lineUp->SetUp(Seven(), nullptr, false, false);
    lineUp->SetUp({Hero(30, 5), Hero(31, 5)}, nullptr, false, true);
    EXPECT_EQ(lineUp->tf_front->childCount(), 2u);
    EXPECT_EQ(lineUp->tf_back->childCount(), 0u);
    // The last argument is true in the second call, and its heads come out hidden although their
    // heroes have weapon 5.
    EXPECT_TRUE(Hidden(lineUp->tf_front->GetChild(0)->Get<HeroHeadClickable>()));
}

TEST_F(LineUpTest, ATapOpensTheBriefSheetOfTheMaximumCopyOrNothing) {
    // Just key 20 gets a static row. Hero() sets no name, so "Max Mina" on the sheet can come from
    // this row alone.
    dbfixture::AddHero(20, 5, HeroFaction::DARK, "Max Mina");
    lineUp->SetUp(Seven(), nullptr, false, false);
    // The tap without a result goes first, as a sheet already open would make its check
    // meaningless.
    lineUp->tf_front->GetChild(1)->Get<HeroHeadClickable>()->OnHeroClick();  // key 22: no static row
    RunFrames(1);
    EXPECT_FALSE(Shows("Canvas/PopupHeroBriefInfo(Clone)"));
    lineUp->tf_front->GetChild(0)->Get<HeroHeadClickable>()->OnHeroClick();
    RunFrames(1);
    ASSERT_TRUE(Shows("Canvas/PopupHeroBriefInfo(Clone)"));
    EXPECT_EQ(TextOf("Canvas/PopupHeroBriefInfo(Clone)/Content/TextHeroName"), "Max Mina");
}

}  // namespace
