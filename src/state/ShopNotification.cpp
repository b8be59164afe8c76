/*
 * Fills a shop notification from JSON text: event numbers, image, banner text and an optional
 * reward list parsed into a bonus preview. Bad input is logged and never thrown; fields read
 * before a bad item list are kept.
 */
#include "state/ShopNotification.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Debug.h"
#include "state/BonusModel.h"

namespace {

using nlohmann::json;

// Numbers may come as JSON numbers or as their text.
bool ReadInt(const json& obj, const char* key, int& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (it->is_number_integer()) {
        out = it->get<int>();
        return true;
    }
    if (it->is_string()) {
        try {
            // stoi reads a leading number, so "12x" gives 12; text without one, or out of range,
            // throws and leaves out unchanged.
            out = std::stoi(it->get<std::string>());
            return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

void ReadText(const json& obj, const char* key, std::string& out) {
    auto it = obj.find(key);
    if (it != obj.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

ShopNotification::ShopNotification(const std::string& text) {
    json obj = json::parse(text, nullptr, false);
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
    // The list may come as an array or as a string holding one, such as "[1,100]".
    json list = items->is_string() ? json::parse(items->get<std::string>(), nullptr, false) : *items;
    if (!list.is_array()) {
        engine::Debug::LogError("---- Invalid shop notification items: " + items->dump());
        return;
    }
    std::vector<int64_t> numbers;
    for (const auto& n : list) {
        // One bad element rejects the whole list, since dropping it would shift the positions the
        // bonus parser relies on.
        if (!n.is_number()) {
            engine::Debug::LogError("---- Invalid shop notification items: " + items->dump());
            return;
        }
        // Fractions are cut toward zero: 3.9 becomes 3.
        numbers.push_back(n.is_number_float() ? static_cast<int64_t>(n.get<double>()) : n.get<int64_t>());
    }
    bm = BonusModel::ParseBonusPreview(numbers);
}
