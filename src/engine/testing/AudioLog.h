#pragma once
// Records what every audio source does while alive: {frame, source, clip, kind, loop, volume}.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"

namespace engine::testing {

class AudioLog {
public:
    using Entry = AudioSourceEvent;

    AudioLog();
    ~AudioLog();
    AudioLog(const AudioLog&) = delete;
    AudioLog& operator=(const AudioLog&) = delete;

    const std::vector<Entry>& Entries() const { return m_entries; }
    // Entries of one kind, in order; clip empty: any clip.
    std::vector<Entry> Of(AudioEventKind kind, std::string_view clip = {}) const;
    size_t Count(AudioEventKind kind, std::string_view clip = {}) const { return Of(kind, clip).size(); }
    void Clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    uint64_t m_id;
};

}  // namespace engine::testing
