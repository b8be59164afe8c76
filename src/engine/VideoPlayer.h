#pragma once
// Plays a video clip headless: no picture is decoded, but preparing, playing and the play time are
// real state, driven by the clock.
// - Prepare() opens the clip in frame phase 9 of the next frame: prepareCompleted then fires and
//   isPrepared() holds, with texture() the picture (clip size, at least 1 x 1). A clip that cannot be
//   opened (VideoClip::CanOpen) never prepares: one warning, and the player stays unprepared.
// - Play() on a prepared player plays at once; otherwise it prepares first and plays once prepared.
// - Time runs from the frame after playing began, by the unscaled frame time x playbackSpeed (video
//   keeps real time whatever the game's time scale). At the clip's length it stops there and
//   loopPointReached fires.
// - Stop() ends playing, puts the time back to 0 and lets the preparation go. Disabling the player or
//   deactivating its object stops it; a new clip does too. playOnAwake plays on enable.
// What a player does goes out as VideoPlayerEvents (the test log VideoLog listens).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {

class Texture2D;
class VideoClip;

enum class VideoEventKind {
    Prepare,   // preparation asked for
    Prepared,  // the clip was opened
    Failed,    // the clip could not be opened
    Play,      // playing began
    Stop,      // Stop(), a disable or a clip change ended a prepared or playing player
    End,       // the clip's length was reached
};

struct VideoPlayerEvent {
    int frame = 0;
    std::string player;  // the object's path
    std::string clip;    // empty: none
    VideoEventKind kind = VideoEventKind::Prepare;
    double time = 0;
};

class VideoPlayer : public Behaviour {
public:
    VideoPlayer();
    VideoPlayer(const VideoPlayer& other);

    const std::shared_ptr<const VideoClip>& clip() const { return m_clip; }
    void SetClip(std::shared_ptr<const VideoClip> clip);
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool on) { m_playOnAwake = on; }
    float playbackSpeed() const { return m_speed; }
    // Negative speeds count as 0.
    void SetPlaybackSpeed(float speed) { m_speed = speed > 0 ? speed : 0; }

    void Prepare();
    bool isPrepared() const { return m_prepared; }
    void Play();
    bool isPlaying() const { return m_playing; }
    void Stop();
    // Seconds into the clip.
    double time() const { return m_time; }
    // Null until prepared.
    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> loopPointReached;

    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone(CloneMap& map) const override;

    // Observers of every player; they stay across Engine::Shutdown.
    static uint64_t AddObserver(std::function<void(const VideoPlayerEvent&)> fn);
    static void RemoveObserver(uint64_t id);
    // Frame phase 9.
    static void AdvanceAll();

private:
    void Advance(float dt);
    void Record(VideoEventKind kind) const;
    void StopPlaying(bool record);

    std::shared_ptr<const VideoClip> m_clip;
    bool m_playOnAwake = true;
    float m_speed = 1;
    bool m_preparing = false;
    int m_prepareFrame = 0;
    bool m_prepared = false;
    bool m_playWhenPrepared = false;
    bool m_playing = false;
    int m_playFrame = 0;
    double m_time = 0;
    std::shared_ptr<Texture2D> m_texture;
};

}  // namespace engine
