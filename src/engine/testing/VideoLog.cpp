/*
 * Collects the events the video player reports between a log's construction and its destruction,
 * and builds a minimal MP4 as a byte string.
 */
#include "engine/testing/VideoLog.h"

#include "engine/VideoClip.h"

namespace engine::testing {

VideoLog::VideoLog() {
    // The observer captures this, so the destructor has to unregister it before m_entries goes
    // away.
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

namespace {

std::string Be32(uint32_t v) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
    return out;
}

std::string Box(const std::string& type, const std::string& body) {
    // The size counts its own 4 bytes and the 4 of the type, so an empty body gives 8.
    return Be32(static_cast<uint32_t>(8 + body.size())) + type + body;
}

}  // namespace

std::string TinyMp4(float seconds, int width, int height) {
    std::string mvhd = std::string(12, '\0') + Be32(1000) + Be32(static_cast<uint32_t>(seconds * 1000));
    mvhd.resize(100, '\0');
    // The picture size is 16.16 fixed point: a width of 320 is stored as 0x01400000.
    const std::string tkhd = std::string(76, '\0') + Be32(static_cast<uint32_t>(width) << 16) +
                             Be32(static_cast<uint32_t>(height) << 16);
    const std::string moov = Box("mvhd", mvhd) + Box("trak", Box("tkhd", tkhd));
    return Box("ftyp", std::string("isom\0\0\0\1", 8)) + Box("moov", moov);
}

}  // namespace engine::testing
