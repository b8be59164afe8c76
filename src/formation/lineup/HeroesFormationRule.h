#pragma once
// What a battle mode allows in its line-up: teams and their sizes, classes, factions and hero kinds,
// lent support heroes, carried health and a minimum power. The default rule allows one team of six.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formation/lineup/HeroRuleModel.h"
#include "formation/lineup/HeroesRule.h"

namespace pbdson {
class ListCommonVector;
}

class HeroesFormationRule {
public:
    HeroesFormationRule();
    // From the reply to action 279; a reply of another shape is logged and leaves the default rule
    // (see IsFromServer).
    HeroesFormationRule(const pbdson::ListCommonVector& reply, bool keepServerFactionIds);

    // The rule of a 279 reply, or nullopt (logged) for a reply too short to be one.
    static std::optional<HeroesFormationRule> FromReply(const pbdson::ListCommonVector& reply,
                                                        bool keepServerFactionIds);

    int32_t countTeam = 1;
    int32_t countMaxHeroInTeam = 6;
    std::optional<std::vector<int32_t>> arrCountMaxHeroPerTeam;
    std::vector<std::shared_ptr<HeroRuleModel>> lstHeroSp;
    HeroesRule mRuleHeroes{HeroRuleModel::RULE_HEROES};
    HeroesRule mRuleClass{HeroRuleModel::RULE_CLASS};
    HeroesRule mRuleFaction{HeroRuleModel::RULE_FACTION};
    bool showHp = false;
    int64_t limitPower = 0;

    // The maximum heroes of team t: the per-team array when present, else countMaxHeroInTeam.
    int MaxHeroInTeam(int team) const;
    // Judges the hero with the faction, class and hero rules, in that order.
    void Judge(HeroRuleModel& hero) const;
    std::string ToString() const { return {}; }

    // Whether the reply can be read as a rule (six vectors, a team count of 1 or more, vector 0 holding
    // the team count + 3 numbers).
    static bool IsReadable(const pbdson::ListCommonVector& reply);
};
