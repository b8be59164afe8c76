/*
 * Checks how battle skills and their parts are read from JSON, written back and queried. JSONClass
 * reads typed values by key, and the effect, camera, projectile and skill classes fill themselves
 * from it, with rules for absent keys and limits for some numbers. BaseSkill::CreateFromJSON picks
 * the class from "type"; the round trip writes a full laser skill, parses the text and compares a
 * second writing with the first. The other tests cover cast durations, preload lists, the passive
 * skill that has no JSON form, and table rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/JSONClass.h"
#include "battle/JSONClassBridge.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/DamageSplitInfo.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/FollowingCameraInfo.h"
#include "battle/skills/PlayVideo.h"
#include "battle/skills/ShakeCameraInfo.h"
#include "battle/skills/SkillAoe.h"
#include "battle/skills/SkillHorizontal.h"
#include "battle/skills/SkillLaser.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/skills/SkillPassive.h"
#include "battle/skills/SkillRange.h"
#include "battle/skills/SkillVertical.h"
#include "engine/testing/EngineFixture.h"

namespace {

class SkillConfigTest : public engine::testing::EngineFixture {};

// A text that does not parse is reported as a failure and replaced by an empty object, so the test
// goes on. EXPECT is used since gtest's ASSERT macros cannot return from a function that has a
// result.
JSONClass Json(std::string_view text) {
    auto json = JSONClass::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    return json.value_or(JSONClass());
}

TEST_F(SkillConfigTest, ValuesReadAsStringsOrBareValuesAndAbsentOnesReadZero) {
    // The same number is given once as text and once bare, as both forms must read alike. Spaces
    // around a number are ignored, so "  7 " gives 7, while "x1" is no number and gives 0, the
    // same as an absent key.
    JSONClass json = Json(R"({"a":"12","b":12,"c":"1.5","d":1.5,"e":"x1","f":"  7 ","g":true})");
    EXPECT_EQ(json.GetInt("a"), 12);
    EXPECT_EQ(json.GetInt("b"), 12);
    EXPECT_FLOAT_EQ(json.GetFloat("c"), 1.5f);
    EXPECT_FLOAT_EQ(json.GetFloat("d"), 1.5f);
    EXPECT_EQ(json.GetInt("e"), 0);
    EXPECT_EQ(json.GetInt("f"), 7);
    EXPECT_EQ(json.GetInt("missing"), 0);
    EXPECT_EQ(json.GetString("missing"), "");
    EXPECT_EQ(json.GetString("b"), "12");
    EXPECT_TRUE(json.GetBool("g"));
}

// A text counts as true unless it is empty or spells false, in upper or lower case; that is why
// "yes" passes. Bare booleans keep their value.
TEST_F(SkillConfigTest, BooleanRule) {
    struct Case {
        const char* value;
        bool expected;
    } cases[] = {{R"("1")", true},   {R"("true")", true},   {R"("TRUE")", true},
                 {R"("yes")", true}, {R"("FALSE")", false}, {R"("false")", false},
                 {R"("")", false},   {"true", true},        {"false", false}};
    for (const Case& c : cases) {
        // The value is pasted in with its own quotes, if it has them, so the table can hold both
        // the text "true" and the bare true.
        JSONClass json = Json(std::string(R"({"need_move_up":)") + c.value + "}");
        EXPECT_EQ(json.GetBool("need_move_up"), c.expected) << c.value;
    }
    // An absent key reads as false.
    EXPECT_FALSE(JSONClass().GetBool("need_move_up"));
}

TEST_F(SkillConfigTest, EffectInfoAbsentKeysReadZeroOrKeepInitialValues) {
    // Only two keys are given. The numbers that are absent become 0 and replace what the
    // constructor had set, so a config that leaves out the scale gets 0, not 0.6.
    EffectInfo effect(Json(R"({"path":"_Pack/Effects/Stun/Stun","animation":"Loop"})"));
    EXPECT_EQ(effect.m_OffsetLayerOrder, 0);  // not the constructor's 1
    EXPECT_FLOAT_EQ(effect.m_Scale, 0);       // not 0.6
    EXPECT_EQ(static_cast<int>(effect.m_ImpactPosition), 0);
    EXPECT_EQ(effect.m_PathType, PathType::SPINE);
    EXPECT_EQ(effect.m_OriginPosType, OriginPositionType::ORIGIN_HERO);
    EXPECT_EQ(effect.m_SortingLayer, "");
    EXPECT_EQ(effect.GetKeyToStoreInPool(), "_Pack/Effects/Stun/Stun");

    // With both paths present and path type 2, the prefab path is the pool key. Above, with only a
    // skeleton path, the key was that path.
    EffectInfo both(Json(R"({"path":"spine/a","path_prefab":"prefab/a","path_type":2})"));
    EXPECT_EQ(both.GetKeyToStoreInPool(), "prefab/a");
}

TEST_F(SkillConfigTest, ShakeAndZoomClamps) {
    // Levels are held to 1 to 10 and counts to 2 to 100: 0 and 1 become 1 and 2, 15 and 150 become
    // 10 and 100, and 5 and 7 pass unchanged. With no keys at all the count is 4, not the lower
    // limit of 2, so an absent count differs from a count of 0.
    struct ShakeCase {
        const char* json;
        int level, count;
    } shakes[] = {{R"({"shake_level":0,"shake_count":1})", 1, 2},
                  {R"({"shake_level":"15","shake_count":"150"})", 10, 100},
                  {R"({"shake_level":5,"shake_count":7})", 5, 7},
                  {R"({})", 1, 4}};
    for (const auto& c : shakes) {
        ShakeCameraInfo shake(Json(c.json));
        EXPECT_EQ(shake.m_ShakeLevel, c.level) << c.json;
        EXPECT_EQ(shake.m_ShakeCount, c.count) << c.json;
    }
    // Zoom is held to 1 to 10. Zero, a negative number and an absent key all end at 1, so the
    // camera scale never becomes 0 or flips.
    struct ZoomCase {
        const char* json;
        float zoom;
    } zooms[] = {{R"({"zoom":-2})", 1},  {R"({"zoom":0})", 1},        {R"({"zoom":12})", 10},
                 {R"({"zoom":10})", 10}, {R"({"zoom":"2.5"})", 2.5f}, {R"({})", 1}};
    for (const auto& c : zooms)
        EXPECT_FLOAT_EQ(FollowingCameraInfo(Json(c.json)).m_ZoomScale, c.zoom) << c.json;
    // The limits also hold without JSON: a zoom of 0 given to the constructor becomes 1, and on
    // the next line the chained setter raises a count of 0 to 2.
    EXPECT_FLOAT_EQ(FollowingCameraInfo(0, 0.2f, 0).m_ZoomScale, 1);
    EXPECT_EQ(ShakeCameraInfo().SetShakeLevel(11).SetShakeCount(0).m_ShakeCount, 2);
}

TEST_F(SkillConfigTest, SkillObjectPoolKeyAndMissingSpeedFactor) {
    // A sprite path of one space counts as blank, so the key falls back to the skeleton path.
    SkillObjectInfo blank(Json(R"({"path_spine":"spine/arrow","path_sprite":" "})"));
    EXPECT_EQ(blank.GetKeyToStoreInPool(), "spine/arrow");
    // Reading from JSON turns an absent speed factor into 0, while an object made without JSON
    // starts at 1, as checked at the end of this test.
    EXPECT_FLOAT_EQ(blank.m_SpeedFactor, 0);
    SkillObjectInfo sprite("sprite/rock", 0.5f, 45);
    EXPECT_EQ(sprite.GetKeyToStoreInPool(), "sprite/rock");
    EXPECT_FLOAT_EQ(SkillObjectInfo().m_SpeedFactor, 1);
}

// Builds a laser with its lists and optional parts filled, mostly with values unlike the defaults,
// so that a key dropped on writing or reading shows up. The tests that use it change only their
// own copy, since each call makes new objects.
std::shared_ptr<SkillLaser> FullLaser() {
    auto beam = std::make_shared<SkillObjectInfo>("spine/beam", "loop", 0.7f, 10);
    beam->m_SpeedFactor = 2.5f;
    beam->m_OffsetPosition = {0.25f, -1};
    // 0.35 is the cast delay. The beam and the hit spark are separate objects: the beam has a
    // skeleton and the spark only a sprite, which decides later which of them is listed for
    // preloading.
    auto laser = std::make_shared<SkillLaser>("Attack2", 0.35f, beam,
                                              std::make_shared<SkillObjectInfo>("sprite/spark", 1, 0));
    laser->m_DelayBattleEffect = 0.4f;
    // A fixed time of 0 means none is set, so the cast duration comes from the skill's own times.
    laser->m_FixedSkillTime = 0;
    laser->needMoveUp = true;
    // Has both a skeleton and a prefab path. The preload list therefore names this effect twice.
    auto cast = std::make_shared<EffectInfo>("spine/cast", "prefab/cast", "Start", "Loop", 3,
                                             engine::Vec2{1, 0.5f}, 0.1f, 1.2f, true, "_Pack/Sounds/boom");
    cast->m_EffectName = "Cast";
    cast->m_SortingLayer = "BeyondCanvas";
    cast->m_OriginPosType = OriginPositionType::ORIGIN_COORDINATE;
    cast->m_PathType = PathType::PREFABS;
    cast->m_ParticleScalingMode = ParticleScalingMode::SHAPE;
    cast->m_ImpactPosition = EffectImpactPosition::GROUND;
    laser->AddCastEffect(cast);
    // The prefab path is empty, so this effect is listed only once.
    laser->AddImpactEffect(
        std::make_shared<EffectInfo>("spine/hit", "", "Hit", 2, EffectImpactPosition::BODY));
    laser->m_ListPlaySkillVideo.push_back(std::make_shared<PlayVideo>(0.3f, "video/ult"));
    laser->m_LstShakeCamInfo.push_back(
        std::make_shared<ShakeCameraInfo>(ShakeCameraInfo(0.1f, 0.6f).SetShakeLevel(3)));
    laser->m_lstDmgSplitInfo.push_back(std::make_shared<DamageSplitInfo>(0.0f));
    laser->m_lstDmgSplitInfo.push_back(std::make_shared<DamageSplitInfo>(0.25f));
    auto follow = std::make_shared<FollowingCameraInfo>(0.2f, 0.5f, 1.5f);
    follow->m_MasterSubject = CameraMasterObject::HERO_TARGET;
    follow->SetSubjectOffset({0.5f, 0.75f});
    laser->m_lstFollowingCamInfo.push_back(follow);
    return laser;
}

TEST_F(SkillConfigTest, SkillRoundTripKeepsEveryKey) {
    auto original = FullLaser();
    JSONClass written = original->ToJSONObject();
    // The writer stores every value as a text.
    EXPECT_NE(written.ToString().find(R"("type":"4")"), std::string::npos);
    // Goes through text and back instead of handing over the object, so the reader has to cope
    // with numbers and booleans stored as strings.
    auto back = BaseSkill::CreateFromJSON(*JSONClass::Parse(written.ToString()));
    auto laser = std::dynamic_pointer_cast<SkillLaser>(back);
    // Checks that type 4 produced a laser before its fields are used through the pointer.
    ASSERT_NE(laser, nullptr);
    // Compares the whole output as text. This works because JSONClass keeps its keys in the order
    // they were set, and it covers keys that have no check of their own below.
    EXPECT_EQ(laser->ToJSONObject().ToString(), written.ToString());
    EXPECT_EQ(laser->m_AnimationName, "Attack2");
    EXPECT_FLOAT_EQ(laser->m_DelayCastEffect, 0.35f);
    EXPECT_TRUE(laser->needMoveUp);
    EXPECT_FLOAT_EQ(laser->m_SkillObjInfo->m_OffsetPosition.x, 0.25f);
    EXPECT_FLOAT_EQ(laser->m_SkillObjInfo->m_SpeedFactor, 2.5f);
    EXPECT_EQ(laser->m_SkillObjInfoHit->m_PathSprite, "sprite/spark");
    const EffectInfo& cast = *laser->m_LstCastEffectInfo.at(0);
    EXPECT_EQ(cast.m_SortingLayer, "BeyondCanvas");
    EXPECT_EQ(cast.m_ParticleScalingMode, ParticleScalingMode::SHAPE);
    EXPECT_EQ(cast.m_ImpactPosition, EffectImpactPosition::GROUND);
    EXPECT_TRUE(cast.needScaleParticlePrefab);
    EXPECT_EQ(laser->m_LstShakeCamInfo.at(0)->m_ShakeLevel, 3);
    EXPECT_EQ(laser->m_lstDmgSplitInfo.size(), 2u);
    EXPECT_EQ(laser->m_lstFollowingCamInfo.at(0)->m_MasterSubject, CameraMasterObject::HERO_TARGET);
    EXPECT_FLOAT_EQ(laser->m_lstFollowingCamInfo.at(0)->m_SubjectOffset.y, 0.75f);
}

// The kind number of the object's class (not of its m_SkillType, which JSON overwrites).
int KindOf(const BaseSkill& skill) {
    // The classes are tried in turn and the first match gives the number; 0 means none of the six,
    // as for a passive skill.
    if (dynamic_cast<const SkillMelee*>(&skill)) return 1;
    if (dynamic_cast<const SkillRange*>(&skill)) return 2;
    if (dynamic_cast<const SkillAoe*>(&skill)) return 3;
    if (dynamic_cast<const SkillLaser*>(&skill)) return 4;
    if (dynamic_cast<const SkillVertical*>(&skill)) return 5;
    if (dynamic_cast<const SkillHorizontal*>(&skill)) return 6;
    return 0;
}

TEST_F(SkillConfigTest, KindByTypeAndOptionalLists) {
    // Types 1 to 6 each have their own class. The other numbers tried, 0, 7 and 9, become a
    // horizontal skill, yet m_SkillType keeps the number read, so the class and the stored type
    // can differ.
    struct Case {
        int type;
        int expectedKind;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 6}, {9, 6}, {0, 6}};
    for (const auto& c : cases) {
        // Only the type is given, so the list keys are absent and must give empty lists, not an
        // error.
        auto skill = BaseSkill::CreateFromJSON(Json("{\"type\":\"" + std::to_string(c.type) + "\"}"));
        int kind = KindOf(*skill);
        EXPECT_EQ(kind, c.expectedKind) << c.type;
        EXPECT_EQ(skill->m_SkillType, c.type);  // "type" 9 stays 9
        EXPECT_TRUE(skill->m_ListPlaySkillVideo.empty());
        EXPECT_TRUE(skill->m_LstShakeCamInfo.empty());
        EXPECT_TRUE(skill->m_lstDmgSplitInfo.empty());
        EXPECT_TRUE(skill->m_lstFollowingCamInfo.empty());
    }
}

TEST_F(SkillConfigTest, CastDurationAndPreloadLists) {
    auto laser = FullLaser();
    laser->m_DurationSkill = 1.25f;
    // Without a fixed time the duration is the skill's 1.25 plus the 0.4 delay of the battle
    // effect, 1.65 in all. The cast delay of 0.35 is not part of the sum.
    EXPECT_FLOAT_EQ(laser->GetDurationCast(), 1.25f + 0.4f);
    laser->m_FixedSkillTime = 2;
    // A fixed time above 0 replaces the sum, even though 2 is longer than 1.65.
    EXPECT_FLOAT_EQ(laser->GetDurationCast(), 2);
    // Cast effect with both paths twice, the impact effect with a skeleton once.
    auto effects = laser->GetListSpineEffectInfo();
    ASSERT_EQ(effects.size(), 3u);
    // Compares pointers: the list holds the same effect object twice, not two copies of it.
    EXPECT_EQ(effects[0], effects[1]);
    EXPECT_EQ(effects[2]->m_PathSpineSkeleton, "spine/hit");
    // The sprite spark has no skeleton.
    EXPECT_EQ(laser->GetListSpineSkillObjectInfo().size(), 1u);
    // This projectile has only a sprite, so there is no skeleton to preload.
    SkillRange range("Attack", 0.2f, std::make_shared<SkillObjectInfo>("sprite/rock", 1, 0));
    EXPECT_TRUE(range.GetListSpineSkillObjectInfo().empty());
}

TEST_F(SkillConfigTest, PassiveHasNoJsonForm) {
    SkillPassive passive;
    // Exporting logs an error and returns an empty object rather than throwing.
    EXPECT_EQ(passive.ToJSONObject().ToString(), "{}");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- SkillPassive can not be exported!!!"));
    passive.ImportFromJSONObject(Json(R"({"animation":"x"})"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "----- SkillPassive can not be imported!!!"));
    // The refused import leaves the object as it was: the animation "x" is not taken over.
    EXPECT_EQ(passive.m_AnimationName, "");
}

}  // namespace

namespace {

TEST_F(SkillConfigTest, TableRowsFromAnArrayOrAParsedRow) {
    // Elements that are not objects are skipped, so the bare 5 disappears and the row with key 2
    // moves up to index 1.
    auto rows = JSONClass::ParseArray(R"([{"key":"1","name":"A"}, 5, {"key":2}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].GetInt("key"), 2);
    // A root of the wrong kind and a text that is not JSON both give an empty list, so a caller
    // cannot tell them from an empty table. Parse, for a single object, reports the wrong kind
    // through an empty optional instead.
    EXPECT_TRUE(JSONClass::ParseArray("{}").empty());
    EXPECT_TRUE(JSONClass::ParseArray("not json").empty());
    EXPECT_FALSE(JSONClass::Parse("[1]").has_value());
    // Values that were parsed are written back in their own form: "1" stays a text and 2 stays a
    // number. Values stored with Set come out as texts, as the last check shows.
    EXPECT_EQ(JSONClass::ArrayToString(rows), R"([{"key":"1","name":"A"},{"key":2}])");
    // Takes an object already parsed by nlohmann::json, without going through text again. A value
    // that is no object, like the array below, becomes an empty JSONClass.
    JSONClass bridged = MakeJSONClass(nlohmann::json::parse(R"({"name":"B","scale":0.5})"));
    EXPECT_EQ(bridged.GetString("name"), "B");
    EXPECT_FLOAT_EQ(bridged.GetFloat("scale"), 0.5f);
    EXPECT_EQ(MakeJSONClass(nlohmann::json::array()).ToString(), "{}");
    // Setting a key again keeps its first position.
    JSONClass json;
    json.Set("b", 1);
    json.Set("a", 2);
    // Replaces the value 1 with 3 but leaves "b" ahead of "a". The text comparison of the skill
    // round trip relies on such a stable order.
    json.Set("b", 3);
    EXPECT_EQ(json.ToString(), R"({"b":"3","a":"2"})");
}

}  // namespace
