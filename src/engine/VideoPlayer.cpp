/*
 * Drives video players as small state machines from one hook in the frame loop. Constructors put
 * each player in a shared list that AdvanceAll walks; Advance then moves it from preparing to
 * prepared or failed, and from playing to the end. Prepare and Play only set flags and note the
 * frame, which decides when Advance may act on them. StopPlaying is the common way back to the
 * unprepared state, and Record reports the changes to the shared observers.
 */
#include "engine/VideoPlayer.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "engine/VideoClip.h"

namespace engine {

namespace {

// Creation order.
std::vector<Ref<VideoPlayer>>& All() {
    static std::vector<Ref<VideoPlayer>> all;
    return all;
}

Event<const VideoPlayerEvent&>& Observers() {
    static Event<const VideoPlayerEvent&> observers;
    return observers;
}

void Register(VideoPlayer* player) {
    // The first player installs both hooks. Shutdown only empties the list, so the hooks are not
    // added again for players made afterwards.
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::Animation, [] { VideoPlayer::AdvanceAll(); });
        RegisterShutdownHook([] { All().clear(); });
        return true;
    }();
    (void)hooked;
    All().emplace_back(player);
}

}  // namespace

VideoPlayer::VideoPlayer() { Register(this); }

// A copy takes the settings; it starts unprepared.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other), m_clip(other.m_clip), m_playOnAwake(other.m_playOnAwake), m_speed(other.m_speed) {
    // This constructor does not go through the default one, so without this call a cloned player
    // would never advance.
    Register(this);
}

std::unique_ptr<Component> VideoPlayer::Clone(CloneMap&) const {
    return std::make_unique<VideoPlayer>(*this);
}

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
    if (clip == m_clip) return;
    // Stops before the clip is replaced, so the Stop event still names the old clip. Setting the
    // same clip again leaves playback alone.
    StopPlaying(true);
    m_clip = std::move(clip);
}

void VideoPlayer::Prepare() {
    if (!m_clip) {
        Debug::LogWarning("VideoPlayer.Prepare: no clip on " + path());
        return;
    }
    if (!isActiveAndEnabled() || IsDestroying()) {
        Debug::LogWarning("VideoPlayer.Prepare: " + path() + " is inactive or disabled");
        return;
    }
    if (m_prepared || m_preparing) return;
    m_preparing = true;
    m_prepareFrame = Time::frameCount();
    Record(VideoEventKind::Prepare);
}

void VideoPlayer::Play() {
    if (!m_clip) {
        Debug::LogWarning("VideoPlayer.Play: no clip on " + path());
        return;
    }
    if (!isActiveAndEnabled() || IsDestroying()) {
        Debug::LogWarning("VideoPlayer.Play: " + path() + " is inactive or disabled");
        return;
    }
    if (m_playing) return;
    if (!m_prepared) {
        // Set before Prepare, which returns at once when a preparation is already running; the
        // flag alone then makes playing follow it.
        m_playWhenPrepared = true;
        Prepare();
        return;
    }
    m_playing = true;
    m_playFrame = Time::frameCount();
    Record(VideoEventKind::Play);
}

void VideoPlayer::Stop() { StopPlaying(true); }

void VideoPlayer::OnEnable() {
    if (m_playOnAwake && m_clip) Play();
}

void VideoPlayer::OnDisable() { StopPlaying(true); }

void VideoPlayer::StopPlaying(bool record) {
    // Taken before the flags are cleared, so stopping an idle player sends no event. The time is
    // reset before Record, so a Stop event carries time 0.
    const bool any = m_playing || m_prepared || m_preparing;
    m_playing = false;
    m_prepared = false;
    m_preparing = false;
    m_playWhenPrepared = false;
    m_time = 0;
    m_texture.reset();
    if (any && record) Record(VideoEventKind::Stop);
}

void VideoPlayer::Advance(float dt) {
    // A Prepare in frame 10 is acted on in frame 11 at the earliest, even when it was called
    // before this phase of frame 10.
    if (m_preparing && Time::frameCount() > m_prepareFrame) {
        m_preparing = false;
        if (!m_clip->CanOpen()) {
            // Drops the waiting Play, so a later successful Prepare does not start playing by
            // itself.
            m_playWhenPrepared = false;
            Debug::LogWarning("VideoPlayer: cannot open the clip \"" + m_clip->name() + "\" on " + path());
            Record(VideoEventKind::Failed);
            return;
        }
        m_prepared = true;
        m_texture = std::make_shared<Texture2D>(std::max(1, m_clip->width()), std::max(1, m_clip->height()));
        m_texture->SetName(m_clip->name());
        Record(VideoEventKind::Prepared);
        // A listener may destroy the player or stop it. The reference is tested before any member
        // is touched again, and a stopped player must not start.
        const Ref<VideoPlayer> self(this);
        prepareCompleted.Invoke(this);
        if (!self || !m_prepared) return;
        if (m_playWhenPrepared && isActiveAndEnabled()) {
            m_playWhenPrepared = false;
            Play();
        }
        return;
    }
    // The frame in which playing began adds no time: after a Play in frame 20 the time first moves
    // in frame 21.
    if (!m_playing || Time::frameCount() <= m_playFrame) return;
    m_time += static_cast<double>(dt) * m_speed;
    const double length = m_clip->length();
    if (m_time < length) return;
    // Cuts off the overshoot: at 12.45 of 12.5 seconds, a step of 0.1 reaches 12.55 and is set
    // back to 12.5.
    m_time = length;
    m_playing = false;
    Record(VideoEventKind::End);
    // Comes last because a listener may destroy the player; no member is used after it.
    loopPointReached.Invoke(this);
}

void VideoPlayer::AdvanceAll() {
    auto& all = All();
    const float dt = Time::unscaledDeltaTime();
    // Players created by listeners during the walk are appended and wait for the next frame.
    // Indexing stays valid when the vector grows, where iterators would not.
    const size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        VideoPlayer* p = all[i].get();
        if (p && p->m_clip && p->isActiveAndEnabled() && !all[i].IsDestroying()) p->Advance(dt);
    }
    // Dead entries go only after the walk, so no index shifts during it.
    std::erase_if(all, [](const Ref<VideoPlayer>& r) { return !r; });
}

void VideoPlayer::Record(VideoEventKind kind) const {
    // Saves building the path and name strings when nobody listens.
    if (Observers().listenerCount() == 0) return;
    Observers().Invoke({.frame = Time::frameCount(),
                        .player = path(),
                        .clip = m_clip ? m_clip->name() : std::string(),
                        .kind = kind,
                        .time = m_time});
}

uint64_t VideoPlayer::AddObserver(std::function<void(const VideoPlayerEvent&)> fn) {
    return Observers().AddListener(std::move(fn));
}

void VideoPlayer::RemoveObserver(uint64_t id) { Observers().RemoveListener(id); }

}  // namespace engine
