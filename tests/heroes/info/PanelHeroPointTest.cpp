// The level and tier tab: costs and red dots from the level rows (the ten-level sum counting levels
// above the cap), one level-up in flight until its 207 or a toast, holding, the spirit-item offer, the
// tier step and the skills' lock notes.
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/AutoWarningResource.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/info/HeroUpgradeFixture.h"
#include "heroes/info/PanelHeroPoint.h"
#include "heroes/info/PopupHeroUpMax.h"
#include "heroes/info/PopupHeroUpTier.h"
#include "items/PopupItemInfo.h"
#include "items/PopupUseItemConsume.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

using heroupgrade::Hero;

// Drives the tab from both ends: tests set the purse, open a hero, then click or deliver numbered
// replies, and read the result from labels, active states and the payloads sent under 470. Nothing
// clears the sent list inside a test, so a test that loops over cases must compare against a count
// taken at the start of each round.
class PanelHeroPointTest : public heroupgrade::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        PopupItemInfo::RegisterTemplate();
        PopupUseItemConsume::RegisterTemplate();
    }
    // The purse has to be set before this call, so that the costs and dots are worked out against
    // it when the hero goes in. The result is null if the tab could not be built, so callers that
    // use the pointer assert it first.
    PanelHeroPoint* Open(std::shared_ptr<HeroModel> hero) {
        auto* tab = OpenTab<PanelHeroPoint>(&PanelHeroPoint::BuildTab);
        if (tab) tab->SetHeroModel(std::move(hero));
        RunFrames(1);
        return tab;
    }
    size_t LevelUps() { return SentPayloads(470).size(); }
    std::string LevelButton() const { return kTab + "/BoxUpgradeCost/ButtonLevelUp"; }
};

TEST_F(PanelHeroPointTest, CostsAndRedDotsFollowTheRowsAndThePurse) {
    // Rows cost L spirit; from 95 the next ten levels are 96..105 = 1005, five of them above the cap.
    struct Case {
        int level, cap, tier;
        int64_t spirit, stones;
        bool costBox, dot, dotX10, rankUp, rankDot;
        // Null just in the rows whose costBox is false. The text comparison is guarded by costBox,
        // since comparing a string with a null pointer is undefined.
        const char* costText;
    };
    // The first three rows sit on the limits: 96 + 97 + ... + 105 = 1005, so 1005 lights both
    // dots, 1004 loses the ten-level one, and 95 is one short of the next level's 96. Tier 6 at
    // the cap offers no tier step whatever the stones. Level 200 is below its cap, so the cost box
    // stays, but its cost of -1 must not count as affordable.
    const Case cases[] = {
        {95, 100, 2, 1005, 0, true, true, true, false, false, "96"},
        {95, 100, 2, 1004, 0, true, true, false, false, false, "96"},
        {95, 100, 2, 95, 0, true, false, false, false, false, "96"},
        {100, 100, 2, 0, 101, false, false, false, true, true, nullptr},  // row 101 costs 0 stones
        {110, 110, 2, 0, 0, false, false, false, true, true, nullptr},    // row 111: 0 stones
        {109, 109, 2, 0, 4, false, false, false, true, false, nullptr},   // row 110: 5 stones
        {109, 109, 2, 0, 5, false, false, false, true, true, nullptr},
        {100, 100, 6, 0, 500, false, false, false, false, false, nullptr},
        {200, 300, 2, 5000, 0, true, false, false, false, false, "-1"},  // no row 201
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " spirit " << c.spirit << " stones " << c.stones);
        // The first amount is 0 in every row and dots still light, so the dots checked here depend
        // on spirit or stones alone.
        SetPurse(0, c.spirit, c.stones);
        auto* tab = Open(Hero(c.level, c.cap, c.tier));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(Shows(kTab + "/BoxUpgradeCost"), c.costBox);
        // The two boxes exclude each other: below the cap the cost box shows, at the cap the other
        // one.
        EXPECT_EQ(Shows(kTab + "/BoxMaxLevel"), !c.costBox);
        if (c.costBox) {
            EXPECT_EQ(TextOf(kTab + "/BoxUpgradeCost/TextSpiritCost"), c.costText);
            EXPECT_EQ(Shows(LevelButton() + "/Notify"), c.dot);
            EXPECT_EQ(Shows(kTab + "/BoxUpgradeCost/ButtonLevelUpX10/Notify"), c.dotX10);
        }
        EXPECT_EQ(Shows(kTab + "/BoxMaxLevel/ButtonRankUp"), c.rankUp);
        EXPECT_EQ(Shows(kTab + "/BoxMaxLevel/ButtonRankUp/Notify"), c.rankDot);
        EXPECT_EQ(TextOf(kTab + "/TextLevel"), std::to_string(c.level));
        EXPECT_EQ(TextOf(kTab + "/TextMaxLevel"), "/" + std::to_string(c.cap));
        // The parent goes with the tab, and a frame runs, before the next case opens its own tab
        // under the same fixed path. A leftover tab could be found in place of the new one.
        engine::Destroy(tab->sceneObject()->parent());
        RunFrames(1);
    }
}

TEST_F(PanelHeroPointTest, TheTenLevelSumCountsLevelsAboveTheCapAndSkipsMissingRows) {
    SetPurse(0, 100000, 0);
    auto* tab = Open(Hero(95, 100, 2));
    ASSERT_NE(tab, nullptr);
    // Three values left behind by the ten-step sum: the next level's cost by itself, the sum over
    // 96 to 105, and the level the sum ended on. That last field reads 95 + 10 = 105, so it is not
    // the hero's level and may lie above the cap.
    EXPECT_EQ(tab->m_SpiritCost, 96);
    EXPECT_EQ(tab->m_SpiritCostX10, 1005);
    EXPECT_EQ(tab->level, 105);
    // Without rows 101 and 103 the sum drops by their costs.
    auto& rows = DbManager::GetInstance().m_ListUpgradeHeroData;
    // Edits the shared table in place; the tab notices when the hero is set again on the next
    // line, which recomputes the sum.
    std::erase_if(rows, [](const auto& r) { return r->m_Level == 101 || r->m_Level == 103; });
    tab->SetHeroModel(Hero(95, 100, 2));
    // A missing row adds nothing and does not end the sum: 1005 - 101 - 103 = 801, with 102, 104
    // and 105 still counted.
    EXPECT_EQ(tab->m_SpiritCostX10, 1005 - 101 - 103);
    // The warning asks for the single next level, 96, and not for the ten-level sum of 801.
    EXPECT_EQ(tab->m_WarningSpirit->m_ValueRequire, 96);
    EXPECT_EQ(tab->m_WarningGold->m_ValueRequire, 10);
}

TEST_F(PanelHeroPointTest, OneLevelUpIsInFlightUntilItsRecordOrAToast) {
    // Either message must free the buttons: 207 brings the hero's record, while a toast may be the
    // sole answer to a refused request.
    for (int freeing : {207, static_cast<int>(DataSender::TOAST_MSG)}) {
        SCOPED_TRACE(freeing);
        const size_t before = LevelUps();
        SetPurse(0, 100000, 0);
        auto* tab = Open(Hero(10, 100, 1));
        // Three clicks, one request. The second and third arrive while the first is unanswered and
        // are dropped, including the one on the other button, so both buttons share one gate.
        ASSERT_TRUE(Click(LevelButton()));
        ASSERT_TRUE(Click(LevelButton()));
        ASSERT_TRUE(Click(kTab + "/BoxUpgradeCost/ButtonLevelUpX10"));
        RunFrames(2);
        auto sent = SentPayloads(470);
        ASSERT_EQ(sent.size(), before + 1);
        // The payload is the hero id and the number of levels. The 1 shows that the request came
        // from the first click and not from the ten-level button.
        EXPECT_EQ(sent.back().aLong(), (std::vector<int64_t>{9000000123, 1}));
        EXPECT_TRUE(log.Contains("------ Too fast - Ignore up click"));
        EXPECT_FALSE(tab->m_ReceivedHeroUpLevelData);

        // An empty number list is enough, because it is the arrival of the message that reopens
        // the gate. The next click then goes out with 10 levels.
        Deliver(freeing, heroupgrade::Numbers({}));
        ASSERT_TRUE(Click(kTab + "/BoxUpgradeCost/ButtonLevelUpX10"));
        RunFrames(2);
        sent = SentPayloads(470);
        ASSERT_EQ(sent.size(), before + 2);
        EXPECT_EQ(sent.back().aLong(), (std::vector<int64_t>{9000000123, 10}));
        engine::Destroy(tab->sceneObject()->parent());
        RunFrames(1);
    }
}

TEST_F(PanelHeroPointTest, HoldingRepeatsEveryFifteenHundredthsOnlyOnceTheRecordCame) {
    SetPurse(0, 100000, 0);
    Open(Hero(10, 100, 1));
    // Pressed without a release, so the button counts as held from here until Release.
    PressAt(CenterOf(LevelButton()));
    RunFrames(2);
    EXPECT_EQ(LevelUps(), 1u);  // the first touch fires at once

    // The record comes before the next 0.15 s mark: that repeat sends, the ones after it wait.
    Deliver(207, heroupgrade::Numbers({}));
    // Still short of the first 0.15 s mark, so the open gate alone sends nothing; the next 0.1 s
    // crosses the mark and sends the second request.
    RunFor(0.05f);
    EXPECT_EQ(LevelUps(), 1u);
    RunFor(0.1f);
    EXPECT_EQ(LevelUps(), 2u);
    // Half a second spans three more marks, at about 0.30, 0.45 and 0.60 s. Each finds the second
    // request unanswered and sends nothing.
    RunFor(0.5f);
    EXPECT_EQ(LevelUps(), 2u);

    Release();
    RunFrames(2);
    EXPECT_EQ(LevelUps(), 2u);  // the release's own click meets the request in flight
    EXPECT_TRUE(log.Contains("-------- Release button up"));
}

TEST_F(PanelHeroPointTest, ShortSpiritOffersTheFirstHeldSpiritItemOrToasts) {
    struct Case {
        std::vector<std::pair<int, int64_t>> bag;  // key, number, in bag order
        int offered;                               // 0: the toast
    };
    // Bag order decides, not key order: 70 wins over the later 66, and 71 over the later 66.
    // Entries with number 0 are passed over, as are 65 and 72 although they are in stock, so the
    // third bag ends in a toast just like the empty one.
    const Case cases[] = {
        {{{65, 5}, {68, 0}, {70, 2}, {66, 1}}, 70},
        {{{71, 1}, {66, 3}}, 71},
        {{{65, 5}, {72, 9}, {68, 0}}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        auto& bag = PlayerInventory::GetInstance().m_LstItemConsumable;
        // The inventory is shared between cases, so the previous case's items must go first.
        bag.clear();
        for (auto [key, number] : c.bag) {
            auto item = std::make_shared<ItemConsumable>();
            item->m_ItemKey = key;
            item->m_Number = number;
            bag.push_back(item);
        }
        const int toasts = Toast::ShownCount();
        SetPurse(0, 50, 0);  // the next level costs 51
        auto* tab = Open(Hero(50, 100, 1));
        // The press fires and the offer opens over the button, so the release lands on the offer.
        Click(LevelButton());
        RunFrames(2);
        // Neither the offer nor the toast may let a level-up request out; the count stays 0
        // through the whole loop.
        EXPECT_EQ(LevelUps(), 0u);
        auto* popup = Find("Canvas/PopupItemInfo(Clone)");
        if (c.offered) {
            ASSERT_NE(popup, nullptr);
            auto* info = popup->Get<PopupItemInfo>();
            EXPECT_EQ(info->m_ItemData->m_ItemKey, c.offered);
            EXPECT_EQ(info->m_TextAction1->text(), I2LanguagesHelper::GetTranslation("LBL_USE"));
            EXPECT_TRUE(tab->m_CheckItemInPlayerInventory);
            // The offer's first action does not spend the item itself but leads on to the popup
            // for using it.
            info->ButtonAction1Click();
            RunFrames(2);
            EXPECT_NE(Find("Canvas/PopupUseItemConsume(Clone)"), nullptr);
        } else {
            EXPECT_EQ(popup, nullptr);
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_EQ(Toast::LastText(), PanelHeroPoint::kNotEnoughToast);
        }
        engine::Destroy(tab->sceneObject()->parent());
        // These popups hang on the canvas and outlive the tab's parent. One left open would be
        // found by the next case, and the toast cases expect none.
        for (const char* open : {"Canvas/PopupItemInfo(Clone)", "Canvas/PopupUseItemConsume(Clone)"})
            if (auto* o = Find(open)) engine::Destroy(o);
        RunFrames(1);
    }
}

TEST_F(PanelHeroPointTest, MaxAndTierButtonsOpenTheirPopups) {
    SetPurse(0, 0, 0);
    Open(Hero(40, 100, 1));
    ASSERT_TRUE(Click(kTab + "/BoxUpgradeCost/ButtonLevelMax"));
    RunFrames(1);
    EXPECT_NE(Find("Canvas/PopupHeroUpMax(Clone)"), nullptr);
    ASSERT_TRUE(Click("Canvas/PopupHeroUpMax(Clone)/Content/ButtonClose"));
    RunFor(1);
    EXPECT_EQ(Find("Canvas/PopupHeroUpMax(Clone)"), nullptr);

    // The same tab takes a second hero, now at its cap of 100, which swaps the cost box for the
    // box holding the tier button.
    auto* tab = Find(kTab)->Get<PanelHeroPoint>();
    tab->SetHeroModel(Hero(100, 100, 3));
    RunFrames(1);
    ASSERT_TRUE(Click(kTab + "/BoxMaxLevel/ButtonRankUp"));
    RunFrames(1);
    EXPECT_NE(Find("Canvas/PopupHeroUpTier(Clone)"), nullptr);
}

TEST_F(PanelHeroPointTest, LockedSkillsCarryTheirUnlockTierAndThePointDetailOpens) {
    SetPurse(0, 0, 0);
    auto hero = Hero(40, 100, 2, 5);  // 5 stars at tier 2: skills 0 and 1 open, 2 at tier 3, 3 at tier 5
    // Held in tenths of a percent: 125 is shown as 12.5% in the point detail below.
    hero->mp_Crit = 125;
    Open(hero);
    const std::string buttons = kTab + "/GroupButtonSkill/ButtonSkill";
    const std::string note = I2LanguagesHelper::GetTranslation("MSG_UNLOCK_WHEN");
    const struct {
        bool active;
        int unlockTier;
    } expected[] = {{true, 0}, {true, 2}, {false, 3}, {false, 5}};
    // Tier 2 opens the skill whose unlock tier is exactly 2, so the limit is inclusive. The
    // description must carry the note with its tier just when the skill is locked: skill 2 at tier
    // 3 has it, skill 1 must not.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* button = Find(buttons + std::to_string(i))->Get<ButtonSkillInfo>();
        ASSERT_TRUE(button->m_SkillInfo);
        EXPECT_EQ(button->m_SkillInfo->m_Active, expected[i].active);
        const std::string desc = button->m_SkillInfo->m_SkillDesc;
        EXPECT_EQ(desc.find(note + " " + std::to_string(expected[i].unlockTier)) != std::string::npos,
                  !expected[i].active);
        EXPECT_NE(desc.find(i == 0 ? "Active: " : "Passive: "), std::string::npos);
    }
    EXPECT_FALSE(Shows(kTab + "/PanelPointDetail"));
    ASSERT_TRUE(Click(kTab + "/ButtonPointDetail"));
    RunFrames(1);
    EXPECT_TRUE(Shows(kTab + "/PanelPointDetail"));
    EXPECT_EQ(TextOf(kTab + "/PanelPointDetail/TextCrit"), "12.5%");
}

TEST_F(PanelHeroPointTest, ATierUpReplyReleasesTheHeldButtons) {
    SetPurse(0, 100000, 0);
    Open(Hero(10, 100, 1));
    PressAt(CenterOf(LevelButton()));
    RunFrames(2);
    ASSERT_EQ(LevelUps(), 1u);
    // The 207 after the 205 matters: it reopens the gate, so the silence over the next 0.5 s can
    // come only from the hold having ended, not from a request still in flight.
    Deliver(205, heroupgrade::Numbers({}));
    Deliver(207, heroupgrade::Numbers({}));
    RunFor(0.5f);
    EXPECT_EQ(LevelUps(), 1u);  // still pressed, but no longer held
    Release();
    RunFrames(2);
}

TEST_F(PanelHeroPointTest, AUsedItemsRewardIsAppliedOnceAndShown) {
    PopupShowBonusEffect::RegisterTemplate();
    SetPurse(100, 0, 0);
    Open(Hero(10, 100, 1));
    // The triple is the kind, the resulting total and the amount added, and it agrees with the
    // purse: 100 held plus 800 makes 900.
    Deliver(254, heroupgrade::Numbers({BonusModel::BONUS_GOLD, 900, 800}));
    RunFrames(2);
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 900);
    EXPECT_NE(Find("Canvas/PopupShowBonusEffect(Clone)"), nullptr);
    // A reply that is no reward list changes nothing.
    Deliver(254, engine::Bytes{0xff, 0x01});
    EXPECT_EQ(GameContext::GetIntance().m_Gold, 900);
}

}  // namespace
