// New-feature guidance: the cleared level to feature map with its function switches, the stored check
// values, the feature table and the introduction whose Next starts the feature's tutorial.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "frame/FrameTestScene.h"
#include "frame/settings/SettingManager.h"
#include "frame/widgets/SpineObject.h"
#include "startup/NewFeatureManager.h"
#include "startup/PanelNewFeatureIntro.h"
#include "startup/TutorialManager.h"
#include "state/context/ConfigFunction.h"
#include "state/context/GameContext.h"

namespace {

using engine::Ref;

// Each test starts in the home scene with a known user and the stored tutorials loaded. The last
// step matters to the tests that look up m_DicTutData or start a tutorial by its id.
class NewFeatureTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        PanelNewFeatureIntro::RegisterTemplate();
        Load("Home2Scene");
        RunFrames(1);
        GameContext::GetIntance().m_UserId = 4711;
        TutorialManager::GetInstance().LoadTutorialData();
    }
    // Adds a row and leaves earlier ones with the same id in place, so calling it twice makes a
    // list with duplicates. The name "f" is only a filler.
    static void Switch(int id, int isOpen) {
        DbManager::GetInstance().m_ListConfigFunction.push_back(
            std::make_shared<ConfigFunction>(id, "f", isOpen));
    }
};

// A level must match exactly: 28 opens feature 1, while 27 and 29 open nothing. Levels 100 and 220
// also ask a switch, 2 and 5 respectively, and give their feature only if that row holds 0. A
// value of 1 or a missing row gives -1, and the other level's switch has no say.
TEST_F(NewFeatureTest, ClearedLevelsOpenTheirFeaturesWhereTheSwitchesAllow) {
    const struct {
        int level;
        // An empty value means that no row is added for the switch, which is a different case from
        // a row holding 0.
        std::optional<int> switch2, switch5;
        int feature;
    } cases[] = {
        {28, {}, {}, 1},   {33, {}, {}, 3},  {120, {}, {}, 11}, {250, {}, {}, 17}, {280, {}, {}, 16},
        {27, {}, {}, -1},  {29, {}, {}, -1}, {0, {}, {}, -1},   {100, 0, {}, 4},   {100, 1, {}, -1},
        {100, {}, {}, -1}, {100, {}, 0, -1}, {220, {}, 0, 10},  {220, 0, 1, -1},   {220, {}, {}, -1},
    };
    for (const auto& c : cases) {
        // The list is shared and Switch only appends, so a row left from the case before would
        // still be read.
        DbManager::GetInstance().m_ListConfigFunction.clear();
        if (c.switch2) Switch(2, *c.switch2);
        if (c.switch5) Switch(5, *c.switch5);
        EXPECT_EQ(NewFeatureManager::CheckIfNewFeatureOpenByCampaign(c.level), c.feature)
            << "level " << c.level;
        // The checked level is stored whatever the answer was, also for the cases that return -1.
        EXPECT_EQ(SettingManager::GetLastCampaignLevelIdCheckUnlockFeature(), c.level);
    }
}

// The list may hold several rows for one id. With 0 then 1 the last value is 1 and level 100 opens
// nothing; a further 0 at the end opens feature 4 again.
TEST_F(NewFeatureTest, TheLastRowOfASwitchDecides) {
    Switch(2, 0);
    Switch(2, 1);
    EXPECT_EQ(NewFeatureManager::CheckIfNewFeatureOpenByCampaign(100), -1);
    Switch(2, 0);
    EXPECT_EQ(NewFeatureManager::CheckIfNewFeatureOpenByCampaign(100), 4);
}

// The answer is -1 for each level tried here; what changes is the stored level. The first call
// logs 0/10 and stores 10, which is why the second logs 10/11.
TEST_F(NewFeatureTest, PlayerLevelsOnlyLogAndStore) {
    EXPECT_EQ(NewFeatureManager::CheckIfNewFeatureOpen(10), -1);
    EXPECT_TRUE(log.Contains("-------- Level last check/new: 0/10"));
    EXPECT_EQ(NewFeatureManager::CheckIfNewFeatureOpen(11), -1);
    EXPECT_TRUE(log.Contains("-------- Level last check/new: 10/11"));
    EXPECT_EQ(SettingManager::GetLastLevelCheckUnlockFeature(), 11);
    // Nothing stored yet at level 41 or above reads as the level before.
    SettingManager::SetLastLevelCheckUnlockFeature(0);
    // The stored 0 is replaced by 45 - 1 for the log, giving 44/45. At level 10 above, the same 0
    // was logged as it is.
    EXPECT_EQ(NewFeatureManager::CheckIfNewFeatureOpen(45), -1);
    EXPECT_TRUE(log.Contains("-------- Level last check/new: 44/45"));
}

TEST_F(NewFeatureTest, TheFeatureTableInItsOrder) {
    const auto& table = NewFeatureManager::GetInstance().m_LstFeatureData;
    std::vector<int> ids;
    for (const auto& f : table) ids.push_back(f.m_FeatureId);
    // The order is part of the expectation, and it is not sorted by id: 16 and 17 stand between 3
    // and 4, and 11 comes last. Ids 12 and 13 have no entry, so GetFeature answers null for them
    // and callers must allow for that.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 16, 17, 4, 5, 6, 7, 8, 9, 10, 14, 15, 11}));
    EXPECT_EQ(NewFeatureManager::GetInstance().GetFeature(12), nullptr);
    EXPECT_EQ(NewFeatureManager::GetInstance().GetFeature(13), nullptr);

    const NewFeatureData* breed = NewFeatureManager::GetInstance().GetFeature(17);
    ASSERT_NE(breed, nullptr);
    EXPECT_EQ(breed->m_TextFeature, "Zubo Breed has been unlocked!");
    EXPECT_EQ(breed->m_PathImg, "breed");
    EXPECT_EQ(breed->m_PathAtlas, "HomeBuilding");
    EXPECT_FLOAT_EQ(breed->m_ScaleBuilding, 0.7f);
    const NewFeatureData* sealed = NewFeatureManager::GetInstance().GetFeature(9);
    // A feature's picture is either a skeleton with an animation name or an image in an atlas.
    // This one has the skeleton, so its image path must be empty.
    EXPECT_EQ(sealed->m_PathSpineBuiding, "Spine/World/Island_casino");
    EXPECT_EQ(sealed->m_AniBuilding, "Idle");
    EXPECT_TRUE(sealed->m_PathImg.empty());
    const NewFeatureData* raid = NewFeatureManager::GetInstance().GetFeature(10);
    EXPECT_EQ(raid->m_PathAtlas, "Village");
}

TEST_F(NewFeatureTest, EveryFeatureWithATutorialStartsAStoredOne) {
    const struct {
        // Features 1 to 10 map to their id plus 19, so 4 gives 23, and 14 and 15 to their id plus
        // 17. 11, 16 and 17 have separate ids from 30000 up, which no sum yields. -1 means no
        // tutorial, also for the -1 that the level check returns when nothing opened.
        int feature, tutorial;
    } cases[] = {{1, 20},  {2, 21},     {3, 22},     {4, 23},  {5, 24},     {6, 25},
                 {7, 26},  {8, 27},     {9, 28},     {10, 29}, {11, 30001}, {14, 31},
                 {15, 32}, {16, 30000}, {17, 30002}, {12, -1}, {13, -1},    {-1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(NewFeatureManager::TutorialOfFeature(c.feature), c.tutorial) << "feature " << c.feature;
        if (c.tutorial > 0) {
            // A mapped id without stored steps would leave the introduction's Next button with
            // nothing to start, so each one must exist in the loaded data.
            EXPECT_TRUE(TutorialManager::GetInstance().m_DicTutData.contains(c.tutorial));
        }
    }
}

class PanelNewFeatureIntroTest : public NewFeatureTest {
protected:
    // Opens the introduction for a feature id and counts its close callback. An id without a table
    // entry passes null on to ShowUp, which still has to give a panel. The returned Ref turns
    // false once the panel is destroyed, and the tests use that to see that it is gone.
    Ref<PanelNewFeatureIntro> Open(int feature) {
        Ref<PanelNewFeatureIntro> panel(
            PanelNewFeatureIntro::ShowUp(NewFeatureManager::GetInstance().GetFeature(feature)));
        EXPECT_TRUE(panel);
        if (panel) panel->m_ButtonCloseCallback = [this] { ++closed; };
        RunFor(0.5f);
        return panel;
    }
    const std::string kContent = "Canvas/PanelNewFeatureIntro(Clone)/Content/";
    int closed = 0;
};

TEST_F(PanelNewFeatureIntroTest, NextStartsTheFeaturesTutorialAndCloses) {
    Switch(2, 0);
    // Follows the whole path: switch 2 at 0 and cleared level 100 give feature 4, whose tutorial
    // is 23.
    Ref<PanelNewFeatureIntro> panel = Open(NewFeatureManager::CheckIfNewFeatureOpenByCampaign(100));
    EXPECT_EQ(panel->m_NewFeatureId, 4);
    EXPECT_TRUE(IsActive(kContent + "ImageBuilding"));
    EXPECT_FALSE(IsActive(kContent + "SpineBuilding"));
    EXPECT_EQ(panel->m_ImageBuilding->transform()->localScale(), engine::Vec3(1, 1, 1));
    // No tutorial is current before the click, so the one found afterwards must come from Next.
    EXPECT_TRUE(TutorialManager::GetInstance().IsTutorialCompleted());

    EXPECT_TRUE(Click(kContent + "ButtonNext"));
    // The callback has already run when the click returns, but the panel itself is checked only
    // after another frame, when its Ref has become false.
    EXPECT_EQ(closed, 1);
    // Current, not started: the first step waits for the caller's scene to ask.
    auto steps = TutorialManager::GetInstance().getCurrentTutorial();
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->size(), TutorialManager::GetInstance().m_DicTutData.at(23).size());
    RunFrames(1);
    EXPECT_FALSE(panel);
}

TEST_F(PanelNewFeatureIntroTest, PicturesBySkeletonImageOrNone) {
    // The skeleton is asked for and scaled; without its data here it hides itself.
    Ref<PanelNewFeatureIntro> sealed = Open(9);
    EXPECT_TRUE(log.Contains("Spine/World/Island_casino"));
    EXPECT_EQ(sealed->m_SpineBuiding->m_GoMesh->transform()->localScale(), engine::Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(IsActive(kContent + "ImageBuilding"));
    // Panels opened in this test share the path in kContent. Destroying each before the next keeps
    // the path checks on the new one.
    engine::DestroyImmediate(sealed->sceneObject());

    // Feature 7 has neither kind of picture, so both places must be hidden and the panel still
    // opens.
    Ref<PanelNewFeatureIntro> pet = Open(7);
    EXPECT_FALSE(IsActive(kContent + "SpineBuilding"));
    EXPECT_FALSE(IsActive(kContent + "ImageBuilding"));
    engine::DestroyImmediate(pet->sceneObject());

    Ref<PanelNewFeatureIntro> tower = Open(3);
    // The table's scale goes to x and y only and z stays 1, while the skeleton above is scaled on
    // all three axes.
    EXPECT_EQ(tower->m_ImageBuilding->transform()->localScale(), engine::Vec3(0.7f, 0.7f, 1));
}

TEST_F(PanelNewFeatureIntroTest, WithoutDataNextOnlyCloses) {
    // Sets a tutorial action as a marker. Without feature data Next must call the callback and
    // close but start nothing, so action 119 must still be the current one after the click.
    TutorialManager::GetInstance().SetCurrentTutorialSuggest(119);
    Ref<PanelNewFeatureIntro> panel = Open(12);
    EXPECT_EQ(panel->m_NewFeatureId, -1);
    EXPECT_TRUE(Click(kContent + "ButtonNext"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TutorialManager::GetInstance().GetCurrentTutorialAction()->m_ActionID, 119);
    RunFrames(1);
    EXPECT_FALSE(panel);
}

}  // namespace
