/*
 * Moves each track's current entry forward in time, gathers what it passed as notes and hands
 * these to the handlers. Update advances every track first, sorts the notes by time, appends them
 * to m_notes and drains that queue; the calls that change a track post to the same queue and drain
 * it too. Handlers are thus invoked here only from Drain, once the tracks are in their new state.
 * A note shares ownership of its entry, so the entry outlives its removal from the track until the
 * note is delivered. Apply only reads the tracks and posts nothing.
 */
#include "engine/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/Skeleton.h"

namespace engine {

namespace {

// A TrackEntry keeps a bare pointer to its animation, so the empty one is a static that outlives
// the entries using it.
const Animation& EmptyAnimation() {
    static const Animation empty = [] {
        Animation a;
        a.name = "<empty>";
        return a;
    }();
    return empty;
}

// Track time at which an entry queued after last starts when asked for no delay of its own.
float EndOf(const TrackEntry& last) {
    float duration = last.animation().duration;
    // Returns before the division below; the queued entry may then start at the track time already
    // reached.
    if (duration == 0) return last.trackTime();
    // The end of the running cycle: duration 2 at track time 5 gives 2 * (1 + 2) = 6. Exactly at 4
    // it also gives 6, because a new cycle has just begun.
    if (last.loop()) return duration * (1 + std::floor(last.trackTime() / duration));
    // A once-entry held past its duration gives its present time, so the start never lies behind
    // it.
    return std::max(duration, last.trackTime());
}

}  // namespace

float TrackEntry::animationTime() const {
    float duration = m_animation->duration;
    // Keeps fmod from dividing by zero, which would give NaN.
    if (duration <= 0) return 0;
    // With duration 2, track time 5 gives 1, and exactly 4 gives 0: a loop at its end shows its
    // first pose.
    if (m_loop) return std::fmod(m_trackTime, duration);
    return std::min(m_trackTime, duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    // m_data is never null from here on; data() and Find dereference it unchecked.
    if (!m_data) m_data = std::make_shared<SkeletonData>();
}

const Animation* AnimationState::Find(std::string_view name, const char* where) const {
    const Animation* animation = m_data->FindAnimation(name);
    if (!animation)
        Debug::LogError(std::string("AnimationState.") + where + ": no animation \"" + std::string(name) +
                        "\" in \"" + m_data->name() + "\"");
    return animation;
}

AnimationState::Track* AnimationState::TrackAt(int track, const char* where) {
    if (track < 0) {
        Debug::LogError(std::string("AnimationState.") + where + ": bad track " + std::to_string(track));
        return nullptr;
    }
    // Growing may move the tracks, so a Track pointer or reference holds only until the next call
    // that grows the vector.
    if (track >= static_cast<int>(m_tracks.size())) m_tracks.resize(track + 1);
    return &m_tracks[track];
}

TrackEntry* AnimationState::Replace(Track& track, std::shared_ptr<TrackEntry> entry) {
    track.queued.clear();  // never started: they just go
    // The old entry's End is queued before the new one's Start, and Drain runs only after
    // track.current is switched, so handlers of both see the new entry as current.
    if (track.current) Post(NoteKind::End, track.current);
    track.current = entry;
    Post(NoteKind::Start, entry);
    Drain();
    // Uses the local entry, not track: a handler run by Drain may have grown m_tracks and left the
    // reference dangling.
    return entry.get();
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    // The name is looked up first, so an unknown one doesn't even create the track.
    const Animation* animation = Find(name, "SetAnimation");
    Track* t = animation ? TrackAt(track, "SetAnimation") : nullptr;
    if (!t) return nullptr;
    return Replace(*t, std::make_shared<TrackEntry>(*animation, track, loop));
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    Track* t = TrackAt(track, "SetEmptyAnimation");
    if (!t) return nullptr;
    auto entry = std::make_shared<TrackEntry>(EmptyAnimation(), track, false);
    entry->m_empty = true;
    // A mix duration of 0 or less ends the entry at the next Update, unless a queued entry takes
    // over first.
    entry->m_mixDuration = std::max(0.f, mixDuration);
    return Replace(*t, std::move(entry));
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = Find(name, "AddAnimation");
    Track* t = animation ? TrackAt(track, "AddAnimation") : nullptr;
    if (!t) return nullptr;
    auto entry = std::make_shared<TrackEntry>(*animation, track, loop);
    if (!t->current) {
        // Nothing precedes this entry, so the delay is a plain wait. Start goes out now, before
        // the wait is over.
        entry->m_delay = std::max(0.f, delay);
        t->current = entry;
        Post(NoteKind::Start, entry);
        Drain();
        return entry.get();
    }
    const TrackEntry& last = t->queued.empty() ? *t->current : *t->queued.back();
    // Measured in the track time of the entry just before it, queued or current. After a
    // once-entry of duration 2 that hasn't passed its end, delay 0 gives 2 and -0.5 gives 1.5. A
    // loop's end is fixed here and doesn't move if the loop flag changes later.
    entry->m_delay = delay <= 0 ? delay + EndOf(last) : delay;
    t->queued.push_back(entry);
    return entry.get();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(m_tracks.size())) return;
    Track& t = m_tracks[track];
    t.queued.clear();
    if (t.current) Post(NoteKind::End, std::move(t.current));
    t.current = nullptr;
    // Drains last, so an animation that an End handler sets on this track stays.
    Drain();
}

void AnimationState::ClearTracks() {
    for (Track& t : m_tracks) {
        t.queued.clear();
        if (t.current) Post(NoteKind::End, std::move(t.current));
        t.current = nullptr;
    }
    // Waits until every track is cleared. A handler run inside the loop could grow m_tracks under
    // it, or start an animation that a later step would clear.
    Drain();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(m_tracks.size())) return nullptr;
    return m_tracks[track].current.get();
}

void AnimationState::Update(float dt) {
    float delta = std::max(0.f, dt) * m_timeScale;
    std::vector<TimedNote> happened;
    // No handler runs during this loop, so the Track references stay valid.
    for (Track& t : m_tracks) AdvanceTrack(t, delta, happened);
    // Notes arrive track by track: one at 0.3 on track 0 must go after one at 0.1 on track 1. The
    // sort has to be stable, since an End and the Start that follows it carry the same time.
    std::stable_sort(happened.begin(), happened.end(),
                     [](const TimedNote& a, const TimedNote& b) { return a.at < b.at; });
    for (auto& n : happened) m_notes.push_back(std::move(n.note));
    Drain();
}

// Each pass either uses up the time left or switches to the next queued entry and goes round again
// with the rest. Example: dt 0.5, current entry at 1.8 with time scale 2, next one due at 2. The
// switch takes (2 - 1.8) / 2 = 0.1 s, so at becomes 0.1 and the next entry plays the remaining
// 0.4.
void AnimationState::AdvanceTrack(Track& track, float dt, std::vector<TimedNote>& out) {
    float at = 0;     // where the current entry's share of this update starts
    float left = dt;  // state seconds still to play on this track
    // A shared copy, because track.current is replaced below while entry is still needed for its
    // End note.
    while (auto entry = track.current) {
        if (entry->m_delay > 0) {
            if (left < entry->m_delay) {
                entry->m_delay -= left;
                return;
            }
            at += entry->m_delay;
            left -= entry->m_delay;
            entry->m_delay = 0;
        }
        float scale = entry->m_timeScale;
        float from = entry->m_trackTime;
        float to = from + left * scale;
        auto next = track.queued.empty() ? nullptr : track.queued.front();
        if (next && to >= next->m_delay) {
            // A start time already passed, say after SetTrackTime, switches at from; the track
            // time never runs backwards.
            float switchAt = std::max(next->m_delay, from);
            Collect(entry, from, switchAt, at, out);
            entry->m_trackTime = switchAt;
            float used = scale > 0 ? (switchAt - from) / scale : 0;
            at += used;
            left = std::max(0.f, left - used);
            track.queued.pop_front();
            // While queued, the delay was a track time of the previous entry. Left in place, the
            // next pass would read it as seconds to wait.
            next->m_delay = 0;
            track.current = next;
            out.push_back({at, {NoteKind::End, entry, {}}});
            out.push_back({at, {NoteKind::Start, next, {}}});
            continue;
        }
        Collect(entry, from, to, at, out);
        entry->m_trackTime = to;
        if (entry->m_empty && to >= entry->m_mixDuration) {
            // Only the part up to mixDuration counts: from 0.1 with mix duration 0.3 at scale 1,
            // End comes 0.2 s after at.
            float used = scale > 0 ? (std::max(entry->m_mixDuration, from) - from) / scale : 0;
            out.push_back({at + used, {NoteKind::End, entry, {}}});
            track.current = nullptr;
        }
        return;
    }
}

void AnimationState::Collect(const std::shared_ptr<TrackEntry>& self, float from, float to, float at,
                             std::vector<TimedNote>& out) {
    TrackEntry& entry = *self;
    if (entry.m_empty || to <= from) return;  // nothing happens while no time passes
    bool first = !entry.m_advanced;
    // Set only once time has passed, so an Update of zero length doesn't use up the first advance
    // that lets keys at 0 fire.
    entry.m_advanced = true;
    const Animation& animation = *entry.m_animation;
    float duration = animation.duration;
    float scale = entry.m_timeScale;
    // (from, to], and from itself on the first advance so keys at 0 fire.
    auto inSpan = [&](float t) { return (t > from || (first && t == from)) && t <= to; };
    // Turns a track time back into seconds of this Update: at 0.1, from 1 and scale 2 put t = 1.5
    // at 0.1 + 0.5 / 2 = 0.35.
    auto offset = [&](float t) { return at + (scale > 0 ? (t - from) / scale : 0); };
    auto event = [&](float t, const SkeletonEvent& e) {
        out.push_back({offset(t), {NoteKind::Event, self, e}});
    };
    auto complete = [&](float t) { out.push_back({offset(t), {NoteKind::Complete, self, {}}}); };

    if (!entry.m_loop) {
        for (const SkeletonEvent& e : animation.events)
            if (e.time <= duration && inSpan(e.time)) event(e.time, e);
        // True only in the advance that reaches the duration, so a held entry doesn't complete
        // again. An event at the duration was added before it and goes out first.
        if (inSpan(duration)) complete(duration);
        return;
    }
    if (duration <= 0) {  // a loop of no length completes once per advance
        for (const SkeletonEvent& e : animation.events) event(from, e);
        complete(from);
        return;
    }
    // One advance may span several cycles. Duration 1, from 0.8 to 2.1, visits cycles 0 to 2: an
    // event at 0.5 fires at 1.5, and Complete goes out at 1 and at 2.
    auto firstCycle = static_cast<long long>(std::floor(from / duration));
    auto lastCycle = static_cast<long long>(std::floor(to / duration));
    for (long long k = firstCycle; k <= lastCycle; ++k) {
        float start = static_cast<float>(k) * duration;
        for (const SkeletonEvent& e : animation.events)
            if (float t = start + e.time; inSpan(t)) event(t, e);
        if (float end = start + duration; inSpan(end)) complete(end);
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    for (const Track& t : m_tracks) {
        const TrackEntry* entry = t.current.get();
        // An entry still waiting out its delay poses nothing, though it is already current.
        if (!entry || entry->m_empty || entry->m_delay > 0) continue;
        entry->m_animation->Apply(skeleton, entry->animationTime());
    }
}

void AnimationState::Post(NoteKind kind, std::shared_ptr<TrackEntry> entry) {
    m_notes.push_back({kind, std::move(entry), {}});
}

void AnimationState::Drain() {
    if (m_draining) return;                    // the outer drain delivers it
    // Gives null when no shared_ptr owns the state, where shared_from_this would throw. Otherwise
    // it keeps the members alive until m_draining is reset.
    auto keepAlive = weak_from_this().lock();  // a handler may drop the state's owner
    m_draining = true;
    while (!m_notes.empty()) {
        // Taken off the queue before delivery, since a handler may append to m_notes; the local
        // note also keeps the entry alive during its handlers.
        Note note = std::move(m_notes.front());
        m_notes.pop_front();
        Deliver(note);
    }
    m_draining = false;
}

void AnimationState::Deliver(const Note& note) {
    TrackEntry* entry = note.entry.get();
    switch (note.kind) {
        case NoteKind::Start:
            entry->onStart.Invoke(entry);
            onStart.Invoke(entry);
            break;
        case NoteKind::Event:
            entry->onEvent.Invoke(entry, note.event);
            onEvent.Invoke(entry, note.event);
            break;
        case NoteKind::Complete:
            entry->onComplete.Invoke(entry);
            onComplete.Invoke(entry);
            break;
        case NoteKind::End:
            entry->onEnd.Invoke(entry);
            onEnd.Invoke(entry);
            break;
    }
}

}  // namespace engine
