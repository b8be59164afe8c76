#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/skills/PlayVideo.h"
#include "battle/video/BaseVideo.h"
#include "battle/video/CanvasVideo.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/RawImage.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/VideoClip.h"
#include "engine/VideoPlayer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/VideoLog.h"

using engine::SceneObject;

namespace {

class BaseVideoTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::Register("_Pack/HeroSkillVideo/skill_1",
                                    std::make_shared<engine::VideoClip>("skill_1", 2.f));
    }

    HeroVideo* MakeHeroVideo() {
        SceneObject* go = SceneObject::CreateUi("PlayVideo");
        auto* surface = go->Add<engine::RawImage>();
        surface->SetColor({1, 1, 1, 0});
        auto* video = go->Add<HeroVideo>();
        video->image = surface;
        video->m_PoolThis = [this](SceneObject*) { ++pooled; };
        return video;
    }

    int pooled = 0;
    engine::testing::VideoLog videos;
};

TEST_F(BaseVideoTest, ASkillVideoPlaysAtTheGameSpeedOfItsStartThenGoesBackToThePool) {
    for (float scale : {1.f, 2.f, 3.f}) {
        pooled = 0;
        log.Clear();
        engine::Time::SetTimeScale(scale);
        HeroVideo* video = MakeHeroVideo();
        video->LoadVideoSkill(PlayVideo(0.2f, "skill_1"));
        EXPECT_TRUE(engine::Application::runInBackground());
        ASSERT_TRUE(RunUntil([&] { return video->videoPlayer && video->videoPlayer->isPlaying(); }, 10));
        EXPECT_FLOAT_EQ(video->image->color().a, 1) << scale;
        EXPECT_FLOAT_EQ(video->videoPlayer->playbackSpeed(), scale);
        engine::Time::SetTimeScale(1);  // a later change of speed leaves the clip alone
        float start = engine::Time::unscaledTime();
        ASSERT_TRUE(RunUntil([&] { return pooled > 0; }, 1000));
        EXPECT_NEAR(engine::Time::unscaledTime() - start, 2 / scale, 3.f / 64) << scale;
        EXPECT_EQ(pooled, 1);
        EXPECT_FLOAT_EQ(video->image->color().a, 0) << scale;
        EXPECT_FALSE(video->videoPlayer->isPlaying());
        EXPECT_TRUE(log.Contains("Done Preparing Video"));
        EXPECT_TRUE(log.Contains("Playing Video"));
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Video Time: 1"));
        EXPECT_TRUE(log.Contains("Done Playing Video"));
        EXPECT_EQ(videos.Count(engine::VideoEventKind::Play, "skill_1"), 1u);
        engine::Destroy(video->sceneObject());
        videos.Clear();
    }
}

// A clip that never prepares (broken or missing) is given up after the time-out, and the video
// still goes back to the pool so the battle goes on.
TEST_F(BaseVideoTest, AClipThatNeverPreparesTimesOutAndTheFlowGoesOn) {
    engine::testing::MarkClipBroken("skill_1");
    for (const char* name : {"skill_1", "no_such_clip"}) {
        pooled = 0;
        HeroVideo* video = MakeHeroVideo();
        video->LoadVideoSkill(PlayVideo(0, name));
        RunFor(BaseVideo::PREPARE_TIMEOUT - 0.5f);
        EXPECT_EQ(pooled, 0) << name;
        RunFor(1);
        EXPECT_EQ(pooled, 1) << name;
        EXPECT_FLOAT_EQ(video->image->color().a, 0) << name;
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Video not prepared in time")) << name;
        EXPECT_FALSE(log.Contains("Playing Video")) << name;
        log.Clear();
    }
}

TEST_F(BaseVideoTest, WithoutAPoolTheSkillVideoIsDestroyedAtTheEnd) {
    HeroVideo* video = MakeHeroVideo();
    video->m_PoolThis = nullptr;
    engine::Ref<SceneObject> go = video->sceneObject();
    video->LoadVideoSkill(PlayVideo(0, "skill_1"));
    ASSERT_TRUE(RunUntil([&] { return !go; }, 1000));
}

TEST_F(BaseVideoTest, ASummonVideoPlaysOnEachEnableAndSwitchesItselfOff) {
    engine::Resources::Register("Videos/Summon", std::make_shared<engine::VideoClip>("summon", 0.5f));
    SceneObject* go = SceneObject::CreateUi("SummonVideo");
    go->SetActive(false);
    auto* video = go->Add<SummonVideo>();
    video->image = go->Add<engine::RawImage>();
    video->videoToPlay = engine::Resources::TryLoad<engine::VideoClip>("Videos/Summon");
    for (int round = 1; round <= 2; ++round) {
        go->SetActive(true);
        ASSERT_TRUE(RunUntil([&] { return !go->activeSelf(); }, 1000)) << round;
        EXPECT_EQ(videos.Count(engine::VideoEventKind::End, "summon"), static_cast<size_t>(round));
    }
}

TEST_F(BaseVideoTest, TheVideoCanvasStartsAPooledSkillVideoOrNothing) {
    SceneObject* canvasObject = SceneObject::CreateUi("CanvasVideo");
    auto* canvas = canvasObject->Add<CanvasVideo>();
    EXPECT_EQ(CanvasVideo::m_CanvasVideo, canvas);
    HeroVideo* video = MakeHeroVideo();
    std::string asked;
    canvas->m_PoolBattleCanvas = [&](const PlayVideo& record) -> SceneObject* {
        asked = record.GetKeyToStoreInPool();
        return record.m_pathSkillVideo == "skill_1" ? video->sceneObject() : nullptr;
    };
    canvas->AddPlayVideo(PlayVideo(0, "skill_2"));
    EXPECT_EQ(asked, "skill_2");
    canvas->AddPlayVideo(PlayVideo(0, "skill_1"));
    ASSERT_TRUE(RunUntil([&] { return pooled > 0; }, 1000));
    EXPECT_EQ(videos.Count(engine::VideoEventKind::Play), 1u);
    engine::Destroy(canvasObject);
    RunFrames(1);
    EXPECT_EQ(CanvasVideo::m_CanvasVideo, nullptr);
}

}  // namespace
