// The second battle test team editor: heroes filled from models with their genes copied into new
// records, a full board, restoring saved records (with and without their model), the selection, the
// removal of everything, and the picture and record popups of a record made from text (key 0).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ToolsFixture.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/Toast.h"
#include "state/models/PointModel.h"
#include "tools/BattleHeroTest.h"
#include "tools/ButtonSaveTeam.h"
#include "tools/PanelFormationTest.h"
#include "tools/PopupFormationTestV2.h"
#include "tools/PopupHeroAvatar.h"
#include "tools/PopupHeroInforTest.h"
#include "tools/PopupHeroStat.h"

namespace {

// Makes a new editor for each test and adds no heroes to the database, because this editor takes
// its heroes as models. Tests fill or restore records and then check that the record, its model
// and its head on the board carry the same id and slot, and that mHeroTest points at the selected
// record.
class PopupFormationTestV2Test : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        editor = engine::Instantiate(engine::Resources::LoadTemplate(PopupFormationTestV2::kTemplatePath), canvas)
                     ->Get<PopupFormationTestV2>();
        RunFrames(2);
        ASSERT_NE(editor->m_PanelFormation.get(), nullptr);
    }
    // The eight genes get eight different numbers, gene + 1 to gene + 8, so a value copied into
    // the wrong field shows up. The key is not set, which is what marks the hero as made from
    // text.
    static std::shared_ptr<HeroModel> Model(HeroFaction faction, int gene, const char* name = "Text hero") {
        auto model = std::make_shared<HeroModel>();
        model->m_Faction = faction;
        model->bodyColor = gene + 1;
        model->shirtID = gene + 2;
        model->genEar = gene + 3;
        model->genHat = gene + 4;
        model->genMouth = gene + 5;
        model->genTail = gene + 6;
        model->genEye = gene + 7;
        model->genWeapon = gene + 8;
        model->m_HeroName = name;
        return model;
    }

    PopupFormationTestV2* editor = nullptr;
};

// Unlike the first editor, this one keeps the given model itself in the record and writes the head
// id into it. With a base of 10 the genes must arrive as 11 to 18 in the order listed below.
TEST_F(PopupFormationTestV2Test, AFilledModelBecomesASelectedRecordWithItsGenes) {
    auto model = Model(HeroFaction::FOREST, 10);
    ASSERT_TRUE(editor->OnHeroHeadFillToFormation(model));
    ASSERT_EQ(editor->lstHeroBattle.size(), 1u);
    const BattleHeroTest& r = *editor->lstHeroBattle[0];
    EXPECT_EQ(editor->mHeroTest, editor->lstHeroBattle[0]);
    EXPECT_EQ(r.m_HeroModel, model);
    EXPECT_EQ(r.m_HeroKey, 0);
    EXPECT_EQ(r.pos, 0);
    EXPECT_EQ(r.heroId, 1);
    EXPECT_EQ(model->m_HeroId, 1);
    EXPECT_EQ(r.faction, static_cast<int32_t>(HeroFaction::FOREST));
    EXPECT_EQ((std::vector<int32_t>{r.bodyColor, r.shirtID, r.genEar, r.genHat, r.genMouth, r.genTail, r.genEye,
                                    r.genWeapon}),
              (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 17, 18}));
}

// Refusal is reported twice, by the false result for the caller and by a toast for the user. The
// record list must stay at six.
TEST_F(PopupFormationTestV2Test, ASeventhHeroIsRefusedWithTheFullToast) {
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(editor->OnHeroHeadFillToFormation(Model(HeroFaction::DARK, i)));
    const int toasts = Toast::ShownCount();
    EXPECT_FALSE(editor->OnHeroHeadFillToFormation(Model(HeroFaction::DARK, 9)));
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(Toast::LastText(), "Formation Full!!!");
    EXPECT_EQ(editor->lstHeroBattle.size(), 6u);
    std::vector<int32_t> slots;
    for (const auto& r : editor->lstHeroBattle) slots.push_back(r->pos);
    // Each hero took the lowest free slot, so the slots follow the order in which the heroes were
    // added.
    EXPECT_EQ(slots, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

// A record that brings a model keeps it and only has the head id written into it. One without gets
// a model built from its own faction and genes, since the head needs a model to draw.
TEST_F(PopupFormationTestV2Test, RestoredRecordsTakeTheirSlotAndAModelFromTheirGenesWhenTheyHaveNone) {
    auto withModel = std::make_shared<BattleHeroTest>();
    withModel->m_HeroModel = Model(HeroFaction::LIGHT, 0);
    auto bare = std::make_shared<BattleHeroTest>();
    // The record stores the faction as a plain number and the model as the enum, so the value is
    // cast here and compared as an enum below.
    bare->faction = static_cast<int32_t>(HeroFaction::ABYSS);
    bare->genWeapon = 44;
    // Neither record had its slot set, so 3 and 5 come from the argument. The ids still follow the
    // order of the calls, 1 and then 2.
    editor->addHeroToFormation(3, withModel);
    editor->addHeroToFormation(5, bare);
    EXPECT_EQ(withModel->pos, 3);
    EXPECT_EQ(withModel->heroId, 1);
    EXPECT_EQ(withModel->m_HeroModel->m_HeroId, 1);
    EXPECT_EQ(bare->pos, 5);
    EXPECT_EQ(bare->heroId, 2);
    ASSERT_NE(bare->m_HeroModel, nullptr);
    EXPECT_EQ(bare->m_HeroModel->genWeapon, 44);
    EXPECT_EQ(bare->m_HeroModel->m_Faction, HeroFaction::ABYSS);
    EXPECT_NE(editor->m_PanelFormation->GetHeroHeadAtSlot(5), nullptr);
    // Slots 3 and 5 are taken, so the lowest free one is still 0.
    EXPECT_EQ(editor->m_PanelFormation->GetFreeSlot(), 0);
}

TEST_F(PopupFormationTestV2Test, AHeadClickSelectsItsRecordAndRemovingEmptiesTheSide) {
    editor->OnHeroHeadFillToFormation(Model(HeroFaction::DARK, 0));
    editor->OnHeroHeadFillToFormation(Model(HeroFaction::DARK, 1));
    // Adding the second hero selected it, so this click on head 1 has to move the selection back
    // to the first record. As in the first editor, the call selects and removes nothing.
    editor->HeroRemoveFromFormation(1);
    EXPECT_EQ(editor->mHeroTest, editor->lstHeroBattle[0]);
    editor->HeroRemoveFromFormation(77);  // no such head: the selection stays
    EXPECT_EQ(editor->mHeroTest, editor->lstHeroBattle[0]);
    EXPECT_TRUE(editor->m_ButtonSaveTeam->m_GoTick->activeSelf());
    // Clears the whole side, not just the selected record. The selection must be cleared with it,
    // or mHeroTest would go on pointing at a record that is no longer in the team.
    editor->OnClickRemoveHero();
    RunFrames(1);
    EXPECT_TRUE(editor->lstHeroBattle.empty());
    EXPECT_TRUE(editor->m_ButtonSaveTeam->m_GoNull->activeSelf());
    EXPECT_FALSE(editor->m_ButtonSaveTeam->m_GoTick->activeSelf());
    EXPECT_EQ(editor->m_PanelFormation->CountHeroInFormation(), 0);
    EXPECT_EQ(editor->mHeroTest, nullptr);
    // Head ids keep growing after a removal.
    editor->OnHeroHeadFillToFormation(Model(HeroFaction::DARK, 2));
    // Ids 1 and 2 were used before the removal and are not handed out again, so the new head gets
    // 3.
    EXPECT_EQ(editor->lstHeroBattle[0]->heroId, 3);
}

TEST_F(PopupFormationTestV2Test, UpdateTeamGivesEachRecordItsHeadsSlot) {
    editor->OnHeroHeadFillToFormation(Model(HeroFaction::DARK, 0));
    editor->OnHeroHeadFillToFormation(Model(HeroFaction::DARK, 1));
    PanelFormationTest* board = editor->m_PanelFormation.get();
    // Slot 4 is empty, so this moves the head instead of swapping two, and the record in slot 0
    // must stay as it is.
    board->OnHeroDropClick(board->GetHeroHeadAtSlot(1), board->GetSlotPosition(4));
    editor->UpdateTeam();
    EXPECT_EQ(editor->lstHeroBattle[0]->pos, 0);
    EXPECT_EQ(editor->lstHeroBattle[1]->pos, 4);
}

// A record with key 0 has no static hero to look up, so both popups have to take the name "Typed"
// from the record's own model.
TEST_F(PopupFormationTestV2Test, ARecordMadeFromTextShowsItsOwnModelInThePictureAndRecordPopups) {
    editor->OnHeroHeadFillToFormation(Model(HeroFaction::SHADOW, 0, "Typed"));
    editor->OnClickShowAvatar();
    // The picture popup belongs to the editor and is switched on and off, while the record popup
    // is made anew at each opening and has to be searched for in the scene.
    PopupHeroAvatar* avatar = editor->popupHeroAvatar.get();
    ASSERT_NE(avatar, nullptr);
    EXPECT_TRUE(avatar->sceneObject()->activeSelf());
    EXPECT_EQ(avatar->labelName->text(), "ID: 0 Typed - Pos 0");
    avatar->OnClose();
    EXPECT_FALSE(avatar->sceneObject()->activeSelf());

    // Changed directly in the record before the popup opens, so the popup must read the current
    // values: star 4 in its level input and speed 130.
    editor->mHeroTest->star = 4;
    editor->mHeroTest->point[PointModel::SPEED] = 130;
    editor->OnClickShowHeroInfor();
    RunFrames(1);
    auto infos = engine::SceneObject::FindAll<PopupHeroInforTest>();
    ASSERT_EQ(infos.size(), 1u);
    PopupHeroInforTest* info = infos[0];
    EXPECT_EQ(info->m_HeroName->text(), "ID: 0 - Typed - Pos 0");
    EXPECT_EQ(info->level->text(), "4");
    engine::InputField* speed = PopupHeroStat::StatInput(info->m_GoContent.get(), PointModel::SPEED);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->text(), "130");
    // The level input is the record's star; the statistics follow the same rules as the first editor's.
    info->level->SetText("6");
    speed->SetText("145");
    // A negative BLOCK is raised to 0 in the record, while the speed of 145 typed in the same pass
    // is kept.
    PopupHeroStat::StatInput(info->m_GoContent.get(), PointModel::BLOCK)->SetText("-3");
    info->ChangeValue();
    EXPECT_EQ(editor->mHeroTest->star, 6);
    // The typed 6 went to the star, so the record's own level keeps its 1.
    EXPECT_EQ(editor->mHeroTest->level, 1);
    EXPECT_EQ(editor->mHeroTest->point[PointModel::SPEED], 145);
    EXPECT_EQ(editor->mHeroTest->point[PointModel::BLOCK], 0);
    // Each opening makes a new popup.
    info->ButtonCloseClick();
    editor->OnClickShowHeroInfor();
    RunFrames(1);
    // One popup and not two: closing took the first one out of the scene before the second was
    // made.
    EXPECT_EQ(engine::SceneObject::FindAll<PopupHeroInforTest>().size(), 1u);
}

// With mHeroTest null there is nothing to show. The picture popup exists but stays inactive, and
// the record popup is not even created.
TEST_F(PopupFormationTestV2Test, WithoutASelectionThePopupsStayClosed) {
    editor->OnClickShowAvatar();
    editor->OnClickShowHeroInfor();
    RunFrames(1);
    EXPECT_FALSE(editor->popupHeroAvatar->sceneObject()->activeSelf());
    EXPECT_TRUE(engine::SceneObject::FindAll<PopupHeroInforTest>().empty());
}

}  // namespace
