// The older trial: its opening (311), the ladder of 312 with the chest's waiting reward, the chest
// button (313 or the popup without a reward), the reward popup's bar and chests, and 314.
#include <gtest/gtest.h>

#include "battle/record/ListBattleData.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "formation/PetHeadUI.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "modes/trial/BraveTrialStage.h"
#include "modes/trial/BraveTrialStageInfo.h"
#include "modes/trial/ChestBraveReward.h"
#include "modes/trial/PopupBravePlayer.h"
#include "modes/trial/PopupBraveReward.h"
#include "modes/trial/TrialSceneFixture.h"
#include "net/proto/BattleMessages.h"

namespace {

class BraveTrialSceneTest : public TrialSceneFixture {
protected:
    // Plays the server's two replies in the order the scene needs them: the opening first, because
    // being open is what makes the scene ask for the status, then the status itself. Returns null
    // if the scene did not load, which the tests must check. A chestAward other than 0 stands for
    // a reward waiting in the chest.
    BraveTrialScene* EnterOlder(int stage, int chestAward) {
        auto* scene = EnterScene<BraveTrialScene>(BraveTrialScene::kSceneName);
        if (!scene) return nullptr;
        Deliver(DataSender::BRAVE_CHECK_OPENING, trialtest::Bytes(trialtest::Longs({2, 100})));
        auto status = trialtest::Status(stage, 10, {trialtest::Hero(1, 1, 40), trialtest::Hero(2, 5, 100)});
        status.set_chestAward(chestAward);
        Deliver(DataSender::BRAVE_STATUS, trialtest::Bytes(status));
        return scene;
    }
    static std::vector<std::string> ChestAnimations() {
        // The list stays empty when no reward popup is open, so a missing popup fails the
        // comparison with four entries instead of crashing.
        std::vector<std::string> out;
        auto* popup = engine::SceneObject::FindFirst<PopupBraveReward>();
        if (popup)
            for (const auto& chest : popup->m_LstGoChest) out.push_back(chest->m_Animation);
        return out;
    }
};

TEST_F(BraveTrialSceneTest, TheBarFollowsTheStageIndex) {
    struct Case {
        int stage;
        float value;
    };
    // The bar rises evenly between chests, not over the whole ladder. Stages 0 to 3 share the
    // first 0.1, so stage 1 is a third of that; the next three share 0.2, so stage 4 gives 0.1 +
    // 0.0667. It stands at 0.5 at stage 9 and jumps to 1 at 10. Values outside the range stay at 0
    // or 1.
    const Case cases[] = {{-1, 0},   {0, 0},  {1, 0.1f / 3}, {3, 0.1f}, {4, 0.1f + 0.2f / 3},
                          {9, 0.5f}, {10, 1}, {14, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PopupBraveReward::ProgressOf(c.stage), c.value) << c.stage;
}

TEST_F(BraveTrialSceneTest, TheLadderShowsTheStagesUpToTheCurrentOneAndTheSortedHeroes) {
    // Index 3 shows slots 0 to 3, four in all, with the three before the current one defeated.
    BraveTrialScene* scene = EnterOlder(3, 0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Count(DataSender::BRAVE_STATUS), 1);
    int shown = 0, defeated = 0;
    for (const auto& slot : scene->m_LstGoStage)
        if (slot->sceneObject()->activeSelf()) {
            ++shown;
            defeated += slot->m_GoDeath->activeSelf();
        }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(defeated, 3);
    ASSERT_EQ(scene->m_LstBraveHeroModel.size(), 2u);
    // Hero 2 was sent second but has five stars against one, so it leads the list. Hero 1 follows
    // with 40 percent of 333, which is 133.2 and is cut to 133.
    EXPECT_EQ(scene->m_LstBraveHeroModel[0]->m_HeroId, 2);
    EXPECT_EQ(scene->m_LstBraveHeroModel[1]->mp_Hp, 133);
    EXPECT_EQ(scene->m_ChestState, BraveTrialScene::kChestIdle);
    // No badge is added to the older previews.
    EXPECT_EQ(scene->m_LstGoStage[0]->m_StageInfo->m_BonusModel.m_LstBonusConsumable.size(), 1u);
    // Slot 3 is the current stage. Its title counts from 1 and so reads 4, and the battle button
    // is there because it is still to be fought.
    scene->m_LstGoStage[3]->OnClick();
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupBravePlayer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TextTitle->text(), "Ải 4");
    EXPECT_TRUE(popup->m_GoButtonBattle->activeSelf());
    EXPECT_TRUE(popup->m_GoPetHead->sceneObject()->activeSelf());
}

TEST_F(BraveTrialSceneTest, WithoutARewardTheChestShowsTheOpenedChests) {
    BraveTrialScene* scene = EnterOlder(7, 0);
    ASSERT_NE(scene, nullptr);
    // With no reward waiting there is nothing to ask the server, so the click opens the popup at
    // once. At stage 7 two of the four chests are already open.
    scene->ButtonChestClick();
    RunFrames(1);
    EXPECT_EQ(Count(DataSender::BRAVE_OPEN_CHEST), 0);
    EXPECT_EQ(ChestAnimations(), (std::vector<std::string>{"Opening", "Opening", "Closed", "Closed"}));
    auto* popup = engine::SceneObject::FindFirst<PopupBraveReward>();
    EXPECT_FLOAT_EQ(popup->m_SliderProgress->value(), PopupBraveReward::ProgressOf(7));
}

TEST_F(BraveTrialSceneTest, AWaitingRewardIsAskedAndTheChestsOpen) {
    struct Case {
        std::vector<int64_t> reply;
        std::vector<std::string> animations;
        bool reveal;
    };
    // The first two values are the first and last chest to open, counted from 0, and whatever
    // follows is the reward. In the first row chests 1 and 2 open and chest 0 is open already,
    // which leaves only the last one closed.
    const Case cases[] = {
        {{1, 2, 3, 1, 12, 5, 2}, {"Opening", "Opening", "Opening", "Closed"}, true},
        // Two values: the chests open, nothing is revealed.
        {{0, 1}, {"Opening", "Opening", "Closed", "Closed"}, false},
        // A last chest below the first changes no chest.
        {{2, 1}, {"", "", "", ""}, false},
    };
    for (const Case& c : cases) {
        BraveTrialScene* scene = EnterOlder(6, 1);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->m_ChestState, BraveTrialScene::kChestZoom);
        // Compared with the count after the click, so that requests made by earlier rows do not
        // matter.
        const int asked = Count(DataSender::BRAVE_OPEN_CHEST);
        scene->ButtonChestClick();
        RunFrames(1);
        EXPECT_EQ(Count(DataSender::BRAVE_OPEN_CHEST), asked + 1);
        Deliver(DataSender::BRAVE_OPEN_CHEST, trialtest::Bytes(trialtest::Longs(c.reply)));
        // The reply ends the waiting state in each row, even when its range opens no chest;
        // otherwise the button would ask for the same reward again.
        EXPECT_FALSE(scene->m_HasReward);
        EXPECT_EQ(scene->m_ChestState, BraveTrialScene::kChestIdle);
        // The chests are read soon after the reply, and the reward popup is looked for two seconds
        // later, because the reveal is allowed to follow the opening animation.
        RunFor(0.3f);
        EXPECT_EQ(ChestAnimations(), c.animations) << c.reply.size();
        RunFor(2.f);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowBonusEffect>() != nullptr, c.reveal)
            << c.reply.size();
    }
}

TEST_F(BraveTrialSceneTest, TheFightReturnsToTheOlderScene) {
    BraveTrialScene* scene = EnterOlder(2, 0);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(BraveTrialScene::Instance.get(), scene);
    pbdson::PbListBattleResult record;
    record.set_battleMode(2);
    record.set_teamWin(1);
    record.aBattle().emplace_back();
    // No opponent popup or line-up is needed first: the entered scene handles a fight result
    // whenever it arrives. Loading the battle removes the scene, so its static handle must be
    // empty two frames later.
    Deliver(DataSender::BRAVE_ATTACK, trialtest::Bytes(record));
    RunFrames(2);
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, BraveTrialScene::kSceneName);
    EXPECT_FALSE(BraveTrialScene::Instance);
}

}  // namespace
