#pragma once
// One hero as a line-up rule judges it: a verdict per rule type and the resulting stage.
#include <cstdint>
#include <map>
#include <memory>

class HeroModel;
class HeroesRule;

class HeroRuleModel {
public:
    static constexpr int RULE_NONE = 0;
    static constexpr int RULE_HEROES = 1;
    static constexpr int RULE_CLASS = 2;
    static constexpr int RULE_FACTION = 3;
    static constexpr int RULE_VILLAGE = 4;
    static constexpr int RULE_SP = 5;

    // Stages.
    static constexpr int UNAUTHORIZED = 0;
    static constexpr int ALLOWED = 1;
    static constexpr int NORMAL = 2;
    static constexpr int SP = 3;

    // Verdicts.
    static constexpr int VERDICT_NOT_AUTHORIZED = 0;
    static constexpr int VERDICT_ALLOWED = 1;
    static constexpr int VERDICT_NOT_CONCERNED = 2;

    HeroRuleModel() = default;
    explicit HeroRuleModel(std::shared_ptr<HeroModel> hero) : m_HeroModel(std::move(hero)) {}

    std::shared_ptr<HeroModel> m_HeroModel;
    std::map<int, int> infoRule;
    int32_t stage = ALLOWED;

    // Judges the hero by the rule (one verdict per rule type, the latest kept), then UpdateData.
    void AddRule(const HeroesRule& rule);
    // Stage 0 when any verdict is 0, else 1.
    void UpdateData();
    bool IsBan() const { return stage == UNAUTHORIZED; }
    bool IsSP() const { return stage == SP; }
    void SetHeroSp() { stage = SP; }

    // The verdict of a permission for a value listed or not (the table of rule types 1-3).
    static int Verdict(int permisstion, bool listed);
};
