#pragma once
// A particle emitter as state only (nothing is simulated or drawn headless): whether it plays, for how
// long, how often it was played, and the settings a renderer would read.
// - Play() and Stop() reach the systems on active objects below too unless withChildren is false.
//   Play on a playing system leaves its time alone; every Play that reaches an active, enabled system
//   counts in playCount().
// - Time advances in frame phase 9 by the scaled frame time; a system that does not loop stops at
//   its duration.
// - playOnAwake plays when the system is enabled; disabling stops and clears it.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Types.h"

namespace engine {

enum class ParticleScalingMode { Hierarchy, Local, Shape };
enum class ParticleRenderMode { Billboard, Stretched, Mesh };

class ParticleSystem : public Behaviour {
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Back to the start of the cycle; playing or not stays as it is.
    void Clear(bool withChildren = true);
    bool isPlaying() const { return m_playing; }
    // Seconds into the current cycle.
    float time() const { return m_time; }
    int playCount() const { return m_playCount; }

    float duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool on) { m_playOnAwake = on; }
    ParticleScalingMode scalingMode() const { return m_scalingMode; }
    void SetScalingMode(ParticleScalingMode mode) { m_scalingMode = mode; }
    ParticleRenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(ParticleRenderMode mode) { m_renderMode = mode; }
    // Per axis, 0..1: the share of particles drawn mirrored.
    Vec3 flip() const { return m_flip; }
    void SetFlip(Vec3 flip) { m_flip = flip; }

    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

    // Frame phase 9.
    static void AdvanceAll();

private:
    template <typename Fn>
    void ForSystems(bool withChildren, Fn fn);

    bool m_playing = false;
    float m_time = 0;
    int m_playCount = 0;
    float m_duration = 5;
    bool m_loop = true;
    bool m_playOnAwake = true;
    ParticleScalingMode m_scalingMode = ParticleScalingMode::Local;
    ParticleRenderMode m_renderMode = ParticleRenderMode::Billboard;
    Vec3 m_flip;
};

}  // namespace engine
