/*
 * Turns the raw log texts into dated entries: FromTexts runs ParseText on each, skips those it
 * refuses and formats the time of the rest.
 */
#include "guild/GuildActivity.h"

#include <charconv>

#include "engine/Debug.h"
#include "frame/timers/Timer.h"

namespace {
constexpr const char* kDateFormat = "dd/MM/yyyy h:mm tt";
}

std::optional<GuildActivity::Entry> GuildActivity::ParseText(const std::string& text) {
    // The first "_" splits, so "5000_a_b" gives 5000 and the line "a_b".
    const size_t cut = text.find('_');
    if (cut == std::string::npos || cut == 0) return std::nullopt;
    int64_t time = 0;
    const char* begin = text.data();
    const char* end = begin + cut;
    // The number must fill the whole part before the cut, so "12x_a" fails on stop != end; a time
    // too large for int64_t fails through error.
    auto [stop, error] = std::from_chars(begin, end, time);
    if (error != std::errc() || stop != end || time < 1) return std::nullopt;
    return Entry{time, text.substr(cut + 1)};
}

std::vector<GuildActivity> GuildActivity::FromTexts(const std::vector<std::string>& texts) {
    engine::Debug::Log("---- Lst activity");
    std::vector<GuildActivity> activities;
    for (const std::string& text : texts) {
        auto entry = ParseText(text);
        if (!entry) continue;
        GuildActivity activity;
        activity.m_StrDateTime = Timer::getTimeDisplay2(entry->timeMs, kDateFormat);
        activity.m_LstLog.push_back(std::move(entry->line));
        activities.push_back(std::move(activity));
    }
    return activities;
}
