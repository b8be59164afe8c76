// The story sequence: its end or a skip completes the current step and hands on the next.
#include <gtest/gtest.h>

#include <memory>

#include "engine/SceneObject.h"
#include "frame/FrameTestScene.h"
#include "frame/UtilsScene.h"
#include "startup/TutorialManager.h"
#include "startup/TutorialStory.h"

namespace {

class TutorialStoryTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        TutorialStory::RegisterTemplate();
        Load("Home2Scene");
        TutorialManager::GetInstance().SetCurrentTutorialSuggest({TutorialAction::ACT_STORY, 104});
        story =
            Utils::LoadPrefabAndInstantiate(TutorialStory::kTemplatePath, engine::SceneObject::Find("Canvas"))
                ->Get<TutorialStory>();
        RunFrames(2);
    }
    TutorialStory* story = nullptr;
};

TEST_F(TutorialStoryTest, ASkipCompletesTheStoryStep) {
    EXPECT_TRUE(Click("Canvas/TutorialStory(Clone)/ButtonSkip"));
    EXPECT_EQ(TutorialManager::GetInstance().GetCurrentTutorialAction()->m_ActionID, 104);
}

TEST_F(TutorialStoryTest, TheStoryEndCompletesTheStoryStepOnce) {
    story->endStory();
    EXPECT_EQ(TutorialManager::GetInstance().GetCurrentTutorialAction()->m_ActionID, 104);
    EXPECT_EQ(TutorialManager::GetInstance().getCurrentTutorial()->size(), 1u);
}

}  // namespace
