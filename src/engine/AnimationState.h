#pragma once
// Plays animations of one skeleton data on numbered tracks. Each track has a current entry and a
// queue. The rules:
// - Time: Update(dt) advances every track by dt x the state's timeScale x the entry's timeScale (the
//   components pass scaled frame time x their own timeScale). Tracks are posed in index order; a
//   higher track wins where two key the same thing. No mixing: a change takes effect at once.
// - Complete: a once-entry at its duration, after which it holds its last pose and stays current;
//   a loop at the end of every cycle.
// - Queue (AddAnimation): delay > 0 starts the entry when the previous entry's track time reaches it;
//   delay <= 0 adds the previous entry's end (its duration; a loop: the end of the cycle it is in).
//   On an empty track the entry becomes current at once and plays after delay seconds.
//   The previous entry ends (End), then the next starts (Start), at the exact moment, and the new entry
//   plays the rest of the frame.
// - SetEmptyAnimation: the track holds an empty entry that keys nothing and clears the track (End)
//   after mixDuration.
// - Notifications (Start, Event, Complete, End) go to the entry's handlers, then the state's. Those of
//   an Update go out after every track has advanced, in time order (ties: track order). Those of a
//   call (SetAnimation, ClearTrack...) go out before it returns, or, when made from a handler, after
//   the notifications already waiting. A handler's calls change the tracks at once; entries it makes
//   first advance at the next Update.
// - An unknown animation name: an error line, null, the track unchanged.
// A TrackEntry* stays valid while the entry is current or queued and during its notifications.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/SkeletonData.h"

namespace engine {

class Skeleton;

class TrackEntry {
public:
    TrackEntry(const Animation& animation, int trackIndex, bool loop)
        : m_animation(&animation), m_track(trackIndex), m_loop(loop) {}

    int trackIndex() const { return m_track; }
    const Animation& animation() const { return *m_animation; }
    const std::string& animationName() const { return m_animation->name; }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    // Seconds this entry has played (x its time scale).
    float trackTime() const { return m_trackTime; }
    void SetTrackTime(float t) { m_trackTime = t; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float s) { m_timeScale = s < 0 ? 0 : s; }
    // Queued: the previous entry's track time at which this one starts. Current: seconds still to wait.
    float delay() const { return m_delay; }
    float mixDuration() const { return m_mixDuration; }
    bool isEmptyAnimation() const { return m_empty; }
    // Seconds into the animation: the track time wrapped (loop) or held at the duration (once).
    float animationTime() const;

    Event<TrackEntry*> onStart, onComplete, onEnd;
    Event<TrackEntry*, const SkeletonEvent&> onEvent;

private:
    friend class AnimationState;
    const Animation* m_animation;
    int m_track;
    bool m_loop;
    float m_trackTime = 0;
    float m_timeScale = 1;
    float m_delay = 0;
    float m_mixDuration = 0;
    bool m_empty = false;
    bool m_advanced = false;  // time has passed for it at least once
};

class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *m_data; }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float s) { m_timeScale = s < 0 ? 0 : s; }

    // Replaces the track's entries (same name: restarts it).
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();
    // Null when the track has no current entry.
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(m_tracks.size()); }

    // Advances the tracks by dt seconds and sends what happened.
    void Update(float dt);
    // Poses skeleton from the current entries (bones and slots no entry keys keep their values).
    void Apply(Skeleton& skeleton) const;

    Event<TrackEntry*> onStart, onComplete, onEnd;
    Event<TrackEntry*, const SkeletonEvent&> onEvent;

private:
    enum class NoteKind { Start, Event, Complete, End };
    struct Note {
        NoteKind kind;
        std::shared_ptr<TrackEntry> entry;
        SkeletonEvent event;
    };
    struct TimedNote {
        float at;  // state seconds into this Update
        Note note;
    };
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queued;
    };

    const Animation* Find(std::string_view name, const char* where) const;
    Track* TrackAt(int track, const char* where);
    TrackEntry* Replace(Track& track, std::shared_ptr<TrackEntry> entry);
    void AdvanceTrack(Track& track, float dt, std::vector<TimedNote>& out);
    void Collect(const std::shared_ptr<TrackEntry>& entry, float from, float to, float at,
                 std::vector<TimedNote>& out);
    void Post(NoteKind kind, std::shared_ptr<TrackEntry> entry);
    void Drain();
    void Deliver(const Note& note);

    std::shared_ptr<const SkeletonData> m_data;
    float m_timeScale = 1;
    std::vector<Track> m_tracks;
    std::deque<Note> m_notes;
    bool m_draining = false;
};

}  // namespace engine
