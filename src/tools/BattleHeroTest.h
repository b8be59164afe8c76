#pragma once
// One hand-made hero of the battle test scenes, as they save and send it. The test-battle requests
// read it field by field; fields stand in the order the scenes write them.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "state/models/PointModel.h"

class HeroModel;

class BattleHeroTest {
public:
    // point is indexed like PointModel's stats, up to the base HP.
    static constexpr int POINT_COUNT = PointModel::BASE_HP + 1;
    static constexpr int ATTACK = PointModel::ATTACK;
    static constexpr int ARMOR = PointModel::ARMOR;
    static constexpr int HP = PointModel::HP;
    static constexpr int SPEED = PointModel::SPEED;
    static constexpr int ANGER = PointModel::ANGER;
    static constexpr int SKILL_DAMAGE = PointModel::SKILL_DAMAGE;
    static constexpr int PRECISION = PointModel::PRECISION;
    static constexpr int BLOCK = PointModel::BLOCK;
    static constexpr int CRIT = PointModel::CRIT;
    static constexpr int CRIT_DAMAGE = PointModel::CRIT_DAMAGE;
    static constexpr int ARMOR_BREAK = PointModel::ARMOR_BREAK;
    static constexpr int CONTROL_IMMUNE = PointModel::CONTROL_IMMUNE;
    static constexpr int REDUCE_DAMAGE = PointModel::REDUCE_DAMAGE;
    static constexpr int HOLY_DAMAGE = PointModel::HOLY_DAMAGE;
    static constexpr int BASE_ATTACK = PointModel::BASE_ATTACK;
    static constexpr int BASE_ARMOR = PointModel::BASE_ARMOR;
    static constexpr int BASE_HP = PointModel::BASE_HP;
    static constexpr int kMaxTier = 6;

    // A new hero has plain base stats; the rest are 0.
    std::array<int32_t, POINT_COUNT> point{1000, 50, 3000, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 50, 3000};
    int32_t pos = 0;  // slot in the line-up, 0-5
    int32_t star = 1;
    int32_t tier = 0;
    int32_t m_HeroKey = 0;  // static hero key (first test scene); 0 in the second
    int64_t heroId = 0;     // the head's running number in its team editor
    int32_t level = 1;
    // Picture genes; -1 = not chosen.
    int32_t genEar = -1;
    int32_t genHat = -1;
    int32_t genMouth = -1;
    int32_t genTail = -1;
    int32_t genEye = -1;
    int32_t genWeapon = -1;
    int32_t bodyColor = -1;
    int32_t shirtID = -1;
    int32_t faction = 0;
    // The second scene's picture model (built from its text); none in the first.
    std::shared_ptr<HeroModel> m_HeroModel;

    // The record as the settings store keeps it: every field by name in the order above, each scalar
    // a JSON string of its decimal text, point an array of such strings, m_HeroModel a nested object
    // of the model's fields (their defaults when there is no model).
    std::string ToJson() const;
    // A record from that text; numbers are taken from JSON numbers or decimal strings, anything else
    // reads 0, an absent field keeps its default. Nothing (logged) for a text that is no JSON object.
    static std::optional<BattleHeroTest> FromJson(std::string_view text);
};
