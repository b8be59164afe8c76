#pragma once
// Records every log line while alive.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Debug.h"

namespace engine::testing {

class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when a line of this type contains text.
    bool Contains(LogType type, std::string_view text) const;
    // True when any line contains text.
    bool Contains(std::string_view text) const;
    size_t Count(LogType type) const;
    const std::vector<Line>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    Debug::ListenerId m_id;
};

}  // namespace engine::testing
