#pragma once
// The relics one side of a test battle carries: relicId[i] is a relic kind, number[i] how many of it.
#include <cstdint>
#include <vector>

class RelicTest {
public:
    std::vector<int32_t> relicId;
    std::vector<int32_t> number;
};
