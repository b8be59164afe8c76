/*
 * Plays a clip as a routine in two stages: PlayShared prepares, shows and hides the video, then
 * the kind's PlayVideo adds its own ending. HeroVideo is started by LoadVideoSkill, SummonVideo by
 * being enabled. videoToPlay must be set before the routine starts, since PlayShared hands it to
 * the player at once.
 */
#include "battle/video/BaseVideo.h"

#include <cmath>
#include <string>

#include "battle/screens/KvPool.h"
#include "content/ResourceHelper.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/RawImage.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/VideoClip.h"
#include "engine/VideoPlayer.h"

engine::Routine BaseVideo::PlayVideo() { co_await PlayShared(); }

engine::Routine BaseVideo::PlayShared() {
    if (!videoPlayer) videoPlayer = sceneObject()->Get<engine::VideoPlayer>();
    if (!videoPlayer) videoPlayer = sceneObject()->Add<engine::VideoPlayer>();
    videoPlayer->SetPlayOnAwake(false);
    videoPlayer->SetPlaybackSpeed(engine::Time::timeScale());
    videoPlayer->SetClip(videoToPlay);
    videoPlayer->Prepare();

    // Unscaled time keeps the limit real when the game is slowed or paused: a wait begun at 42 is
    // given up at 52.
    float giveUpAt = engine::Time::unscaledTime() + PREPARE_TIMEOUT;
    co_await engine::WaitUntil{[this, giveUpAt] {
        return !videoPlayer || videoPlayer->isPrepared() || engine::Time::unscaledTime() >= giveUpAt;
    }};
    // The wait also ends when the player is gone, so this test must come before isPrepared.
    if (!videoPlayer) co_return;
    if (!videoPlayer->isPrepared()) {
        engine::Debug::LogWarning("Video not prepared in time: " +
                                  (videoToPlay ? videoToPlay->name() : std::string()));
        videoPlayer->Stop();
        if (image) image->SetColor({1, 1, 1, 0});
        // This leaves only PlayShared; the awaiting PlayVideo goes on to its ending.
        co_return;
    }

    engine::Debug::Log("Done Preparing Video");
    if (image) image->SetTexture(videoPlayer->texture());
    videoPlayer->Play();
    // The surface turns opaque only after it has its texture and playback has been started.
    if (image) image->SetColor({1, 1, 1, 1});
    engine::Debug::Log("Playing Video");
    // The player is tested again after every frame, as it may disappear while the routine is
    // suspended.
    while (videoPlayer && videoPlayer->isPlaying()) {
        engine::Debug::LogWarning("Video Time: " +
                                  std::to_string(static_cast<int64_t>(std::floor(videoPlayer->time()))));
        co_await engine::NextFrame{};
    }
    engine::Debug::Log("Done Playing Video");
    if (videoPlayer) videoPlayer->Stop();
    if (image) image->SetColor({1, 1, 1, 0});
}

void HeroVideo::LoadVideoSkill(const ::PlayVideo& playVideo) {
    m_PlayVideo = playVideo;
    engine::Application::SetRunInBackground(true);
    videoToPlay = ResourceHelper::LoadHeroSkillVideo(playVideo.m_pathSkillVideo);
    engine::Routines::Start(this, PlayVideo());
}

void HeroVideo::RegisterTemplate() {
    engine::Templates::Register(KvPool::PATH_PLAY_VIDEO, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::RawImage>([](engine::RawImage& image) {
            image.SetColor({1, 1, 1, 0});
            image.SetRaycastTarget(false);
        });
        b.Add<HeroVideo>();
        b.Ref(&HeroVideo::image, "");
    });
}

engine::Routine HeroVideo::PlayVideo() {
    co_await PlayShared();
    // Pooling comes last because it may destroy this object.
    PoolThis();
}

void SummonVideo::OnEnable() { engine::Routines::Start(this, PlayVideo()); }

engine::Routine SummonVideo::PlayVideo() {
    co_await PlayShared();
    // Deactivating lets the next activation trigger OnEnable and play the clip again.
    sceneObject()->SetActive(false);
}
