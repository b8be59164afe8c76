#include "engine/testing/VideoLog.h"

#include "engine/VideoClip.h"

namespace engine::testing {

VideoLog::VideoLog() {
    m_id = VideoPlayer::AddObserver([this](const VideoPlayerEvent& e) { m_entries.push_back(e); });
}

VideoLog::~VideoLog() { VideoPlayer::RemoveObserver(m_id); }

std::vector<VideoLog::Entry> VideoLog::Of(VideoEventKind kind, std::string_view clip) const {
    std::vector<Entry> found;
    for (const Entry& e : m_entries)
        if (e.kind == kind && (clip.empty() || e.clip == clip)) found.push_back(e);
    return found;
}

void MarkClipBroken(const std::string& name) { VideoClip::MarkBroken(name); }

}  // namespace engine::testing
