// The battle detail: rows per unit and pet, the three tabs' scales, the bars filling at one speed on a
// driven clock, and the battle scene's statistics frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleScreensFixture.h"
#include "battle/record/BattleData.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/ui/PanelDebugPoint.h"
#include "battle/ui/PopupBattleDetail.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "formation/PetHeadUI.h"
#include "frame/widgets/SpriteTable.h"
#include "heroes/HeroHeadUI.h"

namespace {

using namespace battlescreens;
using engine::Ref;

// Scene path down to the tab bar; a test adds the tab's name and passes it to Click.
const std::string kTabs = "PopupBattleDetail(Clone)/Content/TabBar/";

class PopupBattleDetailTest : public BattleScreensFixture {
protected:
    // Attacker: heroes A (damage 400, hurt 60, heal 0) and B (200, 30, 50) and a pet (damage 800, hurt 999,
    // heal 100); defender: hero C (100, 120, 25), no pet.
    static std::shared_ptr<BattlePointDetail> Points() {
        // The largest value sits in a different place on each tab: the attacker's pet leads damage
        // (800) and heal (100), while hero C leads hurt with 120 once the pet's 999 is left out. A
        // scale taken from one team, or with pets wrongly counted, would change the expected
        // fills.
        auto p = std::make_shared<BattlePointDetail>();
        p->m_LstBattlePointAttacker = {HeroPoint("A", 400, 60, 0), HeroPoint("B", 200, 30, 50)};
        p->m_PetBattlePointAttacker = PetPoint(3, 800, 999, 100);
        p->m_LstBattlePointDefender = {HeroPoint("C", 100, 120, 25)};
        return p;
    }
    static float Bar(const Ref<CellDetailBattle>& cell) { return cell->m_Slider->value(); }
    static std::string Number(const Ref<CellDetailBattle>& cell) { return cell->m_TextValue->text(); }
    // The bars and numbers once every run has ended.
    void Settle() { RunFor(0.7f); }
};

TEST_F(PopupBattleDetailTest, RowsFollowTheHeroListsWithThePetRowLast) {
    Ref<PopupBattleDetail> popup(PopupBattleDetail::ShowUp(Points()));
    ASSERT_TRUE(popup);
    // The pet's row has a field of its own and isn't in the hero list, though it is a child of the
    // same group: 2 listed cells, 3 children.
    ASSERT_EQ(popup->m_LstCellAttacker.size(), 2u);
    ASSERT_EQ(popup->m_LstCellDefender.size(), 1u);
    ASSERT_TRUE(popup->m_CellPetAttacker);
    EXPECT_FALSE(popup->m_CellPetDefender);
    engine::SceneObject* attackers = popup->m_GoGroupAttacker.get();
    ASSERT_EQ(attackers->childCount(), 3);
    EXPECT_EQ(attackers->GetChild(2), popup->m_CellPetAttacker->sceneObject());
    EXPECT_EQ(popup->m_GoGroupDefender->childCount(), 1);

    EXPECT_EQ(popup->m_LstCellAttacker[1]->m_NameCat->text(), "B");
    // Each row carries both a hero head and a pet head, and exactly one of them is active.
    EXPECT_TRUE(popup->m_LstCellAttacker[1]->m_HeroHeadUI->sceneObject()->activeSelf());
    EXPECT_FALSE(popup->m_LstCellAttacker[1]->m_PetHeadUI->sceneObject()->activeSelf());
    const auto& pet = popup->m_CellPetAttacker;
    EXPECT_FALSE(pet->m_HeroHeadUI->sceneObject()->activeSelf());
    EXPECT_TRUE(pet->m_PetHeadUI->sceneObject()->activeSelf());
    EXPECT_EQ(pet->m_PetHeadUI->m_PetId, 3);
    EXPECT_EQ(pet->m_PetHeadUI->m_PetTier, 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- Number hero attacker 2 pet attacker 1"));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- Number hero defender 1 pet defender 0"));
    // Without details no popup is made.
    EXPECT_EQ(PopupBattleDetail::ShowUp(nullptr), nullptr);
}

TEST_F(PopupBattleDetailTest, EachTabScalesByItsLargestValueAndOnlyTheHurtTabLeavesPetsOut) {
    Ref<PopupBattleDetail> popup(PopupBattleDetail::ShowUp(Points()));
    // Each fill is the row's value divided by the tab's largest across both teams. Heal: B has 50
    // / 100 = 0.5 and C 25 / 100 = 0.25. Damage: A has 400 / 800 = 0.5 and C 100 / 800 = 0.125. On
    // the hurt tab the pet shows 0 in bar and number, not its 999.
    const struct {
        const char* tab;
        float a, b, pet, c;  // bar fills
        const char* petNumber;
    } cases[] = {
        {"TabHurt", 60.f / 120, 30.f / 120, 0, 1, "0"},
        {"TabHeal", 0, 0.5f, 1, 0.25f, "100"},
        {"TabDamage", 0.5f, 0.25f, 1, 0.125f, "800"},
    };
    Settle();  // the damage tab opens first
    EXPECT_FLOAT_EQ(Bar(popup->m_LstCellAttacker[0]), 0.5f);
    EXPECT_EQ(Number(popup->m_CellPetAttacker), "800");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // Damage is clicked last because it is already open at the start; coming to it from heal
        // makes the click a real change, and leaves A at 0.5 for the check after the loop.
        EXPECT_TRUE(Click(kTabs + c.tab));
        Settle();
        EXPECT_NEAR(Bar(popup->m_LstCellAttacker[0]), c.a, 1e-5);
        EXPECT_NEAR(Bar(popup->m_LstCellAttacker[1]), c.b, 1e-5);
        EXPECT_NEAR(Bar(popup->m_CellPetAttacker), c.pet, 1e-5);
        EXPECT_NEAR(Bar(popup->m_LstCellDefender[0]), c.c, 1e-5);
        EXPECT_EQ(Number(popup->m_CellPetAttacker), c.petNumber);
    }
    // A tab bar reporting no tab changes nothing.
    popup->OnTabActive(0, -9999);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Bar(popup->m_LstCellAttacker[0]), 0.5f);
}

TEST_F(PopupBattleDetailTest, BarsFillAtOneSpeedAFullBarTakingSixTenths) {
    auto p = std::make_shared<BattlePointDetail>();
    p->m_LstBattlePointAttacker = {HeroPoint("Full", 1000, 0, 0), HeroPoint("Half", 500, 0, 0)};
    // At scale 2 each frame moves game time twice as far, so bars driven by real time would take
    // 1.2 game seconds to fill instead of 0.6.
    engine::Time::SetTimeScale(2);  // game time drives the runners
    RunFrames(1);
    Ref<PopupBattleDetail> popup(PopupBattleDetail::ShowUp(p));
    const auto full = popup->m_LstCellAttacker[0], half = popup->m_LstCellAttacker[1];
    // Read before any further frame runs: bars start empty, not at their target.
    EXPECT_EQ(Bar(full), 0);
    const float t0 = engine::Time::time();
    // Negative means not reached yet, so only the first frame at the target is recorded; a bar
    // that never gets there keeps -1 and fails the check below.
    float fullAt = -1, halfAt = -1;
    while (engine::Time::time() - t0 < 1) {
        RunFrames(1);
        if (fullAt < 0 && Bar(full) >= 1) fullAt = engine::Time::time() - t0;
        if (halfAt < 0 && Bar(half) >= 0.5f) halfAt = engine::Time::time() - t0;
    }
    // The tolerance is two frames, each worth 2 * kFrame of game time at this scale.
    EXPECT_NEAR(fullAt, 0.6f, 2 * 2 * kFrame);
    // Equal speed, not equal duration: half the way takes half of 0.6.
    EXPECT_NEAR(halfAt, 0.3f, 2 * 2 * kFrame);
    // The loop ran on to a full second, long after this bar arrived, so it also shows that the bar
    // stops at its target.
    EXPECT_FLOAT_EQ(Bar(half), 0.5f);
    EXPECT_EQ(Number(full), "1000");
    EXPECT_EQ(Number(half), "500");
}

TEST_F(PopupBattleDetailTest, AllZeroValuesLeaveEveryBarEmptyAndEveryNumberZero) {
    auto p = std::make_shared<BattlePointDetail>();
    // The largest value is 0 on every tab, and dividing by it would give 0 / 0; the fills must
    // come out as a true 0, which a NaN would not equal.
    p->m_LstBattlePointAttacker = {HeroPoint("A", 0, 0, 0)};
    p->m_LstBattlePointDefender = {HeroPoint("B", 0, 0, 0)};
    // Only the defender has a pet, so only that pet row exists for the loop below.
    p->m_PetBattlePointDefender = PetPoint(2, 0, 0, 0);
    Ref<PopupBattleDetail> popup(PopupBattleDetail::ShowUp(p));
    for (const char* tab : {"TabDamage", "TabHurt", "TabHeal"}) {
        SCOPED_TRACE(tab);
        Click(kTabs + std::string(tab));
        Settle();
        for (const auto& cell :
             {popup->m_LstCellAttacker[0], popup->m_LstCellDefender[0], popup->m_CellPetDefender}) {
            EXPECT_EQ(Bar(cell), 0);
            EXPECT_EQ(Number(cell), "0");
        }
    }
}

TEST_F(PopupBattleDetailTest, EvenRowsTakeTheGreenBarAndOddRowsThePurple) {
    auto table = std::make_shared<SpriteTable>();
    // Two separate sprite objects, since the checks compare pointers: index 0 for even rows, 1 for
    // odd.
    table->dictSprite = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    auto p = std::make_shared<BattlePointDetail>();
    p->m_LstBattlePointAttacker = {HeroPoint("0", 1, 0, 0), HeroPoint("1", 2, 0, 0), HeroPoint("2", 3, 0, 0)};
    p->m_PetBattlePointAttacker = PetPoint(1, 1, 0, 0);
    Ref<PopupBattleDetail> popup(PopupBattleDetail::ShowUp(p));
    for (const auto& cell : popup->m_LstCellAttacker) cell->m_lstprogress = table;
    popup->m_CellPetAttacker->m_lstprogress = table;
    // The rows were filled by ShowUp before they had this table, so the tab is activated again to
    // make them pick their sprites from it.
    popup->OnTabActive(0, PopupBattleDetail::TAB_DAMAGE);
    auto fill = [](const Ref<CellDetailBattle>& cell) { return cell->m_ImageForgegroundSlider->sprite(); };
    EXPECT_EQ(fill(popup->m_LstCellAttacker[0]), table->dictSprite[0]);
    EXPECT_EQ(fill(popup->m_LstCellAttacker[1]), table->dictSprite[1]);
    EXPECT_EQ(fill(popup->m_LstCellAttacker[2]), table->dictSprite[0]);
    // The pet row doesn't continue the count: after rows 0, 1 and 2 it would be the odd row 3, yet
    // it takes the even sprite.
    EXPECT_EQ(fill(popup->m_CellPetAttacker), table->dictSprite[0]);
}

// ---- the statistics frames of the battle scene

std::shared_ptr<HeroBattleInfo> Unit(int team, int slot) {
    auto h = std::make_shared<HeroBattleInfo>(100 + slot, slot);
    h->m_TeamId = team;
    // The fraction shows that Hp is cut off and not rounded: 1234.9 is written as 1234.
    h->m_Hp = 1234.9f;
    h->mp_Attack = 300;
    h->mp_Armor = 40;
    h->mp_Speed = 7;
    // Percentages are stored in tenths: 155 becomes 15.5%, 5 becomes 0.5% and 1000 becomes 100.0%.
    h->mp_SkillDamage = 155;
    h->mp_Crit = 5;
    h->mp_HolyDamage = 1000;
    return h;
}

TEST(FrameHeroPointLines, ThirteenLinesWholeNumbersPlainAndPercentagesInTenths) {
    // Fields that Unit leaves unset still get their line, as 0.0%, so the count is 13 for any
    // unit.
    EXPECT_EQ(FrameHeroPoint::PointLines(*Unit(2, 4)),
              (std::vector<std::string>{"Hp: 1234", "Atk: 300", "Arm: 40", "Spd: 7", "SklDmg: 15.5%",
                                        "Pre: 0.0%", "Blk: 0.0%", "Crit: 0.5%", "CritDmg: 0.0%",
                                        "ArmBrk: 0.0%", "CCImn: 0.0%", "Reduce: 0.0%", "Holy: 100.0%"}));
}

class PanelDebugPointTest : public BattleScreensFixture {
protected:
    // A frame with n texts under the panel, in team's list.
    engine::SceneObject* Frame(PanelDebugPoint& panel, int team, int n) {
        // Made by hand in place of the panel's template, with the name text, the value texts and
        // the entry in the team's list that SetBattleData works from.
        auto* go = engine::SceneObject::CreateUi("Frame", panel.sceneObject());
        auto* frame = go->Add<FrameHeroPoint>();
        frame->m_TextHeroName =
            Ref<engine::Text>(engine::SceneObject::CreateUi("Name", go)->Add<engine::Text>());
        for (int i = 0; i < n; ++i)
            frame->m_ListTextPoint.emplace_back(engine::SceneObject::CreateUi("T", go)->Add<engine::Text>());
        (team == 1 ? panel.m_ListGoPointTeam1 : panel.m_ListGoPointTeam2).emplace_back(go);
        return go;
    }
};

TEST_F(PanelDebugPointTest, FramesBeyondTheTeamHideAndTextsBeyondThirteenShowAnUnderscore) {
    auto* panel = engine::SceneObject::CreateUi("PanelDebugPoint", canvas)->Add<PanelDebugPoint>();
    // Fifteen texts against 13 lines leave indexes 13 and 14 over, which get the underscore.
    engine::SceneObject* t1a = Frame(*panel, 1, 15);
    engine::SceneObject* t1b = Frame(*panel, 1, 3);
    engine::SceneObject* t2a = Frame(*panel, 2, 13);
    BattleData battle;
    battle.m_LstHeroInfo_T1 = {Unit(1, 0)};
    // Two units but a single frame: the frame takes the first unit in the list, the one in slot 5,
    // so frames follow list order and not slot order, and the second unit goes unshown.
    battle.m_LstHeroInfo_T2 = {Unit(2, 5), Unit(2, 1)};
    panel->SetBattleData(battle);
    EXPECT_TRUE(t1a->activeSelf());
    // Team 1 has one unit, so its second frame has nothing to show.
    EXPECT_FALSE(t1b->activeSelf());
    EXPECT_TRUE(t2a->activeSelf());
    auto* frame = t1a->Get<FrameHeroPoint>();
    // The title is built from the unit's team and slot, here 1 and 0.
    EXPECT_EQ(frame->m_TextHeroName->text(), "Team 1 - 0");
    EXPECT_EQ(frame->m_ListTextPoint[0]->text(), "Hp: 1234");
    EXPECT_EQ(frame->m_ListTextPoint[12]->text(), "Holy: 100.0%");
    EXPECT_EQ(frame->m_ListTextPoint[13]->text(), "_");
    EXPECT_EQ(frame->m_ListTextPoint[14]->text(), "_");
    EXPECT_EQ(t2a->Get<FrameHeroPoint>()->m_TextHeroName->text(), "Team 2 - 5");

    panel->HidePanel();
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    panel->ShowPanel();
    EXPECT_TRUE(panel->sceneObject()->activeSelf());
}

}  // namespace
