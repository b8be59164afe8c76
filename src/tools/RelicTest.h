#pragma once
// The relics one side of a test battle carries: relicId[i] is a relic kind, number[i] how many of it.
// Two saved forms: the settings store's record (keys "relicId", "number", by JsonFields) and the
// tool workspace's object (keys "arrRelicId", "arrNumber", every count a JSON string).
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/JsonRecord.h"

class JSONClass;

class RelicTest {
public:
    std::vector<int32_t> relicId;
    std::vector<int32_t> number;

    RelicTest() = default;
    explicit RelicTest(const JSONClass& jsonObj);

    JSONClass ToJSONObject() const;
    // A missing list is kept as it was; a present one is replaced.
    void ImportFromJSONObject(const JSONClass& jsonObj);

    static auto JsonFields() {
        using engine::json::Field;
        return std::tuple(Field("relicId", &RelicTest::relicId), Field("number", &RelicTest::number));
    }
};
