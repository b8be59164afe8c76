// The opposing team row: the caption from the translated word and the index, one head per present
// entry, and the hidden line-up with every head in the hidden-hero look.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "arena/CellTeamOpp.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/testing/UiTesting.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroesLineup.h"
#include "state/DbFixture.h"
#include "state/cells/ItemCellTemplates.h"

namespace {

// Assembles an opposing team row by hand and checks what it displays after SetUp and HideLineUp.
// MakeRow wires a caption and six instantiated heads into a CellTeamOpp, and the tests then feed
// it hero entries. The results are read back from the caption text and from the active flags of
// the row, its heads and their parts.
class CellTeamOppTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        engine::testing::UiFixture::SetUp();
        // The word comes back as its key in braces, so the captions below expect {LBL_LINEUP} and
        // need no real translation.
        dbfixture::UseKeyTexts({"LBL_LINEUP"});
        LineUp::RegisterTemplate();
    }
    // A hidden row, as the line-up editor holds them until it fills one.
    CellTeamOpp* MakeRow(int index) {
        engine::SceneObject* row = engine::SceneObject::CreateUi("Row");
        auto* cell = row->Add<CellTeamOpp>();
        cell->m_lableteam = engine::SceneObject::CreateUi("Caption", row)->Add<engine::Text>();
        cell->indexteam = index;
        for (int i = 0; i < 6; ++i) {
            engine::SceneObject* head =
                engine::Instantiate(engine::Resources::LoadTemplate(LineUp::kHeadTemplatePath), row);
            cell->m_lsthead.emplace_back(head->Get<HeroHeadUI>());
        }
        // Starts the row inactive, so a later activeSelf check on it proves that SetUp or
        // HideLineUp switched it on.
        row->SetActive(false);
        return cell;
    }
};

TEST_F(CellTeamOppTest, CaptionAndOneHeadPerPresentEntry) {
    CellTeamOpp* cell = MakeRow(2);
    EXPECT_EQ(cell->srtTeamindex, "{LBL_LINEUP}");
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 4;
    // Three entries meet six heads: the null at position 1 and the absent positions 3 to 5 must
    // both leave their head inactive. The caption counts from one, so index 2 reads as 3.
    cell->SetUp({hero, nullptr, hero});
    EXPECT_TRUE(cell->sceneObject()->activeSelf());
    EXPECT_EQ(cell->m_lableteam->text(), "{LBL_LINEUP} 3");
    const bool shown[] = {true, false, true, false, false, false};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cell->m_lsthead[i]->sceneObject()->activeSelf(), shown[i]) << i;
}

TEST_F(CellTeamOppTest, HiddenLineUpShowsEveryHeadHidden) {
    CellTeamOpp* cell = MakeRow(0);
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 4;
    cell->SetUp({hero});
    // Proves the faction image was on before HideLineUp; otherwise the check that it is off could
    // pass on a head that never showed it.
    ASSERT_TRUE(cell->m_lsthead[0]->m_ImageFaction->sceneObject()->activeSelf());
    cell->HideLineUp();
    EXPECT_TRUE(cell->sceneObject()->activeSelf());
    EXPECT_EQ(cell->m_lableteam->text(), "{LBL_LINEUP} 1");
    for (const auto& head : cell->m_lsthead) {
        EXPECT_TRUE(head->sceneObject()->activeSelf());
        // The hidden-hero look: no faction, class or level.
        for (engine::SceneObject* part : {head->m_ImageFaction->sceneObject(), head->m_ImageClass->sceneObject(),
                                          head->m_TextLevel->sceneObject()})
            EXPECT_FALSE(part->activeSelf());
    }
}

}  // namespace
