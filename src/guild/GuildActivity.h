#pragma once
// One entry of the guild's activity log as the activities popup shows it, read from the guild reply's
// texts "msTime_line".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GuildActivity {
public:
    std::string m_StrDateTime;
    std::vector<std::string> m_LstLog;

    // The Unix time in milliseconds and the line of one text; nothing when the text has no "_" past its
    // start or its leading time is not a whole number of at least 1.
    struct Entry {
        int64_t timeMs = 0;
        std::string line;
    };
    static std::optional<Entry> ParseText(const std::string& text);
    // Every text that parses, in order, dated "dd/MM/yyyy h:mm tt" (only the time for today).
    static std::vector<GuildActivity> FromTexts(const std::vector<std::string>& texts);
};
