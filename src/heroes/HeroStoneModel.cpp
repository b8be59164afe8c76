#include "heroes/HeroStoneModel.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"

namespace {

const HeroUpgradeStoneFactionData* EpicOf(const std::vector<HeroUpgradeStoneFactionData>& list,
                                          HeroFaction faction) {
    for (const auto& entry : list) {
        if (entry.m_HeroFaction == faction) return &entry;
    }
    return nullptr;
}

// A whole number of the object's key, or fallback when absent or not an integer.
int IntOf(const nlohmann::json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

}  // namespace

std::vector<int64_t> HeroStoneModel::GetListLongUpgradeEpic(HeroFaction faction) const {
    const auto* entry = m_LstDataEpic ? EpicOf(*m_LstDataEpic, faction) : nullptr;
    return entry ? entry->m_ListDataUpgrade : std::vector<int64_t>{};
}

std::vector<int64_t> HeroStoneModel::GetListLongConvertEpic(HeroFaction faction) const {
    const auto* entry = m_LstDataEpic ? EpicOf(*m_LstDataEpic, faction) : nullptr;
    return entry ? entry->m_ListDataConvert : std::vector<int64_t>{};
}

std::string HeroStoneModel::parseDesc(const std::string& desc) {
    engine::Debug::Log("----- Stone desc: " + desc);
    const auto json = nlohmann::json::parse(desc, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return desc;
    PointModel point;
    point.clazz = IntOf(json, "clazz", 0);
    point.faction = IntOf(json, "faction", 0);
    if (auto it = json.find("point"); it != json.end() && it->is_array()) {
        for (const auto& n : *it) {
            if (!n.is_number_integer()) return desc;
            point.points.push_back(n.get<int>());
        }
    }
    return point.getPointDesc() + " ";
}
