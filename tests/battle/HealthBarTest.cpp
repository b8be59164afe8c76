/*
 * Checks the bar above a battle unit: its hit point and rage fills, effect icons, level, debug
 * text and place on the canvas. The tests reach the bar in two ways, by calling its setters
 * directly or by changing the unit's data and letting the unit push it over. For the second way
 * the unit must hold the bar, and for following the bar must hold the unit; the fixture links
 * both. The bar is built from a template registered here, so its parts and references are known.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BattleUnitSupport.h"
#include "battle/record/BattleEffectData.h"
#include "battle/units/ClientBuffEffectData.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/testing/EngineFixture.h"

namespace {

using namespace battleobjects;
using namespace battleunits;
using engine::SceneObject;

void Filled(engine::TreeBuilder& b) {
    b.Rect({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {60, 8}).Add<engine::Image>();
}

// References are filled by path, so the names given to the children and the paths used for them
// must agree. The paths start under the bar's root, also those set inside the nested icon
// template.
void RegisterBar() {
    engine::Templates::Register(HealthBar::PATH_PREFAB, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 30}).Add<HealthBar>();
        b.Child("Hp", Filled);
        b.Child("RageBar", [](engine::TreeBuilder& r) {
            r.Child("Rage1", Filled);
            r.Child("Rage2", Filled);
            r.Child("Rage3", Filled);
        });
        b.Child("Glow", [](engine::TreeBuilder&) {});
        b.Child("Faction", Filled);
        b.Child("Level", [](engine::TreeBuilder& t) { t.Add<engine::Text>(); });
        b.Child("Name",
                [](engine::TreeBuilder& t) { t.Add<engine::Text>([](engine::Text& x) { x.SetText("?"); }); });
        b.Child("Icons", [](engine::TreeBuilder& g) { g.Rect({0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}); });
        b.Child("IconTemplate", [](engine::TreeBuilder& i) {
            i.Rect({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {26, 26}).Active(false).Add<IconStatusEffect>();
            i.Child("Icon", Filled);
            i.Child("Number", [](engine::TreeBuilder& t) { t.Add<engine::Text>(); });
            i.Ref(&IconStatusEffect::m_ImageIcon, "IconTemplate/Icon");
            i.Ref(&IconStatusEffect::m_TextNumber, "IconTemplate/Number");
        });
        b.Ref(&HealthBar::m_ImageHp, "Hp");
        b.Ref(&HealthBar::m_GoRageBar, "RageBar");
        b.Ref(&HealthBar::m_ImageRage, "RageBar/Rage1");
        b.Ref(&HealthBar::m_ImageRage2, "RageBar/Rage2");
        b.Ref(&HealthBar::m_ImageRage3, "RageBar/Rage3");
        b.Ref(&HealthBar::m_GoSpineRageFull, "Glow");
        b.Ref(&HealthBar::m_ImageFaction, "Faction");
        b.Ref(&HealthBar::m_TextLevel, "Level");
        b.Ref(&HealthBar::m_TextHeroName, "Name");
        b.Ref(&HealthBar::m_GoGroupIconEffect, "Icons");
        b.Ref(&HealthBar::m_PrefabIconEffect, "IconTemplate");
    });
}

class HealthBarTest : public engine::testing::EngineFixture {
protected:
    // The templates and the canvas come before the unit, which makes a bar of its own. An
    // orthographic size of 3.2 makes the view 6.4 world units high, so one world unit is 100
    // canvas units.
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAll();
        RegisterBar();
        SceneObject* cameraGo = SceneObject::Create("MainCamera");
        cameraGo->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraGo->Add<engine::Camera>();
        camera->SetIsMain(true);
        camera->SetOrthographicSize(3.2f);
        SceneObject* canvasGo = SceneObject::CreateUi("CanvasBattle");
        canvasGo->Add<engine::Canvas>();
        hero = MakeHero(MakePool());
        bar = NewBar();
    }

    // Replaces the bar the unit made for itself.
    HealthBar* NewBar() {
        if (HealthBar* old = hero->m_HealthBar.get()) engine::DestroyImmediate(old->sceneObject());
        SceneObject* canvasGo = SceneObject::Find("CanvasBattle");
        SceneObject* barGo =
            engine::Instantiate(engine::Resources::LoadTemplate(HealthBar::PATH_PREFAB), canvasGo);
        auto* made = barGo->Get<HealthBar>();
        // Linked both ways: the bar follows the unit through one reference, and the unit pushes
        // its values through the other.
        made->m_HeroScript = engine::Ref<BattleHero>(hero);
        hero->m_HealthBar = engine::Ref<HealthBar>(made);
        return made;
    }

    static float FillOf(const engine::Ref<engine::Image>& image) { return image->fillAmount(); }
    static bool Shown(const engine::Ref<engine::Image>& image) { return image->sceneObject()->activeSelf(); }

    BattleHero* hero = nullptr;
    HealthBar* bar = nullptr;
};

// Layer 1 shows the value up to 1, layer 2 what is above 1 and layer 3 what is above 2, each
// stopping at 1, so 2.7 gives 1, 1 and 0.7. Exactly 1 or 2 does not yet open the next layer,
// though 1 turns on the glow. One bar takes the values in turn, so -2 after 3.5 also shows the
// upper layers being hidden again. 998.5 and 999.5 are still drawn as plain rage.
TEST_F(HealthBarTest, RageLayers) {
    struct Case {
        float value;
        float layer1;
        bool glow;
        float layer2;  // < 0: hidden
        float layer3;
    } cases[] = {{0.4f, 0.4f, false, -1, -1}, {1.0f, 1, true, -1, -1},  {1.5f, 1, true, 0.5f, -1},
                 {2.0f, 1, true, 1, -1},      {2.7f, 1, true, 1, 0.7f}, {3.5f, 1, true, 1, 1},
                 {-2.0f, 0, false, -1, -1},   {998.5f, 1, true, 1, 1},  {999.5f, 1, true, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar->SetRageBarValue(c.value);
        EXPECT_TRUE(bar->m_GoRageBar->activeSelf());
        EXPECT_NEAR(FillOf(bar->m_ImageRage), c.layer1, 1e-5f);
        EXPECT_EQ(bar->m_GoSpineRageFull->activeSelf(), c.glow);
        EXPECT_EQ(Shown(bar->m_ImageRage2), c.layer2 >= 0);
        if (c.layer2 >= 0) {
            EXPECT_NEAR(FillOf(bar->m_ImageRage2), c.layer2, 1e-5f);
        }
        EXPECT_EQ(Shown(bar->m_ImageRage3), c.layer3 >= 0);
        if (c.layer3 >= 0) {
            EXPECT_NEAR(FillOf(bar->m_ImageRage3), c.layer3, 1e-4f);
        }
    }
}

// Between 998.5 and 999.5, both excluded, the value takes away the rage bar, the glow and the
// faction picture. A later ordinary value does not bring the rage bar back, hence a new bar for
// each value.
TEST_F(HealthBarTest, RageNear999HidesTheBarForGood) {
    for (float value : {998.6f, 999.0f, 999.4f}) {
        SCOPED_TRACE(value);
        bar = NewBar();
        bar->SetRageBarValue(value);
        EXPECT_FALSE(bar->m_GoRageBar->activeSelf());
        EXPECT_FALSE(bar->m_GoSpineRageFull->activeSelf());
        EXPECT_FALSE(Shown(bar->m_ImageFaction));
        bar->SetRageBarValue(0.5f);
        EXPECT_FALSE(bar->m_GoRageBar->activeSelf());
    }
}

TEST_F(HealthBarTest, ANewBarShowsOneAndAHalfRageLayersUntilTheUnitsFirstPush) {
    // Cut off so that the unit cannot push its own values over the ones the bar starts with.
    hero->m_HealthBar = nullptr;
    RunFrames(1);
    EXPECT_FLOAT_EQ(FillOf(bar->m_ImageRage), 1);
    EXPECT_FLOAT_EQ(FillOf(bar->m_ImageRage2), 0.5f);
    EXPECT_TRUE(bar->m_GoSpineRageFull->activeSelf());
}

TEST_F(HealthBarTest, HpFillIsClamped) {
    bar->SetHeathBarValue(-0.5f);
    EXPECT_FLOAT_EQ(FillOf(bar->m_ImageHp), 0);
    bar->SetHeathBarValue(1.7f);
    EXPECT_FLOAT_EQ(FillOf(bar->m_ImageHp), 1);
    bar->m_HealthValue = 1;
    bar->TestLostHealth();
    EXPECT_FLOAT_EQ(FillOf(bar->m_ImageHp), 0.8f);
}

TEST_F(HealthBarTest, TheUnitPushesRatiosEveryTenthOfASecond) {
    HeroBattleInfo& info = *hero->m_HeroBattleInfo;
    info.m_HpMax = 1000;
    info.m_Hp = 250;
    info.m_RageMax = 100;
    info.m_Rage = 150;
    RunFrames(1);  // starts the unit's timer and the bar
    // 0.15 s covers one push at 0.1 s. 250 of 1000 fills 0.25; 150 of 100 is a ratio of 1.5, so
    // layer 2 shows 0.5.
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(FillOf(bar->m_ImageHp), 0.25f);
    EXPECT_FLOAT_EQ(FillOf(bar->m_ImageRage2), 0.5f);
}

// With a maximum of 0 there is nothing to divide by: hit points above 0 count as full and 0 as
// empty, while rage counts as 0 even with 40 points.
TEST_F(HealthBarTest, ZeroMaximaGiveNoRatio) {
    HeroBattleInfo& info = *hero->m_HeroBattleInfo;
    info.m_HpMax = 0;
    info.m_RageMax = 0;
    info.m_Hp = 300;
    info.m_Rage = 40;
    hero->UpdateHpAndRageToBar();
    EXPECT_FLOAT_EQ(FillOf(bar->m_ImageHp), 1);
    EXPECT_FLOAT_EQ(FillOf(bar->m_ImageRage), 0);
    EXPECT_FALSE(Shown(bar->m_ImageRage2));
    EXPECT_FALSE(bar->m_GoSpineRageFull->activeSelf());
    info.m_Hp = 0;
    hero->UpdateHpAndRageToBar();
    EXPECT_FLOAT_EQ(FillOf(bar->m_ImageHp), 0);
}

// Each icon stands 31 to the left of the one before, its width of 26 plus 5. A count of 1 is shown
// without a number.
TEST_F(HealthBarTest, IconsGrowToTheLeftAndArePooled) {
    bar->SetListIconEffect({{4, 1}, {10004, 2}, {7, 3}});
    SceneObject* icons = bar->m_GoGroupIconEffect.get();
    ASSERT_EQ(icons->childCount(), 3);
    const float xs[] = {0, -31, -62};
    const char* names[] = {"IconEffect_4", "IconEffect_10004", "IconEffect_7"};
    for (int i = 0; i < 3; ++i) {
        SceneObject* icon = icons->GetChild(i);
        EXPECT_TRUE(icon->activeSelf());
        EXPECT_EQ(icon->name(), names[i]);
        EXPECT_FLOAT_EQ(icon->transform()->anchoredPosition().x, xs[i]);
    }
    auto* first = icons->GetChild(0)->Get<IconStatusEffect>();
    EXPECT_EQ(first->m_EffectId, 4);
    EXPECT_EQ(first->m_TextNumber->text(), "");
    EXPECT_EQ(icons->GetChild(1)->Get<IconStatusEffect>()->m_TextNumber->text(), "2");

    // The shorter list reuses the first icon and switches the other two off instead of destroying
    // them, so the child count stays 3.
    bar->SetListIconEffect({{9, 1}});
    ASSERT_EQ(icons->childCount(), 3);
    EXPECT_TRUE(icons->GetChild(0)->activeSelf());
    EXPECT_EQ(icons->GetChild(0)->name(), "IconEffect_9");
    EXPECT_FLOAT_EQ(icons->GetChild(0)->transform()->anchoredPosition().x, 0);
    EXPECT_FALSE(icons->GetChild(1)->activeSelf());
    EXPECT_FALSE(icons->GetChild(2)->activeSelf());
}

TEST_F(HealthBarTest, TheBuffFlagRebuildsIconsOnTheNextCheck) {
    BattleEffectData data;
    // The same id twice makes one icon with count 2. Adding only raises the flag; the icons are
    // rebuilt at the unit's next check, which clears it.
    hero->AddBodyEffect(4, data);
    hero->AddBodyEffect(4, data);
    EXPECT_TRUE(hero->m_NeedUpdateBuffStatus);
    RunFrames(1);
    RunFor(0.15f);
    EXPECT_FALSE(hero->m_NeedUpdateBuffStatus);
    SceneObject* icons = bar->m_GoGroupIconEffect.get();
    ASSERT_EQ(icons->childCount(), 1);
    EXPECT_EQ(icons->GetChild(0)->Get<IconStatusEffect>()->m_TextNumber->text(), "2");
    // Removals down to zero leave no icon shown.
    hero->RemoveBodyEffect(4);
    hero->RemoveBodyEffect(4);
    RunFor(0.15f);
    EXPECT_FALSE(icons->GetChild(0)->activeSelf());
}

// The name passed in is not shown: the template's question mark gives way to an empty text. Level
// 0 leaves its text empty too.
TEST_F(HealthBarTest, NameStaysEmptyAndLevelShowsFromOne) {
    bar->SetHeroName("101-Arden");
    EXPECT_EQ(bar->m_TextHeroName->text(), "");
    bar->SetLevelAndFaction(0, HeroFaction::UNKNOWN);
    EXPECT_EQ(bar->m_TextLevel->text(), "");
    bar->SetLevelAndFaction(12, HeroFaction::UNKNOWN);
    EXPECT_EQ(bar->m_TextLevel->text(), "12");
}

// The head point is the unit's position plus (0, 1), so world (1, 1), which is (100, 100) on the
// canvas.
TEST_F(HealthBarTest, TheBarFollowsTheUnitsHead) {
    hero->transform()->SetPosition({1, 0, 0});
    hero->m_PointHealthBar = {0, 1};
    RunFrames(1);
    const engine::Vec2 p = bar->transform()->anchoredPosition();
    EXPECT_NEAR(p.x, 100, 0.01f);
    EXPECT_NEAR(p.y, 100, 0.01f);
    // Without a unit it stays.
    bar->m_HeroScript = nullptr;
    hero->transform()->SetPosition({-1, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(bar->transform()->anchoredPosition().x, 100, 0.01f);
}

TEST_F(HealthBarTest, DebugNumbers) {
    SceneObject* debug = SceneObject::Create("Debug", bar->sceneObject());
    debug->SetActive(false);
    bar->m_TextHpPoint = engine::Ref<engine::Text>(debug->Add<engine::Text>());
    bar->SetDebugPoint(250, 40, 12, 1000);
    EXPECT_TRUE(debug->activeSelf());
    EXPECT_EQ(bar->m_TextHpPoint->text(), "Atk:40\nArm:12\n250(25%)");
}

}  // namespace
