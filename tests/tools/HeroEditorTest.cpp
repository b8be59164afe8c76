// The battle unit's developer editor: binding through the unit's rebuild, saving descriptions to the
// export folder, reloading them, and the refusals of descriptions it cannot handle.
#include "tools/HeroEditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ToolsFixture.h"
#include "battle/JSONClass.h"
#include "battle/record/DbBattleHeroes.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/screens/KvPool.h"
#include "battle/skills/EffectInfo.h"
#include "battle/skills/SkillAoe.h"
#include "battle/skills/SkillLaser.h"
#include "battle/skills/SkillMelee.h"
#include "battle/skills/SkillObjectInfo.h"
#include "battle/skills/SkillPassive.h"
#include "battle/skills/SkillRange.h"
#include "battle/units/BattleHero.h"
#include "frame/base/DevHooks.h"
#include "tools/ExportFolder.h"
#include "tools/SkillEditor.h"

namespace {

using Skills = HeroBattleInfo::SkillList;

// Each test gives a unit a description through SetHeroInfo and then works on the HeroEditor found
// on the same scene object. No test adds that editor itself: it appears through the bindHeroEditor
// hook while the unit takes its description, so SetHeroInfo must come before EditorOf is
// dereferenced.
class HeroEditorTest : public ToolsFixture {
protected:
    BattleHero* MakeUnit() {
        engine::SceneObject* go = engine::SceneObject::Create("Unit");
        return go->Add<BattleHero>();
    }

    // Assigns through the m_ListHeroSkill pointer, so it relies on the constructor having created
    // the list. The tests keep the returned pointer and compare it with the unit's
    // m_HeroBattleInfo to tell a kept description from a replaced one.
    static std::shared_ptr<HeroBattleInfo> Info(int key, Skills skills) {
        auto info = std::make_shared<HeroBattleInfo>(key);
        *info->m_ListHeroSkill = std::move(skills);
        return info;
    }

    static std::shared_ptr<BaseSkill> Melee(const std::string& animation) {
        return std::make_shared<SkillMelee>(animation, 0.25f);
    }

    // Looks the component up on every call and gives null when the unit has none, so a test that
    // rebuilds or reloads the unit gets the current editor, not a stale pointer.
    static HeroEditor* EditorOf(BattleHero* unit) { return unit->sceneObject()->Get<HeroEditor>(); }
};

TEST_F(HeroEditorTest, BindingGivesOneEntryPerSkillAndNoneForAPassiveOne) {
    BattleHero* unit = MakeUnit();
    auto info = Info(1203, {Melee("Attack"),
                            std::make_shared<SkillLaser>("Beam", 0.5f, std::make_shared<SkillObjectInfo>(), nullptr),
                            std::make_shared<SkillPassive>()});
    unit->SetHeroInfo(info);
    HeroEditor* editor = EditorOf(unit);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->cacheHeroKey, 1203);
    // Three entries, not two: the passive skill keeps its place as an empty entry, so an index
    // into mSkills is also the index of the skill in m_ListHeroSkill. Code that walks mSkills must
    // test an entry before using it.
    ASSERT_EQ(editor->mSkills.size(), 3u);
    ASSERT_TRUE(editor->mSkills[0]);
    ASSERT_TRUE(editor->mSkills[1]);
    EXPECT_FALSE(editor->mSkills[2]);
    EXPECT_EQ(editor->mSkills[0]->mSkillType, SkillEditor::SkillType::SKILL_MELEE);
    EXPECT_EQ(editor->mSkills[0]->m_AnimationName, "Attack");
    EXPECT_FLOAT_EQ(editor->mSkills[0]->m_DelayCastEffect, 0.25f);
    EXPECT_EQ(editor->mSkills[1]->mSkillType, SkillEditor::SkillType::SKILL_LASER);
    EXPECT_TRUE(editor->mSkills[1]->m_SkillObjInfo);

    // A rebuild binds again: one editor per skill, never more.
    unit->SetHeroInfo(Info(7, {Melee("A")}));
    // The count is taken a frame after the second binding. By then the two skill editors of the
    // first binding must be gone, leaving the single one for the new melee skill.
    RunFrames(1);
    EXPECT_EQ(EditorOf(unit)->mSkills.size(), 1u);
    EXPECT_EQ(static_cast<int>(unit->sceneObject()->GetAll<SkillEditor>().size()), 1);
}

// The animation type picks both the folder and the number that names the file. SPINE_MIX_GEN with
// key 55 and gene 7 goes to GenWeapon/7.txt and leaves the hero table alone. The other two kinds
// go to Heroes under their key, even when a gene is set, as 1204 with gene 3 shows.
TEST_F(HeroEditorTest, SavesToTheFileOfItsKindAndAddsAMissingHeroOnce) {
    struct Case {
        HeroAnimationType type;
        int key;
        int gene;
        std::string file;
        bool addsToTable;
    };
    const Case cases[] = {
        {HeroAnimationType::SPINE_MIX_GEN, 55, 7, "GenWeapon/7.txt", false},
        {HeroAnimationType::SPINE, 1203, 0, "Heroes/1203.txt", true},
        {HeroAnimationType::ANIMATOR, 1204, 3, "Heroes/1204.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The table is a singleton that outlives a case. Without the reset, the hero added by the
        // 1203 case would still be counted in the 1204 case, giving 2 where 1 is expected.
        DbBattleHeroes::ResetInstance();
        BattleHero* unit = MakeUnit();
        auto info = Info(c.key, {Melee("Attack")});
        info->m_AnimationType = c.type;
        info->genWeapon = c.gene;
        unit->SetHeroInfo(info);
        // The change is made on the skill editor and not on the description, so finding "Tuned" in
        // the file proves that saving first carries the editor's values over.
        EditorOf(unit)->mSkills[0]->m_AnimationName = "Tuned";
        ASSERT_TRUE(EditorOf(unit)->saveHeroJson());

        const auto text = ExportFolder::ReadText(ExportFolder::Root() / c.file);
        ASSERT_TRUE(text);
        const auto json = JSONClass::Parse(*text);
        ASSERT_TRUE(json);
        // Builds a description from the parsed file instead of comparing text, so the check covers
        // writing and reading together and does not depend on the layout of the JSON.
        HeroBattleInfo back(*json);
        EXPECT_EQ(back.m_HeroKey, c.key);
        ASSERT_EQ(back.m_ListHeroSkill->size(), 1u);
        EXPECT_EQ(back.m_ListHeroSkill->front()->m_AnimationName, "Tuned");
        EXPECT_EQ(DbBattleHeroes::GetInstance().Count(), c.addsToTable ? 1 : 0);
        if (c.addsToTable) {
            // Saved again: the key is known now and is not added twice.
            ASSERT_TRUE(EditorOf(unit)->saveHeroJson());
            EXPECT_EQ(DbBattleHeroes::GetInstance().Count(), 1);
        }
    }
}

// One skill without an editor refuses the whole save. The melee skill beside it could be written,
// but a file holding only that one would lose the passive skill on the next reload.
TEST_F(HeroEditorTest, ADescriptionWithANonEditableSkillIsNotSaved) {
    BattleHero* unit = MakeUnit();
    auto info = Info(1203, {Melee("Attack"), std::make_shared<SkillPassive>()});
    unit->SetHeroInfo(info);
    EXPECT_FALSE(EditorOf(unit)->saveHeroJson());
    // The refusal leaves nothing behind on disk, not even a partial file.
    EXPECT_FALSE(std::filesystem::exists(ExportFolder::Root() / "Heroes" / "1203.txt"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "not saved"));
    // The description keeps its skills as they were.
    EXPECT_NE(dynamic_cast<SkillPassive*>(info->m_ListHeroSkill->at(1).get()), nullptr);
}

TEST_F(HeroEditorTest, ReloadingWithoutACurrentSkillIsRefused) {
    BattleHero* unit = MakeUnit();
    // An empty skill list leaves the editor without any entry, which is the condition under test.
    auto info = Info(1203, {});
    unit->SetHeroInfo(info);
    // A valid file with one skill is put in place, so the refusal can only come from the missing
    // current skill and not from the file.
    ASSERT_TRUE(ExportFolder::WriteText(ExportFolder::Root() / "Heroes" / "1203.txt",
                                        Info(1203, {Melee("X")})->ToJSONObject().ToString()));
    EXPECT_FALSE(EditorOf(unit)->ReloadHeroInfo());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "not reloaded"));
    // Compares pointers: a refused reload leaves the very same description on the unit.
    EXPECT_EQ(unit->m_HeroBattleInfo, info);
}

TEST_F(HeroEditorTest, ReloadReadsTheSavedFileKeepingSlotSideAndPool) {
    BattleHero* unit = MakeUnit();
    auto* pool = unit->sceneObject()->Add<KvPool>();
    auto info = Info(1203, {Melee("Attack")});
    // Slot, team and pool belong to the running battle. The file is written from another
    // description on which none of them is set here, so 4, 2 and the pool can reach the reloaded
    // unit only from the description it replaces.
    info->m_BattleSlotIndex = 4;
    info->m_TeamId = 2;
    info->m_ListHeroSkill->front()->m_PoolBattleObject = engine::Ref<KvPool>(pool);
    ASSERT_TRUE(ExportFolder::WriteText(ExportFolder::Root() / "Heroes" / "1203.txt",
                                        Info(1203, {Melee("Saved"), Melee("Second")})->ToJSONObject().ToString()));
    unit->SetHeroInfo(info);
    ASSERT_TRUE(EditorOf(unit)->ReloadHeroInfo());
    const auto& now = unit->m_HeroBattleInfo;
    // Reloading installs a new description object instead of changing the old one, so a pointer
    // kept from before the reload no longer names what the unit uses.
    ASSERT_NE(now, info);
    EXPECT_EQ(now->m_BattleSlotIndex, 4);
    EXPECT_EQ(now->m_TeamId, 2);
    ASSERT_EQ(now->m_ListHeroSkill->size(), 2u);
    EXPECT_EQ(now->m_ListHeroSkill->at(0)->m_AnimationName, "Saved");
    // The pool was set on the single old skill, yet both reloaded skills carry it. The second has
    // no counterpart in the old list, so the pool is not matched up index by index.
    for (const auto& skill : *now->m_ListHeroSkill) EXPECT_EQ(skill->m_PoolBattleObject.get(), pool);
    // The reload also binds the editor again: one entry before, two after.
    EXPECT_EQ(EditorOf(unit)->mSkills.size(), 2u);
}

TEST_F(HeroEditorTest, AFileThatIsNoJsonObjectIsRefusedWithALogLine) {
    BattleHero* unit = MakeUnit();
    auto info = Info(1203, {Melee("Attack")});
    unit->SetHeroInfo(info);
    // The text is an array that is never closed, so it fails both as JSON and as an object.
    ASSERT_TRUE(ExportFolder::WriteText(ExportFolder::Root() / "Heroes" / "1203.txt", "[1, 2"));
    EXPECT_FALSE(EditorOf(unit)->ReloadHeroInfo());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no JSON object"));
    EXPECT_EQ(unit->m_HeroBattleInfo, info);
    // No file at all is refused too.
    std::filesystem::remove(ExportFolder::Root() / "Heroes" / "1203.txt");
    EXPECT_FALSE(EditorOf(unit)->ReloadHeroInfo());
}

TEST_F(HeroEditorTest, AnAddedSkillIsSavedAsAMeleeSkillWithTheEditorsValues) {
    BattleHero* unit = MakeUnit();
    auto info = Info(1203, {Melee("Attack")});
    unit->SetHeroInfo(info);
    // The test leaves mSkillType of the new editor alone, so the SkillMelee found after saving
    // shows which kind an added skill gets by default.
    SkillEditor* added = EditorOf(unit)->addSkill();
    ASSERT_NE(added, nullptr);
    added->m_AnimationName = "Extra";
    added->m_FixedSkillTime = 2.5f;
    ASSERT_TRUE(EditorOf(unit)->saveHeroJson());
    // Saving changes the unit's own description as well as the file: the list held by this test
    // grows from one skill to two.
    ASSERT_EQ(info->m_ListHeroSkill->size(), 2u);
    auto* melee = dynamic_cast<SkillMelee*>(info->m_ListHeroSkill->at(1).get());
    ASSERT_NE(melee, nullptr);
    EXPECT_EQ(melee->m_AnimationName, "Extra");
    EXPECT_FLOAT_EQ(melee->m_FixedSkillTime, 2.5f);

    // Takes the skill out of the description and out of mSkills in one step, without a save in
    // between, so the two lists keep the same length.
    EditorOf(unit)->removeSkill();
    EXPECT_EQ(info->m_ListHeroSkill->size(), 1u);
    EXPECT_EQ(EditorOf(unit)->mSkills.size(), 1u);
}

TEST_F(HeroEditorTest, ChangingTheKindFromRangeToAreaKeepsTheEffectLists) {
    BattleHero* unit = MakeUnit();
    auto range = std::make_shared<SkillRange>("Shoot", 0.3f, std::make_shared<SkillObjectInfo>());
    // Kept in a variable so that the end of the test can check for this same object and not merely
    // for an equal one.
    auto effect = std::make_shared<EffectInfo>();
    range->AddImpactEffect(effect);
    range->AddCastEffect(std::make_shared<EffectInfo>());
    auto info = Info(1203, {range});
    unit->SetHeroInfo(info);
    SkillEditor* editor = EditorOf(unit)->mSkills[0].get();
    ASSERT_NE(editor, nullptr);
    // Only the editor's kind changes here. The save then puts a SkillAoe at index 0 in place of
    // the SkillRange, so pointers to the old skill do not follow the change.
    editor->mSkillType = SkillEditor::SkillType::SKILL_AOE;
    editor->needChangePosHeroAoe = true;
    ASSERT_TRUE(EditorOf(unit)->saveHeroJson());
    auto* area = dynamic_cast<SkillAoe*>(info->m_ListHeroSkill->at(0).get());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->m_SkillType, BaseSkill::SKILL_AOE);
    EXPECT_EQ(area->m_AnimationName, "Shoot");
    EXPECT_TRUE(area->needChangePosAoe);
    ASSERT_EQ(area->m_LstImpactEffectInfo.size(), 1u);
    // The impact effect is shared with the old skill, not copied, so the references it holds
    // survive the change of kind.
    EXPECT_EQ(area->m_LstImpactEffectInfo[0], effect);
    EXPECT_EQ(area->m_LstCastEffectInfo.size(), 1u);
}

TEST_F(HeroEditorTest, WithoutTheHookAUnitCarriesNoEditor) {
    // Cleared before the unit gets its description, because that is the moment at which the editor
    // would be bound.
    DevHooks::Get().bindHeroEditor = nullptr;
    BattleHero* unit = MakeUnit();
    unit->SetHeroInfo(Info(1203, {Melee("Attack")}));
    EXPECT_EQ(EditorOf(unit), nullptr);
}

}  // namespace
