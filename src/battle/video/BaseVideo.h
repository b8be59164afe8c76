#pragma once
// Plays one clip on a raw-image surface at the game speed of the moment it starts, and hides the
// surface when it ends. A clip that is not prepared within PREPARE_TIMEOUT (real time) is given up:
// the surface stays hidden and the kind's own ending still runs, so nothing waits on it for ever.
#include <functional>
#include <memory>
#include <string>

#include "battle/skills/PlayVideo.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class RawImage;
class SceneObject;
class VideoClip;
class VideoPlayer;
}  // namespace engine

class BaseVideo : public engine::Behaviour {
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

// A hero's skill video in battle; returns its object to the pool at the end.
class HeroVideo : public BaseVideo {
public:
    static constexpr const char* PATH_SKILL_VIDEO = "_Pack/HeroSkillVideo/";

    // Hands the object back to the battle pool; without one the object is destroyed.
    std::function<void(engine::SceneObject*)> m_PoolThis;
    ::PlayVideo m_PlayVideo;

    void LoadVideoSkill(const ::PlayVideo& playVideo);
    engine::Routine PlayVideo() override;
    // The built-in clip "_Pack2/HeroSkillVideo/<name>", else "_Pack/HeroSkillVideo/<name>".
    static std::shared_ptr<const engine::VideoClip> LoadHeroSkillVideo(const std::string& name);
};

// The summon animation: plays each time it is enabled and deactivates its object at the end.
class SummonVideo : public BaseVideo {
public:
    void OnEnable() override;
    engine::Routine PlayVideo() override;
};
