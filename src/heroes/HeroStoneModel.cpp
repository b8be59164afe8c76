#include "heroes/HeroStoneModel.h"

#include "engine/Debug.h"
#include "engine/JsonIndex.h"

namespace {

const HeroUpgradeStoneFactionData* EpicOf(const std::vector<HeroUpgradeStoneFactionData>& list,
                                          HeroFaction faction) {
    for (const auto& entry : list) {
        if (entry.m_HeroFaction == faction) return &entry;
    }
    return nullptr;
}

// A whole number of the object's key, or fallback when absent or not an integer.
int IntOf(const engine::jsonindex::Value& object, const char* key, int fallback) {
    const engine::jsonindex::Value* it = object.member(key);
    return it && it->is_number_integer() ? it->get<int>() : fallback;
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
    // Read with the depth limit of all outside JSON; a text that is no object is shown as it is.
    const auto json = engine::jsonindex::Read(desc).value_or(engine::jsonindex::Json());
    if (!json.is_object()) return desc;
    PointModel point;
    point.clazz = IntOf(json, "clazz", 0);
    point.faction = IntOf(json, "faction", 0);
    if (const auto* it = json.member("point"); it && it->is_array()) {
        for (const auto& n : *it) {
            if (!n.is_number_integer()) return desc;
            point.points.push_back(n.get<int>());
        }
    }
    return point.getPointDesc() + " ";
}
