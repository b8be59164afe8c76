/*
 * Turns one battle test hero into JSON text and back. ToJson and FromJson walk the same two key
 * tables around a separately handled heroId, and ModelNode and ReadModel share kModelFields for
 * the nested hero model, so one table row serves both directions. Reading starts from a
 * default-built record and overwrites only what the text holds.
 */
#include "tools/BattleHeroTest.h"

#include <charconv>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/Debug.h"
#include "state/models/HeroModel.h"
#include "tools/ToolJsonValues.h"

namespace {

using ToolJson::Node;

// The record's scalar fields after point, in their written order.
struct RecordInt {
    // Written by ToJson and looked up by FromJson: after a rename, texts already stored no longer
    // match and the field keeps its default.
    const char* key;
    int32_t BattleHeroTest::*field;
};
constexpr RecordInt kBeforeHeroId[] = {
    {"pos", &BattleHeroTest::pos},
    {"star", &BattleHeroTest::star},
    {"tier", &BattleHeroTest::tier},
    {"m_HeroKey", &BattleHeroTest::m_HeroKey},
};
// heroId stands between the two tables because it is an int64_t, and RecordInt can only point at
// int32_t members.
constexpr RecordInt kAfterHeroId[] = {
    {"level", &BattleHeroTest::level},         {"genEar", &BattleHeroTest::genEar},
    {"genHat", &BattleHeroTest::genHat},       {"genMouth", &BattleHeroTest::genMouth},
    {"genTail", &BattleHeroTest::genTail},     {"genEye", &BattleHeroTest::genEye},
    {"genWeapon", &BattleHeroTest::genWeapon}, {"bodyColor", &BattleHeroTest::bodyColor},
    {"shirtID", &BattleHeroTest::shirtID},     {"faction", &BattleHeroTest::faction},
};

// The hero model's saved fields, in its declaration order; the enums as their table numbers.
using ModelField = std::variant<int HeroModel::*, int64_t HeroModel::*, bool HeroModel::*, float HeroModel::*,
                                std::string HeroModel::*, HeroClass HeroModel::*, HeroFaction HeroModel::*>;
// Pairs a JSON key with a typed member pointer; std::visit on field then picks the conversion by
// the member's type.
struct ModelKey {
    const char* key;
    ModelField field;
};
// A new row is saved and loaded without further code, provided the member's type is one of
// ModelField's alternatives. m_ListSkillId is a shared list that fits none of them, so ModelNode
// and ReadModel handle it apart.
const ModelKey kModelFields[] = {
    {"genEar", &HeroModel::genEar},
    {"genHat", &HeroModel::genHat},
    {"genMouth", &HeroModel::genMouth},
    {"genTail", &HeroModel::genTail},
    {"genEye", &HeroModel::genEye},
    {"genWeapon", &HeroModel::genWeapon},
    {"bodyColor", &HeroModel::bodyColor},
    {"shirtID", &HeroModel::shirtID},
    {"m_IsHeroNFT", &HeroModel::m_IsHeroNFT},
    {"m_BreedNum", &HeroModel::m_BreedNum},
    {"m_MaxBreedNum", &HeroModel::m_MaxBreedNum},
    {"m_HeroKey", &HeroModel::m_HeroKey},
    {"m_HeroId", &HeroModel::m_HeroId},
    {"m_SpineKey", &HeroModel::m_SpineKey},
    {"m_HeroName", &HeroModel::m_HeroName},
    {"m_HeroDesc", &HeroModel::m_HeroDesc},
    {"m_Class", &HeroModel::m_Class},
    {"m_Faction", &HeroModel::m_Faction},
    {"m_HeroVillage", &HeroModel::m_HeroVillage},
    {"m_Stamina", &HeroModel::m_Stamina},
    {"m_WeaponKey", &HeroModel::m_WeaponKey},
    {"m_ArmorKey", &HeroModel::m_ArmorKey},
    {"m_ShoesKey", &HeroModel::m_ShoesKey},
    {"m_AccessoryKey", &HeroModel::m_AccessoryKey},
    {"m_GemSlot1Key", &HeroModel::m_GemSlot1Key},
    {"m_GemSlot2Key", &HeroModel::m_GemSlot2Key},
    {"m_GemSlot3Key", &HeroModel::m_GemSlot3Key},
    {"m_GemSlot4Key", &HeroModel::m_GemSlot4Key},
    {"m_Release", &HeroModel::m_Release},
    {"m_ArtifactKey", &HeroModel::m_ArtifactKey},
    {"m_ArtifactStar", &HeroModel::m_ArtifactStar},
    {"m_StoneId", &HeroModel::m_StoneId},
    {"m_StoneIndex", &HeroModel::m_StoneIndex},
    {"m_Quality", &HeroModel::m_Quality},
    {"m_Star", &HeroModel::m_Star},
    {"m_Level", &HeroModel::m_Level},
    {"m_MaxLevel", &HeroModel::m_MaxLevel},
    {"m_Tier", &HeroModel::m_Tier},
    {"m_MaxTier", &HeroModel::m_MaxTier},
    {"mp_Attack", &HeroModel::mp_Attack},
    {"mp_Hp", &HeroModel::mp_Hp},
    {"mp_Armor", &HeroModel::mp_Armor},
    {"mp_Speed", &HeroModel::mp_Speed},
    {"m_CanGerma", &HeroModel::m_CanGerma},
    {"mp_PowerFromServer", &HeroModel::mp_PowerFromServer},
    {"mp_SkillDamage", &HeroModel::mp_SkillDamage},
    {"mp_Precision", &HeroModel::mp_Precision},
    {"mp_Block", &HeroModel::mp_Block},
    {"mp_Crit", &HeroModel::mp_Crit},
    {"mp_CritDamage", &HeroModel::mp_CritDamage},
    {"mp_ArmorBreak", &HeroModel::mp_ArmorBreak},
    {"mp_ControlImmune", &HeroModel::mp_ControlImmune},
    {"mp_ReduceDamage", &HeroModel::mp_ReduceDamage},
    {"mp_HolyDamage", &HeroModel::mp_HolyDamage},
    {"m_ExtraTag", &HeroModel::m_ExtraTag},
    {"mp_AttackScale", &HeroModel::mp_AttackScale},
    {"mp_HpScale", &HeroModel::mp_HpScale},
    {"mp_ArmorScale", &HeroModel::mp_ArmorScale},
    {"mp_SpeedScale", &HeroModel::mp_SpeedScale},
    {"mp_HpMax", &HeroModel::mp_HpMax},
    {"mp_Rage", &HeroModel::mp_Rage},
    {"mp_RageMax", &HeroModel::mp_RageMax},
    {"m_LockedInList", &HeroModel::m_LockedInList},
    {"m_LockedCrystalCrown", &HeroModel::m_LockedCrystalCrown},
    {"m_LockedTrialChampion", &HeroModel::m_LockedTrialChampion},
    {"m_LockedAllStarsLeague", &HeroModel::m_LockedAllStarsLeague},
    {"m_Number", &HeroModel::m_Number},
    {"m_Selected", &HeroModel::m_Selected},
    {"m_ParentID_1", &HeroModel::m_ParentID_1},
    {"m_ParentID_2", &HeroModel::m_ParentID_2},
    {"m_TimeCreatedMiliseconds", &HeroModel::m_TimeCreatedMiliseconds},
    {"m_IDClickHeroToShowSkillDetail", &HeroModel::m_IDClickHeroToShowSkillDetail},
    {"m_teamID", &HeroModel::m_teamID},
};

// std::to_chars gives the shortest text that reads back to the same float, whatever the locale:
// 0.1f becomes "0.1", not "0.100000001".
std::string FloatText(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

// Takes a JSON number, or a string that is a number from its first character to its last: "1.5"
// gives 1.5, while "1.5x", " 1.5" and an empty string give 0, as does text outside float's range.
float ReadFloat(const Node& v) {
    if (v.is_number()) return v.get<float>();
    if (!v.is_string()) return 0;
    const std::string& s = v.get_ref<const std::string&>();
    float out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty() ? out : 0;
}

Node ModelNode(const HeroModel& model) {
    Node out = Node::object();
    for (const ModelKey& k : kModelFields)
        std::visit(
            [&](auto field) {
                using T = std::remove_cvref_t<decltype(model.*field)>;
                const T& v = model.*field;
                // An enum goes out as its number; int, int64_t and bool share the last branch, so
                // true is written as "1".
                if constexpr (std::is_same_v<T, std::string>)
                    out[k.key] = v;
                else if constexpr (std::is_same_v<T, float>)
                    out[k.key] = FloatText(v);
                else if constexpr (std::is_enum_v<T>)
                    out[k.key] = ToolJson::Text(static_cast<int>(v));
                else
                    out[k.key] = ToolJson::Text(static_cast<int64_t>(v));
            },
            k.field);
    // A null list is written as an empty array, so the key is present either way.
    Node skills = Node::array();
    if (model.m_ListSkillId)
        for (int id : *model.m_ListSkillId) skills.push_back(ToolJson::Text(id));
    out["m_ListSkillId"] = std::move(skills);
    return out;
}

// Changes only members whose keys are in the node; the others keep what the model held before,
// which is their defaults for the fresh model FromJson passes in.
void ReadModel(const Node& node, HeroModel& model) {
    for (const ModelKey& k : kModelFields) {
        auto it = node.find(k.key);
        if (it == node.end()) continue;
        std::visit(
            [&](auto field) {
                using T = std::remove_cvref_t<decltype(model.*field)>;
                T& v = model.*field;
                // The branches mirror ModelNode's. A bool also accepts a JSON true, so "1", 1 and
                // true all read as true.
                if constexpr (std::is_same_v<T, std::string>)
                    v = ToolJson::TextAt(node, k.key);
                else if constexpr (std::is_same_v<T, float>)
                    v = ReadFloat(*it);
                else if constexpr (std::is_same_v<T, bool>)
                    v = ToolJson::ReadLong(*it) != 0 || (it->is_boolean() && it->get<bool>());
                else if constexpr (std::is_enum_v<T>)
                    v = static_cast<T>(ToolJson::ReadInt(*it));
                else if constexpr (std::is_same_v<T, int64_t>)
                    v = ToolJson::ReadLong(*it);
                else
                    v = ToolJson::ReadInt(*it);
            },
            k.field);
    }
    if (const Node* skills = ToolJson::ArrayAt(node, "m_ListSkillId")) {
        // A new vector replaces the pointer instead of refilling the old list, so another holder
        // of that list sees no change.
        auto list = std::make_shared<std::vector<int>>();
        for (const Node& id : *skills) list->push_back(ToolJson::ReadInt(id));
        model.m_ListSkillId = std::move(list);
    }
}

}  // namespace

std::string BattleHeroTest::ToJson() const {
    Node out = Node::object();
    Node points = Node::array();
    for (int32_t p : point) points.push_back(ToolJson::Text(p));
    out["point"] = std::move(points);
    for (const RecordInt& k : kBeforeHeroId) out[k.key] = ToolJson::Text(this->*k.field);
    out["heroId"] = ToolJson::Text(heroId);
    for (const RecordInt& k : kAfterHeroId) out[k.key] = ToolJson::Text(this->*k.field);
    // Without a model the fields of a default HeroModel are written. The key therefore always
    // holds an object, and a record read back from this text has a model even if the saved one had
    // none.
    out["m_HeroModel"] = ModelNode(m_HeroModel ? *m_HeroModel : HeroModel());
    return out.dump();
}

std::optional<BattleHeroTest> BattleHeroTest::FromJson(std::string_view text) {
    // The false turns off parse exceptions: bad text gives a discarded node, caught below together
    // with valid JSON of another kind, such as "[1]".
    Node node = Node::parse(text, nullptr, false);
    if (node.is_discarded() || !node.is_object()) {
        engine::Debug::LogError("BattleHeroTest: a saved hero that is no JSON object");
        return std::nullopt;
    }
    BattleHeroTest hero;
    // Stops at the shorter length: two entries set point[0] and point[1] and leave point[2] at its
    // default 3000, and surplus entries are ignored.
    if (const Node* points = ToolJson::ArrayAt(node, "point"))
        for (size_t i = 0; i < points->size() && i < hero.point.size(); ++i)
            hero.point[i] = ToolJson::ReadInt((*points)[i]);
    // The contains check preserves defaults other than 0: a text without "genEar" leaves it at -1,
    // one without "level" leaves that at 1.
    auto readInt = [&](const RecordInt& k) {
        if (node.contains(k.key)) hero.*k.field = ToolJson::IntAt(node, k.key);
    };
    for (const RecordInt& k : kBeforeHeroId) readInt(k);
    if (node.contains("heroId")) hero.heroId = ToolJson::LongAt(node, "heroId");
    for (const RecordInt& k : kAfterHeroId) readInt(k);
    // A missing key or a value that is no object leaves m_HeroModel null.
    if (auto it = node.find("m_HeroModel"); it != node.end() && it->is_object()) {
        hero.m_HeroModel = std::make_shared<HeroModel>();
        ReadModel(*it, *hero.m_HeroModel);
    }
    return hero;
}
