/*
 * Builds a battle mode's line-up rule from a server reply, or from defaults when the reply cannot
 * be read. IsReadable guards both FromReply and the constructor; past it, the constructor indexes
 * the six vectors and the team sizes without further checks. The class, faction and hero
 * restrictions each fall back to their default on their own, and support heroes are collected as
 * models already marked SP. Judge runs the three restrictions over one hero.
 */
#include "formation/lineup/HeroesFormationRule.h"

#include <fmt/format.h>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "net/proto/Envelope.h"
#include "state/models/HeroModel.h"

namespace {

constexpr size_t kVectors = 6;
constexpr size_t kSupportGroup = 5;
// Same order as the vectors of the reply. The Village vector is logged but sets no rule.
constexpr const char* kLabels[kVectors] = {
    "CountTeam-MaxHeroInTeam", "Class", "Faction", "Village", "Heroes", "Support"};

void LogVector(const char* label, const std::vector<int64_t>& values) {
    std::string line = label;
    line += ":";
    for (size_t i = 0; i < values.size(); ++i) line += (i ? "," : " ") + std::to_string(values[i]);
    engine::Debug::Log(line);
}

// Permission then values; nothing read (the rule's default kept) for one value or none.
template <class Convert>
bool ReadRule(const std::vector<int64_t>& values, HeroesRule& rule, Convert convert) {
    // {0, 3, 5} sets permission 0 and lists 3 and 5 (after conversion), whereas {0} alone leaves
    // both permission and list as they were.
    if (values.size() <= 1) return false;
    rule.info.permisstion = static_cast<int32_t>(values[0]);
    rule.data.clear();
    for (size_t i = 1; i < values.size(); ++i) rule.data.push_back(convert(values[i]));
    return true;
}

}  // namespace

// Classes and factions are allowed by being listed, so a value outside these lists is refused. The
// hero list has permission 0 and stays empty, which bans no hero.
HeroesFormationRule::HeroesFormationRule() {
    mRuleClass.info.permisstion = 1;
    mRuleClass.data = {1, 2, 4, 3, 5};
    mRuleFaction.info.permisstion = 1;
    mRuleFaction.data = {6, 1, 5, 4, 2, 3};
    mRuleHeroes.info.permisstion = 0;
}

bool HeroesFormationRule::IsReadable(const pbdson::ListCommonVector& reply) {
    if (reply.aVector().size() < kVectors) return false;
    const auto& head = reply.aVector()[0].aLong();
    // Refusing counts below 1 here keeps the unsigned cast below from turning a negative count
    // into a huge one.
    if (head.empty() || head[0] < 1) return false;
    // The team count is the server's; a count whose sizes are not all there is no rule.
    return static_cast<uint64_t>(head[0]) + 3 <= head.size();
}

std::optional<HeroesFormationRule> HeroesFormationRule::FromReply(const pbdson::ListCommonVector& reply,
                                                                  bool keepServerFactionIds) {
    if (!IsReadable(reply)) {
        const auto& vectors = reply.aVector();
        engine::Debug::LogError(fmt::format("Rule reply not read: {} vectors, vector 0 of {} numbers",
                                            vectors.size(), vectors.empty() ? 0 : vectors[0].aLong().size()));
        return std::nullopt;
    }
    return HeroesFormationRule(reply, keepServerFactionIds);
}

// The default constructor runs first, so whatever the reply leaves out already holds its default.
HeroesFormationRule::HeroesFormationRule(const pbdson::ListCommonVector& reply, bool keepServerFactionIds)
    : HeroesFormationRule() {
    if (!IsReadable(reply)) {
        engine::Debug::LogError("Rule reply not read: the default rule stays");
        return;
    }
    const auto& vectors = reply.aVector();
    for (size_t v = 0; v < kVectors; ++v) LogVector(kLabels[v], vectors[v].aLong());

    const auto& head = vectors[0].aLong();
    countTeam = static_cast<int32_t>(head[0]);
    std::vector<int32_t> sizes;
    // Sizes start at index 3: a head of {2, 0, 0, 6, 5} gives two teams, of 6 and 5 heroes.
    for (int32_t k = 0; k < countTeam; ++k) sizes.push_back(static_cast<int32_t>(head[k + 3]));
    arrCountMaxHeroPerTeam = std::move(sizes);

    if (!ReadRule(vectors[1].aLong(), mRuleClass,
                  [](int64_t code) { return static_cast<int32_t>(Utils::ParseClass(code)); }))
        engine::Debug::Log("Rule Class Set Default !");

    const bool faction = ReadRule(vectors[2].aLong(), mRuleFaction, [&](int64_t id) {
        return keepServerFactionIds ? static_cast<int32_t>(id)
                                    : static_cast<int32_t>(Utils::ParseFaction(id));
    });
    if (faction) {
        for (int32_t f : mRuleFaction.data)
            engine::Debug::Log(
                fmt::format("------- faction {0} -> permission: {1}", f, mRuleFaction.info.permisstion));
    } else {
        engine::Debug::Log("Rule Faction Set Default !");
    }

    if (!ReadRule(vectors[4].aLong(), mRuleHeroes, [](int64_t key) { return static_cast<int32_t>(key); }))
        engine::Debug::Log("Rule Heroes Set Default !");

    const auto& support = vectors[5].aLong();
    if (support.size() <= 1) {
        engine::Debug::Log("Rule Heroes Support null");
        return;
    }
    // An incomplete last group is not read.
    for (size_t g = 0; g + kSupportGroup <= support.size(); g += kSupportGroup) {
        // A group is hero id, key, star, level and health percent. With 12 numbers the groups at 0
        // and 5 are read and the last two numbers are dropped. An unknown key skips only its own
        // group.
        auto hero = DbManager::GetInstance().GetHeroModelCopy(support[g + 1]);
        if (!hero) {
            engine::Debug::LogError("Rule support hero of unknown key " + std::to_string(support[g + 1]));
            continue;
        }
        hero->m_HeroId = support[g];
        hero->m_Star = static_cast<int>(support[g + 2]);
        hero->m_Level = static_cast<int>(support[g + 3]);
        hero->SetHpPercent(static_cast<int>(support[g + 4]));
        auto model = std::make_shared<HeroRuleModel>(hero);
        model->SetHeroSp();
        engine::Debug::Log(hero->m_HeroName + " " + std::to_string(hero->m_Star) + " " +
                           std::to_string(hero->m_Level));
        lstHeroSp.push_back(std::move(model));
    }
}

// With sizes {6, 5}, team 1 gets 5 and team 2 gets 0: an index outside the array falls to 0, not
// to countMaxHeroInTeam.
int HeroesFormationRule::MaxHeroInTeam(int team) const {
    if (arrCountMaxHeroPerTeam) {
        if (team >= 0 && team < static_cast<int>(arrCountMaxHeroPerTeam->size()))
            return (*arrCountMaxHeroPerTeam)[team];
        return 0;
    }
    return countMaxHeroInTeam;
}

// The order of the three does not change the resulting stage. AddRule recomputes the stage, so an
// SP mark has to be set after judging to last.
void HeroesFormationRule::Judge(HeroRuleModel& hero) const {
    hero.AddRule(mRuleFaction);
    hero.AddRule(mRuleClass);
    hero.AddRule(mRuleHeroes);
}
