#pragma once
// One restriction of a line-up rule: which classes, factions or hero kinds it lists, and what listing
// means (RuleInfo::permisstion: 0 banned, 1 only these, 2 no effect).
#include <cstdint>
#include <vector>

class RuleInfo {
public:
    int32_t type = 0;
    int32_t permisstion = 2;
};

class HeroesRule {
public:
    explicit HeroesRule(int32_t ruleType = 0) { info.type = ruleType; }

    std::vector<int32_t> data;
    RuleInfo info;

    bool IsEnable() const { return !data.empty(); }
};
