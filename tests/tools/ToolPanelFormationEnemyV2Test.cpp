// The tool enemy panel: figures only for enemies with a weapon gene, all six slot frames, and the
// detail popup moving its highlight when another enemy is tapped.
#include <gtest/gtest.h>

#include <memory>

#include "ToolsFixture.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/PopupSkillDetailEnemy.h"
#include "tools/ToolPanelFormationEnemyV2.h"

namespace {

// SetUp leaves a panel that has already shown three entries and run a frame, so the tests start
// from placed figures. The helpers take a slot index from 0 to 5, not a hero id.
class ToolPanelFormationEnemyV2Test : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        dbfixture::AddHero(11, 5, HeroFaction::DARK, "H")->genWeapon = 1;
        panel = engine::Instantiate(engine::Resources::LoadTemplate(ToolPanelFormationEnemyV2::kTemplatePath),
                                    canvas)
                    ->Get<ToolPanelFormationEnemyV2>();
        auto placeholder = HeroModel::GenNullHeroModel();
        // The placeholder keeps index 1 occupied in the list without earning a figure, and slots 3
        // to 5 have no entry at all. Figures are thus expected on slots 0 and 2, while all six
        // frames show.
        panel->lstHeroModel = {ToolHero(1), placeholder, ToolHero(3)};
        panel->ShowEnemy();
        RunFrames(1);
    }
    bool FrameShown(int i) const { return panel->tf_GroupSlotEnemy->GetChild(i)->activeSelf(); }
    // The figure list may be shorter than six or hold null entries; both count as no figure, which
    // lets the test loop over all six slots.
    bool FigureShown(int i) const {
        return i < static_cast<int>(panel->m_CanvasHeroPrefabs.size()) && panel->m_CanvasHeroPrefabs[i] &&
               panel->m_CanvasHeroPrefabs[i]->sceneObject()->activeSelf();
    }
    bool Highlight(int i) const { return panel->m_ListSlotEmpty[i]->activeSelf(); }

    ToolPanelFormationEnemyV2* panel = nullptr;
};

TEST_F(ToolPanelFormationEnemyV2Test, OnlyEnemiesWithAWeaponGeneStandOnTheirSlots) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(FrameShown(i));
        EXPECT_EQ(FigureShown(i), i == 0 || i == 2);
    }
    // The click id is the index in the list: 2 for the hero whose own id is 3.
    EXPECT_EQ(panel->lstHeroModel[2]->m_IDClickHeroToShowSkillDetail, 2);
    panel->Hide();
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(FrameShown(i));
}

TEST_F(ToolPanelFormationEnemyV2Test, TappingAnotherEnemyMovesTheHighlightAndReplacesThePopup) {
    panel->m_CanvasHeroPrefabs[0]->OnItemClick();
    RunFrames(1);
    PopupSkillDetailEnemy* first = panel->Popup();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Highlight(0));
    panel->m_CanvasHeroPrefabs[2]->OnItemClick();
    // The popup count is read after a frame has run, when one popup must be left and it must
    // belong to the enemy tapped last.
    RunFrames(1);
    EXPECT_FALSE(Highlight(0));
    EXPECT_TRUE(Highlight(2));
    EXPECT_EQ(panel->IdClickOld(), 2);
    EXPECT_EQ(CountOf<PopupSkillDetailEnemy>(), 1);
    EXPECT_NE(panel->Popup(), nullptr);
    EXPECT_EQ(panel->Popup()->m_HeroModel, panel->lstHeroModel[2]);
}

}  // namespace
