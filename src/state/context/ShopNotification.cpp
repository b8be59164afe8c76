#include "state/context/ShopNotification.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "state/bonus/BonusModel.h"

namespace {

using nlohmann::json;

// Numbers may come as JSON numbers or as their text.
bool ReadInt(const json& obj, const char* key, int& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (it->is_number_integer()) {
        // A number beyond an int is refused rather than cut to its low bits.
        if (it->is_number_unsigned() ? it->get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                     : !std::in_range<int>(it->get<int64_t>()))
            return false;
        out = it->get<int>();
        return true;
    }
    if (it->is_string()) {
        try {
            out = std::stoi(it->get<std::string>());
            return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

// A whole number of the list; a fraction is cut towards zero. Nothing for what is no number or lies
// beyond a 64-bit integer (converting such a double is undefined).
std::optional<int64_t> ToInt64(const json& n) {
    if (n.is_number_unsigned()) {
        const uint64_t u = n.get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (n.is_number_integer()) return n.get<int64_t>();
    if (!n.is_number_float()) return std::nullopt;
    const double d = n.get<double>();
    // -2^63 is exact as a double and in range; 2^63 is the first value beyond.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return std::nullopt;
    return static_cast<int64_t>(d);
}

void ReadText(const json& obj, const char* key, std::string& out) {
    auto it = obj.find(key);
    if (it != obj.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

ShopNotification::ShopNotification(const std::string& text) {
    json obj = engine::ReadJson(text);
    if (!obj.is_object()) {
        engine::Debug::LogError("---- Invalid shop notification: " + text);
        return;
    }
    ReadInt(obj, "eventId", m_DataEventId);
    ReadInt(obj, "eventType", m_DataEventType);
    ReadText(obj, "image", urlImage);
    ReadText(obj, "imgTxt", m_TextBanner);

    auto items = obj.find("items");
    if (items == obj.end()) return;
    json list = items->is_string() ? engine::ReadJson(items->get<std::string>()) : *items;
    if (!list.is_array()) {
        engine::Debug::LogError("---- Invalid shop notification items: " + items->dump());
        return;
    }
    std::vector<int64_t> numbers;
    for (const auto& n : list) {
        std::optional<int64_t> number = ToInt64(n);
        if (!number) {
            engine::Debug::LogError("---- Invalid shop notification items: " + items->dump());
            return;
        }
        numbers.push_back(*number);
    }
    bm = BonusModel::ParseBonusPreview(numbers);
}
