/*
 * Collects audio source events through an observer registered for the log's lifetime, and filters
 * them by kind and clip.
 */
#include "engine/testing/AudioLog.h"

namespace engine::testing {

AudioLog::AudioLog() {
    m_id = AudioSource::AddObserver([this](const AudioSourceEvent& e) { m_entries.push_back(e); });
}

// The observer captures this, so it must not outlive the log.
AudioLog::~AudioLog() { AudioSource::RemoveObserver(m_id); }

std::vector<AudioLog::Entry> AudioLog::Of(AudioEventKind kind, std::string_view clip) const {
    std::vector<Entry> found;
    for (const Entry& e : m_entries)
        if (e.kind == kind && (clip.empty() || e.clip == clip)) found.push_back(e);
    return found;
}

}  // namespace engine::testing
