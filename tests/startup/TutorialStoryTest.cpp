// The story sequence: its end or a skip completes the current step and hands on the next; so does
// the end of its story video, 3 seconds after the story text shows.
#include <gtest/gtest.h>

#include <memory>

#include "battle/video/TutorialVideo.h"
#include "engine/AudioSource.h"
#include "engine/RawImage.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/VideoClip.h"
#include "engine/VideoPlayer.h"
#include "engine/testing/VideoLog.h"
#include "frame/FrameTestScene.h"
#include "frame/sound/SoundManager.h"
#include "frame/utils/UtilsScene.h"
#include "startup/TutorialManager.h"
#include "startup/TutorialStory.h"
#include "state/context/GameContext.h"

namespace {

constexpr float kClipSeconds = 2;

class TutorialStoryTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        TutorialStory::RegisterTemplate();
        Load("Home2Scene");
        TutorialManager::GetInstance().SetCurrentTutorialSuggest({TutorialAction::ACT_STORY, 104});
        // A sound player with music on, so the story music shows in its music kind.
        GameContext::GetIntance().m_MusicOn = true;
        auto* soundObject = engine::SceneObject::Create("SoundManager");
        auto* source = soundObject->Add<engine::AudioSource>();
        soundObject->Add<SoundManager>()->mAudioSource = source;
    }

    void Open(bool withClip = true) {
        if (withClip)
            engine::Resources::Register(TutorialStory::kStoryVideoPath,
                                        std::make_shared<engine::VideoClip>("story", kClipSeconds));
        story =
            Utils::LoadPrefabAndInstantiate(TutorialStory::kTemplatePath, engine::SceneObject::Find("Canvas"))
                ->Get<TutorialStory>();
        video = story->sceneObject()->FindChild("Video")->Get<TutorialVideo>();
        RunFrames(2);
    }

    // The id of the step now first (-1: none).
    static int CurrentStep() {
        auto step = TutorialManager::GetInstance().GetCurrentTutorialAction();
        return step ? step->m_ActionID : -1;
    }
    bool TextShown() const { return video->txtStory && video->txtStory->activeSelf(); }

    TutorialStory* story = nullptr;
    TutorialVideo* video = nullptr;
    engine::testing::VideoLog videos;
};

TEST_F(TutorialStoryTest, ASkipCompletesTheStoryStep) {
    Open();
    EXPECT_TRUE(Click("Canvas/TutorialStory(Clone)/ButtonSkip"));
    EXPECT_EQ(CurrentStep(), 104);
}

TEST_F(TutorialStoryTest, TheStoryEndCompletesTheStoryStepOnce) {
    Open();
    story->endStory();
    story->endStory();
    EXPECT_EQ(CurrentStep(), 104);
    EXPECT_EQ(TutorialManager::GetInstance().getCurrentTutorial()->size(), 1u);
}

TEST_F(TutorialStoryTest, TheStoryVideoShowsTheStoryText3SecondsBeforeTheTutorialMovesOn) {
    Open();
    ASSERT_TRUE(video->image && video->txtStory && video->tutorialStory);
    EXPECT_EQ(video->tutorialStory.get(), story);
    ASSERT_TRUE(RunUntil([&] { return video->videoPlayer && video->videoPlayer->isPlaying(); }, 10));
    EXPECT_FLOAT_EQ(video->image->color().a, 1);
    EXPECT_FALSE(TextShown());
    EXPECT_EQ(SoundManager::GetInstance().m_BackgroundType, BackgroundMusicType::MusicStory);

    ASSERT_TRUE(RunUntil([&] { return TextShown(); }, 1000));
    EXPECT_EQ(videos.Count(engine::VideoEventKind::End, "story"), 1u);
    EXPECT_FLOAT_EQ(video->image->color().a, 0);
    const float shownAt = engine::Time::time();
    RunUntil([&] { return CurrentStep() != TutorialAction::ACT_STORY; }, 1000);
    EXPECT_NEAR(engine::Time::time() - shownAt, TutorialVideo::STORY_TEXT_SECONDS, 2.f / 60);
    EXPECT_EQ(CurrentStep(), 104);
    EXPECT_NE(SoundManager::GetInstance().m_BackgroundType, BackgroundMusicType::MusicStory);
    RunFor(5);
    EXPECT_EQ(CurrentStep(), 104);
}

// A skip while the video runs completes the story step; the video's end later completes nothing more.
TEST_F(TutorialStoryTest, ASkipDuringTheVideoCompletesOneStepOnly) {
    Open();
    RunFor(0.5f);
    EXPECT_TRUE(Click("Canvas/TutorialStory(Clone)/ButtonSkip"));
    EXPECT_EQ(CurrentStep(), 104);
    RunFor(kClipSeconds + TutorialVideo::STORY_TEXT_SECONDS + 1);
    EXPECT_TRUE(TextShown());
    EXPECT_EQ(CurrentStep(), 104);
    EXPECT_EQ(TutorialManager::GetInstance().getCurrentTutorial()->size(), 1u);
}

// Without its clip the video is given up after the time-out, and the story still ends.
TEST_F(TutorialStoryTest, AMissingStoryClipStillEndsTheStory) {
    Open(false);
    RunFor(BaseVideo::PREPARE_TIMEOUT - 0.5f);
    EXPECT_FALSE(TextShown());
    EXPECT_EQ(CurrentStep(), TutorialAction::ACT_STORY);
    RunFor(1 + TutorialVideo::STORY_TEXT_SECONDS + 0.2f);
    EXPECT_TRUE(TextShown());
    EXPECT_EQ(CurrentStep(), 104);
}

}  // namespace
