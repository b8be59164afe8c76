#pragma once
// Records what every video player does while alive: {frame, player, clip, kind, time}.
// MarkClipBroken(name): clips of that name cannot be opened, so players of them never prepare.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/VideoPlayer.h"

namespace engine::testing {

class VideoLog {
public:
    using Entry = VideoPlayerEvent;

    VideoLog();
    ~VideoLog();
    VideoLog(const VideoLog&) = delete;
    VideoLog& operator=(const VideoLog&) = delete;

    const std::vector<Entry>& Entries() const { return m_entries; }
    // Entries of one kind, in order; clip empty: any clip.
    std::vector<Entry> Of(VideoEventKind kind, std::string_view clip = {}) const;
    size_t Count(VideoEventKind kind, std::string_view clip = {}) const { return Of(kind, clip).size(); }
    void Clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    uint64_t m_id;
};

void MarkClipBroken(const std::string& name);

// The least MP4 file the clip header reader needs: a file-type box, a movie header (time scale 1000)
// and one track header with the picture size.
std::string TinyMp4(float seconds, int width, int height);

}  // namespace engine::testing
