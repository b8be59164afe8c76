/*
 * Turns the banner text sent by the service into caption line records. ParseTextBannerData unwraps
 * the outer JSON, passes over entries that are not objects and hands the others to Line, which
 * fills one record from each. A position, padding or outline colour of the wrong shape leaves the
 * record's default in place, so one bad field does not lose the line. ParseHtmlColor keeps no
 * state and also works on its own.
 */
#include "events/KvTextBannerData.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "events/EventJsonReader.h"

namespace KvEvent {

namespace {

using Json = nlohmann::json;

// Exactly n numbers read as ints (a fraction reads as 0); nothing for any other shape.
std::optional<std::vector<int>> Ints(const Json& line, const char* key, size_t n) {
    const Json* array = EventJsonReader::Array(line, key);
    // The size must match exactly because Line indexes the result without checking it again.
    if (!array || array->size() != n) return std::nullopt;
    std::vector<int> out;
    for (const Json& v : *array) {
        if (!v.is_number()) return std::nullopt;
        out.push_back(EventJsonReader::IntOf(v));
    }
    return out;
}

// Gives 0 to 15, or -1 for a character that is no hex digit, which makes ParseHtmlColor refuse the
// whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

KvTextBannerData Line(const Json& line) {
    KvTextBannerData data;
    data.m_TextBanner = EventJsonReader::Text(line, "text");
    data.m_FontName = EventJsonReader::Text(line, "font");
    data.m_BgrImageName = EventJsonReader::Text(line, "background");
    if (auto pos = Ints(line, "pos", 2))
        data.m_Pos = {static_cast<float>((*pos)[0]), static_cast<float>((*pos)[1])};
    if (auto pad = Ints(line, "padding", 4))
        data.m_Padding = BannerPadding{(*pad)[0], (*pad)[1], (*pad)[2], (*pad)[3]};
    if (const Json* colour = EventJsonReader::Find(line, "color_outline"); colour && colour->is_string()) {
        std::string text = colour->get<std::string>();
        // ParseHtmlColor insists on the '#', so "FF0000" is completed to "#FF0000" first. An empty
        // text becomes a lone "#", which has no digits and is refused.
        if (text.empty() || text[0] != '#') text = "#" + text;
        // A colour that does not read gives no outline.
        data.m_ColorOutline = KvTextBannerData::ParseHtmlColor(text).value_or(KvTextBannerData::kNoOutline);
    }
    return data;
}

}  // namespace

std::optional<engine::Color> KvTextBannerData::ParseHtmlColor(const std::string& text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string hex = text.substr(1);
    std::vector<int> digits;
    for (char c : hex) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        digits.push_back(d);
    }
    // Alpha starts at 1, so the forms without alpha digits come out opaque.
    float channel[4] = {0, 0, 0, 1};
    if (digits.size() == 3 || digits.size() == 4) {
        // A short digit counts as a doubled pair: 8 gives 8 * 17 = 136, the same as hex 88, and F
        // gives 255, a full channel.
        for (size_t i = 0; i < digits.size(); ++i) channel[i] = static_cast<float>(digits[i] * 17) / 255.f;
    } else if (digits.size() == 6 || digits.size() == 8) {
        // Two digits form one byte: "80" gives 8 * 16 + 0 = 128, about 0.502.
        for (size_t i = 0; i < digits.size() / 2; ++i)
            channel[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.f;
    } else {
        return std::nullopt;
    }
    return engine::Color{channel[0], channel[1], channel[2], channel[3]};
}

std::vector<KvTextBannerData> KvTextBannerData::ParseTextBannerData(const std::string& dataTextBanner) {
    engine::Debug::Log(" --- banner text: " + dataTextBanner);
    std::vector<KvTextBannerData> lines;
    if (dataTextBanner.empty()) return lines;
    Json parsed = engine::ReadJson(dataTextBanner);
    if (!parsed.is_array() || parsed.empty()) return lines;
    Json root;
    // The first element alone decides the style: an object means this array already holds the
    // lines, otherwise they are expected as JSON text inside a string.
    if (!parsed[0].is_object()) {
        engine::Debug::Log("-------- Style text banner 1");
        const std::string inner = parsed[0].is_string() ? parsed[0].get<std::string>() : std::string();
        engine::Debug::Log("------ J Root:" + inner);
        if (inner.empty() || (inner[0] != '{' && inner[0] != '[')) return lines;
        root = engine::ReadJson(inner);
    } else {
        engine::Debug::Log("-------- Style text banner 2");
        root = std::move(parsed);
    }
    if (!root.is_array()) return lines;
    engine::Debug::Log("------- Number text line:" + std::to_string(root.size()));
    for (size_t i = 0; i < root.size(); ++i) {
        // The result can therefore be shorter than the number of lines just logged.
        if (!root[i].is_object()) continue;
        engine::Debug::Log(fmt::format(" ------- Line {0}:{1}", i, EventJsonReader::Text(root[i], "text")));
        lines.push_back(Line(root[i]));
    }
    return lines;
}

void KvTextBannerData::PrintBannerData() const {
    engine::Debug::Log("--- Text:" + m_TextBanner);
    engine::Debug::Log("--- Font:" + m_FontName);
    engine::Debug::Log(fmt::format("--- Pos:({0}, {1})", m_Pos.x, m_Pos.y));
    engine::Debug::Log(fmt::format("--- Color out:({0}, {1}, {2}, {3})", m_ColorOutline.r, m_ColorOutline.g,
                                   m_ColorOutline.b, m_ColorOutline.a));
}

}  // namespace KvEvent
