// An animator unit built on the hero figure the client registers from data/'s shipped art: its skills
// last their clips, and a hurt clip ends back in idle.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BattleObjectsSupport.h"
#include "BuildPaths.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/BattleHero.h"
#include "battle/units/HealthBar.h"
#include "battle/units/HeroAnimControl.h"
#include "content/FigureTemplates.h"
#include "content/HeroPackMapper.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/ImageFiles.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SkeletonJson.h"
#include "engine/Template.h"
#include "startup/ClientSortingLayers.h"
#include "state/DbFixture.h"

namespace {

using engine::LogType;

constexpr int kShippedHero = 5;  // art in _PackHeroes/Heroes2/5

// Unlike tests that build their skeletons in code, these read the data folder, so they depend on
// the files in it as well as on the code.
class BattleHeroFigureTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        ClientSortingLayers::Define();
        battleobjects::RegisterAll();
        BattleHero::RegisterTemplate();
        HealthBar::RegisterTemplate();
        engine::SceneObject::CreateUi("CanvasBattle")->Add<engine::Canvas>();
        const std::string data = KESTROW_DATA_DIR;
        // The skeleton and image folders are made known before the figures are registered from the
        // same place.
        engine::SkeletonJson::AddFolder(data + "/resources");
        engine::ImageFiles::AddFolder(data + "/resources");
        FigureTemplates::RegisterShipped(data + "/resources");
        std::ifstream map(data + "/resources/_Pack/Db_En/db_herospine_map_pack.json");
        // Parsing and dumping again passes the map on as text. A missing or malformed file throws
        // here, so the test stops in SetUp and not later with a unit that has no figure.
        HeroPackMapper::Instance().ParseMapData(nlohmann::json::parse(map).dump());
        // The hero's record carries the key that leads to the figure, and MakeUnit uses the same
        // number as the hero's id.
        dbfixture::AddHero(kShippedHero, 1, HeroFaction::DARK)->m_SpineKey = kShippedHero;
        pool = battleobjects::MakePool();
    }

    BattleHero* MakeUnit() {
        auto info = std::make_shared<HeroBattleInfo>(kShippedHero);
        info->m_AnimationType = HeroAnimationType::ANIMATOR;
        info->m_TeamId = 1;
        info->m_Hp = 100;
        auto skill = BaseSkill::CreateByType(BaseSkill::SKILL_MELEE);
        skill->m_AnimationName = "animation";  // the sample skills' clip
        // A starting value that should not last: the first test expects it to be replaced by the
        // length of the clip named above.
        skill->m_DurationSkill = 3.5f;
        info->m_ListHeroSkill->push_back(skill);
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(BattleHero::PATH_TEMPLATE));
        auto* unit = go->Get<BattleHero>();
        // The pool is set before the hero info, so it is already there while the unit builds
        // itself from that info.
        unit->m_PoolObject = engine::Ref<KvPool>(pool);
        unit->SetHeroInfo(info);
        unit->SetPoolObject(pool);
        // One frame lets the new unit's start-up work finish before a test looks at it.
        RunFrames(1);
        return unit;
    }

    KvPool* pool = nullptr;
};

TEST_F(BattleHeroFigureTest, TheUnitWearsTheShippedFigureAndItsSkillLastsItsClip) {
    BattleHero* unit = MakeUnit();
    ASSERT_TRUE(unit->m_HeroAnimControl);
    const engine::Animator* animator = unit->m_HeroAnimControl->mAnim.get();
    ASSERT_TRUE(animator && animator->controller());
    EXPECT_EQ(animator->controller()->name(), "Hero_5");
    // Compared with the clip's own length and not with a fixed number, so the test holds if the
    // art's timing changes.
    EXPECT_FLOAT_EQ(unit->m_HeroBattleInfo->GetSkill(0)->m_DurationSkill,
                    animator->controller()->FindClip("animation")->length());
    EXPECT_FALSE(log.Contains(LogType::Error, "Invalid hero animation"));
    EXPECT_FALSE(log.Contains(LogType::Error, "Could not load prefab hero"));
}

TEST_F(BattleHeroFigureTest, AHurtClipEndsBackInIdle) {
    BattleHero* unit = MakeUnit();
    ASSERT_TRUE(unit->m_HeroAnimControl);
    const engine::Animator* animator = unit->m_HeroAnimControl->mAnim.get();
    // Fixes the starting point, so the idle clip found at the end is a return to it.
    EXPECT_EQ(animator->currentClip()->name(), "C_idle");
    unit->PlayAniHurt();
    // Half a second is inside the one-second hurt clip; with the 0.6 that follows, 1.1 seconds
    // have passed and the clip is over.
    RunFor(0.5f);
    EXPECT_EQ(animator->currentClip()->name(), "D_stand_behit1");
    RunFor(0.6f);  // past the hurt clip's one second
    EXPECT_EQ(animator->currentClip()->name(), "C_idle");
}

}  // namespace
