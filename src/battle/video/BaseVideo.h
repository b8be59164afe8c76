#pragma once
// Plays one clip on a raw-image surface at the game speed of the moment it starts, and hides the
// surface when it ends. A clip that is not prepared within PREPARE_TIMEOUT (real time) is given up:
// the surface stays hidden and the kind's own ending still runs, so nothing waits on it for ever.
#include <memory>

#include "battle/screens/MonoPoolItem.h"
#include "battle/skills/PlayVideo.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class RawImage;
class VideoClip;
class VideoPlayer;
}  // namespace engine

class BaseVideo : public MonoPoolItem {
public:
    static constexpr float PREPARE_TIMEOUT = 10;

    engine::Ref<engine::RawImage> image;
    std::shared_ptr<const engine::VideoClip> videoToPlay;
    engine::Ref<engine::VideoPlayer> videoPlayer;

    // The shared playback, then the kind's ending.
    virtual engine::Routine PlayVideo();

protected:
    engine::Routine PlayShared();
};

// A hero's skill video in battle; returns its object to the pool at the end (PoolThis: destroyed when
// no pool made it).
class HeroVideo : public BaseVideo {
public:
    ::PlayVideo m_PlayVideo;

    // The clip comes from ResourceHelper::LoadHeroSkillVideo: skill-video bundles first, then built in.
    void LoadVideoSkill(const ::PlayVideo& playVideo);
    engine::Routine PlayVideo() override;

    // The battle pool's skill-video template ("Prefabs/Battle/PlayVideo"): a full-size raw-image surface,
    // hidden until its clip plays.
    static void RegisterTemplate();
};

// The summon animation: plays each time it is enabled and deactivates its object at the end.
class SummonVideo : public BaseVideo {
public:
    void OnEnable() override;
    engine::Routine PlayVideo() override;
};
