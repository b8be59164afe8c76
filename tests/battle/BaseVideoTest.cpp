/*
 * Runs skill and summon videos from request to end on the test engine's clock. A skill video is
 * taken from a KvPool by its clip name, started with LoadVideoSkill, prepared, shown and played,
 * then hidden and put back for the next request of that clip. CanvasVideo does the taking and
 * starting in one call. The tests advance frames until m_Available or the object's active state
 * reports the end, and read the log and VideoLog to see what happened on the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleObjectsSupport.h"
#include "BundlePacker.h"
#include "battle/screens/KvPool.h"
#include "battle/skills/PlayVideo.h"
#include "battle/video/BaseVideo.h"
#include "battle/video/CanvasVideo.h"
#include "content/AssetBundleManager.h"
#include "engine/Application.h"
#include "engine/Bundle.h"
#include "engine/Debug.h"
#include "engine/RawImage.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/VideoClip.h"
#include "engine/VideoPlayer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/VideoLog.h"

using engine::SceneObject;

namespace {

// A skill-video bundle under id, each clip an MP4 of the given length.
bool AddVideoBundle(int id, const std::vector<std::pair<std::string, float>>& clips) {
    std::vector<bundletool::PackedAsset> assets;
    for (const auto& [name, seconds] : clips) {
        // The clip is a small generated MP4, so its length can identify it later. The asset name
        // packed below is the plain clip name, the same one a PlayVideo asks for.
        const std::string mp4 = engine::testing::TinyMp4(seconds, 320, 180);
        assets.push_back({name, "video", name + ".mp4", bundletool::Bytes(mp4.begin(), mp4.end())});
    }
    bundletool::PackOptions options;
    options.bundleId = id;
    std::string error;
    auto archive = bundletool::Pack(assets, options, &error);
    // The expectation reports the packer's error text, but it does not stop the function, so the
    // return on the next line keeps the empty archive from being dereferenced.
    EXPECT_TRUE(archive) << error;
    if (!archive) return false;
    return AssetBundleManager::GetInstance().RegisterBundle(id, engine::Bundle::LoadFromMemory(*archive));
}

class BaseVideoTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The built-in copy of skill_1 lasts 2, and the play times expected below are worked out
        // from that.
        engine::Resources::Register("_Pack/HeroSkillVideo/skill_1",
                                    std::make_shared<engine::VideoClip>("skill_1", 2.f));
        HeroVideo::RegisterTemplate();
        pool = battleobjects::MakePool();
    }

    // Takes an object from the pool without starting it; the caller still has to call
    // LoadVideoSkill. If the pool gives no object the result is null, hence the ASSERT_TRUE in the
    // tests.
    HeroVideo* TakeHeroVideo(const std::string& clip) {
        SceneObject* go = pool->GetVideoSkillObject(PlayVideo(0, clip));
        return go ? go->Get<HeroVideo>() : nullptr;
    }

    // m_Available turns true when a video has finished or given up, and the pool may then hand the
    // object out again.
    static bool Resting(const HeroVideo* video) { return video->m_Available; }

    KvPool* pool = nullptr;
    engine::testing::VideoLog videos;
};

TEST_F(BaseVideoTest, ASkillVideoPlaysAtTheGameSpeedOfItsStartThenGoesBackToThePool) {
    for (float scale : {1.f, 2.f, 3.f}) {
        SCOPED_TRACE(scale);
        // The log is emptied each round, so a message found below was written in this round and
        // not at an earlier speed.
        log.Clear();
        engine::Time::SetTimeScale(scale);
        HeroVideo* video = TakeHeroVideo("skill_1");
        ASSERT_TRUE(video);
        video->LoadVideoSkill(PlayVideo(0.2f, "skill_1"));
        EXPECT_EQ(video->m_PlayVideo.m_TimeDelay, 0.2f);
        EXPECT_TRUE(engine::Application::runInBackground());
        // The player may not exist yet in the first frames, so the pointer is tested before
        // isPlaying.
        ASSERT_TRUE(RunUntil([&] { return video->videoPlayer && video->videoPlayer->isPlaying(); }, 10));
        EXPECT_FLOAT_EQ(video->image->color().a, 1);
        EXPECT_TRUE(video->image->texture());
        EXPECT_FLOAT_EQ(video->videoPlayer->playbackSpeed(), scale);
        engine::Time::SetTimeScale(1);  // a later change of speed leaves the clip alone
        // Unscaled time is used because the game speed has just been changed. A clip of 2 started
        // at speed 3 must end after about 0.67; had it followed the change back to 1, it would
        // take about 2 and fall far outside the tolerance of 3 / 64, roughly 0.047.
        float start = engine::Time::unscaledTime();
        ASSERT_TRUE(RunUntil([&] { return Resting(video); }, 1000));
        EXPECT_NEAR(engine::Time::unscaledTime() - start, 2 / scale, 3.f / 64);
        EXPECT_FALSE(video->sceneObject()->activeSelf());
        EXPECT_EQ(video->sceneObject()->parent(), pool->m_TransformPool.get());
        EXPECT_FLOAT_EQ(video->image->color().a, 0);
        EXPECT_FALSE(video->videoPlayer->isPlaying());
        EXPECT_TRUE(log.Contains("Done Preparing Video"));
        EXPECT_TRUE(log.Contains("Playing Video"));
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Video Time: 1"));
        EXPECT_TRUE(log.Contains("Done Playing Video"));
        EXPECT_EQ(videos.Count(engine::VideoEventKind::Play, "skill_1"), 1u);
        // The resting object is the one handed out for the same clip next time.
        EXPECT_EQ(TakeHeroVideo("skill_1"), video);
        // The object was just taken again for the check above, so it has to be put back unplayed,
        // or the next round would find it in use and the pool would grow. Clearing the video log
        // keeps the Play count at one per round.
        video->PoolThis();
        videos.Clear();
    }
    // Six takes in three rounds were served by a single object.
    EXPECT_EQ(pool->m_LstPoolGoVideoObject.size(), 1u);
}

// A clip that never prepares (broken or missing) is given up after the time-out, and the video
// still goes back to the pool so the battle goes on.
TEST_F(BaseVideoTest, AClipThatNeverPreparesTimesOutAndTheFlowGoesOn) {
    // Two kinds of failure are covered: a clip that exists but is marked broken, and a name that
    // no clip has.
    engine::testing::MarkClipBroken("skill_1");
    for (const char* name : {"skill_1", "no_such_clip"}) {
        SCOPED_TRACE(name);
        HeroVideo* video = TakeHeroVideo(name);
        ASSERT_TRUE(video);
        video->LoadVideoSkill(PlayVideo(0, name));
        // The two checks stand on either side of the limit: 0.5 before it the video is still
        // waiting, and after 1 more, 0.5 past it, the video has given up.
        RunFor(BaseVideo::PREPARE_TIMEOUT - 0.5f);
        EXPECT_FALSE(Resting(video));
        RunFor(1);
        EXPECT_TRUE(Resting(video));
        EXPECT_FLOAT_EQ(video->image->color().a, 0);
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Video not prepared in time"));
        EXPECT_FALSE(log.Contains("Playing Video"));
        // Without this the second name could pass on the warning left by the first.
        log.Clear();
    }
}

TEST_F(BaseVideoTest, WithoutAPoolTheSkillVideoIsDestroyedAtTheEnd) {
    SceneObject* go = SceneObject::CreateUi("PlayVideo");
    auto* video = go->Add<HeroVideo>();
    // The object does not come from the pool, so its image is attached by hand and it has no pool
    // to return to.
    video->image = go->Add<engine::RawImage>();
    // The Ref turns false once the object is destroyed, which a raw pointer could not show; the
    // loop below waits for exactly that.
    engine::Ref<SceneObject> ref(go);
    video->LoadVideoSkill(PlayVideo(0, "skill_1"));
    ASSERT_TRUE(RunUntil([&] { return !ref; }, 1000));
    EXPECT_TRUE(log.Contains("----- Can not POOL go. KvPool is NULL"));
}

// Skill clips come from bundle 118, then 19, before the built-in folders; the clip played is the
// one found first.
TEST_F(BaseVideoTest, SkillClipsAreLookedUpInTheirBundlesFirst) {
    // skill_1 exists here with 0.5 and in the built-in folder with 2, so the length found tells
    // which copy won.
    ASSERT_TRUE(AddVideoBundle(19, {{"skill_1", 0.5f}, {"skill_19", 0.75f}}));
    ASSERT_TRUE(AddVideoBundle(118, {{"skill_118", 1.25f}}));
    struct Case {
        const char* name;
        float length;
    };
    const Case cases[] = {{"skill_118", 1.25f}, {"skill_19", 0.75f}, {"skill_1", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroVideo* video = TakeHeroVideo(c.name);
        ASSERT_TRUE(video);
        video->LoadVideoSkill(PlayVideo(0, c.name));
        // The clip is already chosen when LoadVideoSkill returns, so its length can be read before
        // any frame has run.
        ASSERT_TRUE(video->videoToPlay);
        EXPECT_FLOAT_EQ(video->videoToPlay->length(), c.length);
        ASSERT_TRUE(RunUntil([&] { return Resting(video); }, 1000));
        auto ends = videos.Of(engine::VideoEventKind::End, c.name);
        ASSERT_EQ(ends.size(), 1u);
        // The time of the End event must equal the clip's length, which shows that the chosen clip
        // was also the one played, and to its end.
        EXPECT_NEAR(ends[0].time, c.length, 1e-3);
    }
}

TEST_F(BaseVideoTest, ASummonVideoPlaysOnEachEnableAndSwitchesItselfOff) {
    engine::Resources::Register("Videos/Summon", std::make_shared<engine::VideoClip>("summon", 0.5f));
    SceneObject* go = SceneObject::CreateUi("SummonVideo");
    // Switched off before the component is added, so the first enable happens in the loop, when
    // image and clip are both set.
    go->SetActive(false);
    auto* video = go->Add<SummonVideo>();
    video->image = go->Add<engine::RawImage>();
    video->videoToPlay = engine::Resources::TryLoad<engine::VideoClip>("Videos/Summon");
    for (int round = 1; round <= 2; ++round) {
        go->SetActive(true);
        ASSERT_TRUE(RunUntil([&] { return !go->activeSelf(); }, 1000)) << round;
        // The video log is not cleared between rounds, so the count of ends must match the round
        // number: one after the first enable, two after the second.
        EXPECT_EQ(videos.Count(engine::VideoEventKind::End, "summon"), static_cast<size_t>(round));
        EXPECT_FLOAT_EQ(video->image->color().a, 0);
    }
}

TEST_F(BaseVideoTest, TheVideoCanvasStartsAPooledSkillVideoOrNothing) {
    SceneObject* canvasObject = SceneObject::CreateUi("CanvasVideo");
    auto* canvas = canvasObject->Add<CanvasVideo>();
    EXPECT_EQ(CanvasVideo::m_CanvasVideo, canvas);
    std::vector<std::string> asked;
    // Stands in for the canvas's source of video objects. It notes each key asked for and returns
    // null for every clip but skill_1, so the first request below is asked for but starts nothing.
    canvas->m_PoolBattleCanvas = [&](const PlayVideo& record) -> SceneObject* {
        asked.push_back(record.GetKeyToStoreInPool());
        return record.m_pathSkillVideo == "skill_1" ? pool->GetVideoSkillObject(record) : nullptr;
    };
    canvas->AddPlayVideo(PlayVideo(0, "skill_2"));
    EXPECT_EQ(asked, std::vector<std::string>{"skill_2"});
    EXPECT_TRUE(pool->m_LstPoolGoVideoObject.empty());
    // Two at once take two objects; both rest in the pool afterwards.
    canvas->AddPlayVideo(PlayVideo(0, "skill_1"));
    // The first object is still in use at this point, so the same clip needs a second one.
    canvas->AddPlayVideo(PlayVideo(0, "skill_1"));
    ASSERT_EQ(pool->m_LstPoolGoVideoObject.size(), 2u);
    ASSERT_TRUE(RunUntil(
        [&] {
            // An object that was destroyed instead of put back also counts as not finished, so the
            // wait would run out and the test would fail.
            for (const auto& go : pool->m_LstPoolGoVideoObject)
                if (!go || !go->Get<HeroVideo>()->m_Available) return false;
            return true;
        },
        1000));
    EXPECT_EQ(videos.Count(engine::VideoEventKind::Play), 2u);
    engine::Destroy(canvasObject);
    // The static pointer is checked after a frame, which gives the destruction time to take
    // effect.
    RunFrames(1);
    EXPECT_EQ(CanvasVideo::m_CanvasVideo, nullptr);
}

// The battle's video layer plays skill videos inside itself, from a pool of its own.
TEST_F(BaseVideoTest, TheBattleVideoLayerPlaysSkillVideosInsideItself) {
    SceneObject* battleCanvas = SceneObject::CreateUi("CanvasBattle");
    CanvasVideo* layer = CanvasVideo::Create(battleCanvas);
    EXPECT_EQ(layer->sceneObject()->name(), "CanvasVideo");
    EXPECT_EQ(CanvasVideo::m_CanvasVideo, layer);
    layer->AddPlayVideo(PlayVideo(0, "skill_1"));
    auto* layerPool = layer->sceneObject()->Get<KvPool>();
    ASSERT_TRUE(layerPool);
    ASSERT_EQ(layerPool->m_LstPoolGoVideoObject.size(), 1u);
    // The pointer stays usable to the end of the test because the finished object is put back and
    // not destroyed. Its parent shows its state: the container while it plays, the pool's own
    // transform while it rests.
    SceneObject* go = layerPool->m_LstPoolGoVideoObject[0].get();
    EXPECT_EQ(go->parent(), layerPool->m_TransformContainer.get());
    EXPECT_TRUE(go->IsChildOf(layer->sceneObject()));
    ASSERT_TRUE(RunUntil([&] { return go->Get<HeroVideo>()->m_Available; }, 1000));
    EXPECT_EQ(go->parent(), layerPool->m_TransformPool.get());
    // The next video of the same clip reuses it.
    layer->AddPlayVideo(PlayVideo(0, "skill_1"));
    EXPECT_EQ(layerPool->m_LstPoolGoVideoObject.size(), 1u);
    EXPECT_TRUE(go->activeSelf());
    // The fixture's pool stays empty, which proves that the layer drew on its own.
    EXPECT_TRUE(pool->m_LstPoolGoVideoObject.empty());
}

}  // namespace
