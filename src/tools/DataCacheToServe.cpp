/*
 * Turns the workspace, its teams and its slots into JSON and back. Writing goes from the nested
 * items up to one object, which ToStoredText wraps in an array; FromStoredText goes the other way
 * and builds a workspace from the stored elements. Import writes into the lists the workspace
 * already points to, so whoever shares those lists sees the new content.
 */
#include "tools/DataCacheToServe.h"

#include "battle/JSONClass.h"
#include "battle/JSONClassBridge.h"
#include "tools/ToolJsonValues.h"

namespace {

using ToolJson::Node;

// Null entries are left out, so the items after one move up: {A, null, B} gives an array of two.
template <class T>
Node ArrayOf(const std::vector<std::shared_ptr<T>>& list) {
    Node out = Node::array();
    for (const auto& item : list)
        if (item) out.push_back(item->ToJSONObject().impl().node);
    return out;
}

// Every element of the array under key read as a T, when the key holds an array.
template <class T>
void ReadArray(const Node& obj, const char* key, std::vector<std::shared_ptr<T>>& out) {
    const Node* arr = ToolJson::ArrayAt(obj, key);
    if (!arr) return;
    // An empty array still clears the list. A relic set stored twice comes back as two separate
    // objects.
    out.clear();
    for (const Node& element : *arr) out.push_back(std::make_shared<T>(MakeJSONClass(element)));
}

}  // namespace

TeamCachedInfor::TeamCachedInfor(const JSONClass& jsonObj) { ImportFromJSONObject(jsonObj); }

JSONClass TeamCachedInfor::ToJSONObject() const {
    JSONClass out;
    auto& node = out.impl().node;
    node["teamId"] = ToolJson::Text(m_TeamId);
    node["teamName"] = m_TeamName;
    Node heroes = Node::array();
    for (const HeroModelTest& hero : m_ListHeroModelTest) heroes.push_back(hero.ToJSONObject().impl().node);
    node["arrHeroModelTest"] = std::move(heroes);
    return out;
}

// The heroes keep the array's order because that order is their slot order. Id and name are
// overwritten even when the hero array is missing.
void TeamCachedInfor::ImportFromJSONObject(const JSONClass& jsonObj) {
    const Node& node = jsonObj.impl().node;
    m_TeamId = ToolJson::IntAt(node, "teamId");
    m_TeamName = ToolJson::TextAt(node, "teamName");
    if (const Node* arr = ToolJson::ArrayAt(node, "arrHeroModelTest")) {
        m_ListHeroModelTest.clear();
        for (const Node& element : *arr) m_ListHeroModelTest.emplace_back(MakeJSONClass(element));
    }
}

namespace {

// Pairs a JSON key with the field it fills. Writing and reading both walk the one table, so a new
// int field needs just a row here to take part in both.
struct SlotKey {
    const char* key;
    int SlotAACachedData::*field;
};
constexpr SlotKey kSlotKeys[] = {
    {"slotId", &SlotAACachedData::m_SlotId},       {"artifactId", &SlotAACachedData::m_ArtifactId},
    {"amuletId", &SlotAACachedData::m_AmuletId},   {"amuletIndex", &SlotAACachedData::m_AmuletIndex},
    {"amuletEff", &SlotAACachedData::m_AmuletEff},
};

}  // namespace

SlotAACachedData::SlotAACachedData(const JSONClass& jsonObj) { ImportFromJSONObject(jsonObj); }

SlotAACachedData::SlotAACachedData(int slotId, int artifactId, int amuletId, int amuletIndex, int amuletEff)
    : m_SlotId(slotId),
      m_ArtifactId(artifactId),
      m_AmuletId(amuletId),
      m_AmuletIndex(amuletIndex),
      m_AmuletEff(amuletEff) {}

JSONClass SlotAACachedData::ToJSONObject() const {
    JSONClass out;
    for (const SlotKey& k : kSlotKeys) out.impl().node[k.key] = ToolJson::Text(this->*k.field);
    return out;
}

void SlotAACachedData::ImportFromJSONObject(const JSONClass& jsonObj) {
    for (const SlotKey& k : kSlotKeys) this->*k.field = ToolJson::IntAt(jsonObj.impl().node, k.key);
}

DataCacheToServe::DataCacheToServe(const JSONClass& jsonObj) { ImportFromJSONObject(jsonObj); }

JSONClass DataCacheToServe::ToJSONObject() const {
    JSONClass out;
    auto& node = out.impl().node;
    node["arrTeamCached"] = ArrayOf(*m_ListTeamCached);
    node["arrSlotAACached"] = ArrayOf(*m_ListSlotAACached);
    node["arrRelicCached"] = ArrayOf(*m_ListRelicsCached);
    return out;
}

// The three list pointers are dereferenced directly and must not be null.
void DataCacheToServe::ImportFromJSONObject(const JSONClass& jsonObj) {
    const Node& node = jsonObj.impl().node;
    ReadArray(node, "arrTeamCached", *m_ListTeamCached);
    ReadArray(node, "arrSlotAACached", *m_ListSlotAACached);
    ReadArray(node, "arrRelicCached", *m_ListRelicsCached);
}

std::string DataCacheToServe::ToStoredText() const {
    Node arr = Node::array();
    arr.push_back(ToJSONObject().impl().node);
    return arr.dump();
}

std::optional<DataCacheToServe> DataCacheToServe::FromStoredText(std::string_view text) {
    std::optional<DataCacheToServe> last;
    // Each emplace builds a new workspace with its own lists and discards the one before, so
    // nothing is merged: of two elements the second survives.
    for (const JSONClass& element : JSONClass::ParseArray(text)) last.emplace(element);
    return last;
}
