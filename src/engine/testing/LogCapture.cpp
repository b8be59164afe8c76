/*
 * Registers a listener with Debug on construction and keeps the type and text of each line it
 * receives, in order, for tests to search or count.
 */
#include "engine/testing/LogCapture.h"

namespace engine::testing {

LogCapture::LogCapture() {
    m_id = Debug::AddListener(
        [this](const std::string& text, const std::string&, LogType type) { m_lines.push_back({type, text}); });
}

// The listener holds a raw this pointer, so it must be removed before the object goes.
LogCapture::~LogCapture() { Debug::RemoveListener(m_id); }

bool LogCapture::Contains(LogType type, std::string_view text) const {
    for (auto& l : m_lines)
        if (l.type == type && l.text.find(text) != std::string::npos) return true;
    return false;
}

// An empty text matches any recorded line.
bool LogCapture::Contains(std::string_view text) const {
    for (auto& l : m_lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogType type) const {
    size_t n = 0;
    for (auto& l : m_lines) n += l.type == type;
    return n;
}

}  // namespace engine::testing
