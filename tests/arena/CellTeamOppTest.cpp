// The opposing team row: its caption from the label and index, and one head per present entry.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "arena/CellTeamOpp.h"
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

class CellTeamOppTest : public engine::testing::UiFixture {};

TEST_F(CellTeamOppTest, CaptionAndOneHeadPerPresentEntry) {
    dbfixture::UseKeyTexts();
    LineUp::RegisterTemplate();
    engine::SceneObject* row = engine::SceneObject::CreateUi("Row");
    row->SetActive(false);
    auto* cell = row->Add<CellTeamOpp>();
    cell->m_TextCaption = engine::SceneObject::CreateUi("Caption", row)->Add<engine::Text>();
    cell->m_TeamIndex = 2;
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject* head =
            engine::Instantiate(engine::Resources::LoadTemplate(LineUp::kHeadTemplatePath), row);
        cell->m_ListHeadUI.emplace_back(head->Get<HeroHeadUI>());
    }
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 4;
    cell->SetUp({hero, nullptr, hero});
    EXPECT_TRUE(row->activeSelf());
    EXPECT_EQ(cell->m_TextCaption->text(), "Team 3");
    const bool shown[] = {true, false, true, false, false, false};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cell->m_ListHeadUI[i]->sceneObject()->activeSelf(), shown[i]) << i;
}

}  // namespace
