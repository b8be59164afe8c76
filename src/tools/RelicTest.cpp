/*
 * Converts the two relic lists to and from the tool workspace's JSON object, where both directions
 * must use the same two key names.
 */
#include "tools/RelicTest.h"

#include "battle/JSONClass.h"
#include "battle/JSONClassBridge.h"
#include "tools/ToolJsonValues.h"

namespace {

void ReadList(const ToolJson::Node& obj, const char* key, std::vector<int32_t>& out) {
    const ToolJson::Node* arr = ToolJson::ArrayAt(obj, key);
    if (!arr) return;
    // Cleared only after the array is found, so a repeated import replaces the old values instead
    // of adding to them.
    out.clear();
    for (const auto& v : *arr) out.push_back(ToolJson::ReadInt(v));
}

}  // namespace

RelicTest::RelicTest(const JSONClass& jsonObj) { ImportFromJSONObject(jsonObj); }

JSONClass RelicTest::ToJSONObject() const {
    JSONClass out;
    out.impl().node["arrRelicId"] = ToolJson::TextArray(relicId);
    out.impl().node["arrNumber"] = ToolJson::TextArray(number);
    return out;
}

void RelicTest::ImportFromJSONObject(const JSONClass& jsonObj) {
    ReadList(jsonObj.impl().node, "arrRelicId", relicId);
    ReadList(jsonObj.impl().node, "arrNumber", number);
}
