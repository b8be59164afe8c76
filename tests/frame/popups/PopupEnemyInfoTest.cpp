// The enemy line-up popup: health text and bar from a given percent or from the enemies, the greyed
// buttons, and its sweep and battle buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/FeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/HeroStars.h"
#include "state/bonus/BonusModel.h"
#include "state/models/MonsterModel.h"

namespace {

using engine::Ref;

const std::string kContent = "Canvas/PopupEnemyInfo(Clone)/Content/";

// Sets only the health, which is all the percent is made from. The other fields keep their
// defaults.
std::shared_ptr<MonsterModel> Enemy(int64_t hp, int64_t maxHp) {
    auto m = std::make_shared<MonsterModel>();
    m->m_Hp = hp;
    m->m_MaxHp = maxHp;
    return m;
}

class PopupEnemyInfoTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        PopupEnemyInfo::RegisterTemplate();
    }
    // The default of -1 stands for no given percent, and the popup then works it out from the
    // enemies' health.
    Ref<PopupEnemyInfo> Open(const PopupEnemyInfo::EnemyList& enemies, float percentHp = -1) {
        Ref<PopupEnemyInfo> popup(PopupEnemyInfo::ShowUp(enemies, 6, nullptr, nullptr, "Boss", percentHp));
        RunFrames(1);
        return popup;
    }
};

TEST_F(PopupEnemyInfoTest, HealthTextAndBar) {
    struct Case {
        const char* name;
        PopupEnemyInfo::EnemyList enemies;
        float percentHp;
        const char* text;
        float bar;
        bool gray;
    };
    // The percent is the sum of health over the sum of maximum health: (100 + 200) / (400 + 200)
    // is 50%, with the null enemy skipped. A given 45.5 wins over the 50% of its enemy and keeps
    // its decimal. 1 / 500 is 0.2%, raised to 1% in text and bar alike, but a true 0 stays 0 and
    // greys the buttons. 1 / 8 is 12.5%: the text rounds to 12, while the bar keeps 0.125.
    const Case cases[] = {
        {"given percent", {Enemy(1, 2)}, 45.5f, "45.5%", 0.455f, false},
        {"tiny health raised to 1%", {Enemy(1, 500)}, -1, "1%", 0.01f, false},
        {"no health left greys out", {Enemy(0, 500), Enemy(0, 100)}, -1, "0%", 0, true},
        {"sums over the line-up, absent skipped",
         {Enemy(100, 400), nullptr, Enemy(200, 200)},
         -1,
         "50%",
         0.5f,
         false},
        {"half rounds to even", {Enemy(1, 8)}, -1, "12%", 0.125f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<PopupEnemyInfo> popup = Open(c.enemies, c.percentHp);
        ASSERT_TRUE(popup);
        EXPECT_EQ(TextOf(kContent + "TextPercentHp"), c.text);
        EXPECT_FLOAT_EQ(popup->imgFill->value(), c.bar);
        EXPECT_EQ(Shows(kContent + "ButtonSmash/Gray"), c.gray);
        EXPECT_EQ(Shows(kContent + "ButtonBattle/Gray"), c.gray);
        EXPECT_EQ(TextOf(kContent + "TextTitle"), "Boss");
        EXPECT_EQ(TextOf(kContent + "TextStamina"), "6");
        EXPECT_FALSE(Shows(kContent + "GroupReward"));
        // Destroyed at once and not at the end of a frame, because the next case opens a popup
        // under the same path straight away.
        engine::DestroyImmediate(popup->sceneObject());
    }
}

// ShowUp also takes a bool in the fifth place, and C++ prefers turning a literal's pointer into a
// bool to building a std::string from it. This keeps a literal meaning a title and not permission
// to attack.
TEST_F(PopupEnemyInfoTest, LiteralTitleIsATitle) {
    Ref<PopupEnemyInfo> popup(PopupEnemyInfo::ShowUp({Enemy(5, 10)}, 1, nullptr, nullptr, "Camp 3"));
    RunFrames(1);
    EXPECT_EQ(TextOf(kContent + "TextTitle"), "Camp 3");
    EXPECT_TRUE(popup->btnBattle->interactable());
}

TEST_F(PopupEnemyInfoTest, RewardShowsItsGroupTitleAndCells) {
    UseWords({{"LBL_TITLE_REWARD", "Reward"}});
    // A stand-in for the item cell template.
    engine::Templates::Register(PopupEnemyInfo::kGameItemPath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {0, 0}, {0, 0}, {0, 0}, {90, 90});
    });
    auto bonus = BonusModel::ParseBonusPreview({1, 500, 1, 300});  // two gold records
    ASSERT_TRUE(bonus);
    // The popup is given a plain pointer, and the shared pointer in this test keeps the bonus
    // alive while the cells are built.
    Ref<PopupEnemyInfo> popup(PopupEnemyInfo::ShowUp({Enemy(5, 10)}, 1, bonus.get(), nullptr, "Camp"));
    RunFrames(1);
    EXPECT_TRUE(Shows(kContent + "GroupReward"));
    EXPECT_EQ(TextOf(kContent + "GroupReward/TextTitleReward"), "Reward");
    // The expected count comes from the bonus's own list and not from the two records above, so
    // the check follows however that list is put together.
    EXPECT_EQ(popup->m_PanelReward->childCount(), static_cast<int>(bonus->ToListModelObject(false).size()));
}

TEST_F(PopupEnemyInfoTest, SweepStaysOpenBattleCloses) {
    Ref<PopupEnemyInfo> popup = Open({Enemy(5, 10)});
    int smashes = 0, battles = 0;
    popup->smashCallback = [&] { ++smashes; };
    popup->battleCallback = [&] { ++battles; };
    Click(kContent + "ButtonSmash");
    EXPECT_EQ(smashes, 1);
    // A sweep can be repeated, so its button leaves the popup open. The battle button runs its
    // callback and then closes it.
    EXPECT_TRUE(popup);
    Click(kContent + "ButtonBattle");
    EXPECT_EQ(battles, 1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupEnemyInfoTest, ButtonsShowTheirCaptionsAndCloseLeavesWithoutAChoice) {
    UseWords({{"MISC_2_LBL_SMASH", "Sweep"}, {"LBL_BATTLE", "Battle"}, {"LBL_CLOSE", "Close"}});
    Ref<PopupEnemyInfo> popup = Open({Enemy(5, 10)});
    EXPECT_EQ(TextOf(kContent + "ButtonSmash/TextSmash"), "Sweep");
    EXPECT_EQ(TextOf(kContent + "ButtonBattle/TextBattle"), "Battle");
    EXPECT_EQ(TextOf(kContent + "ButtonClose/TextClose"), "Close");
    int calls = 0;
    popup->smashCallback = [&] { ++calls; };
    // Both callbacks share one counter, so a zero at the end shows that closing ran neither.
    popup->battleCallback = [&] { ++calls; };
    ASSERT_TRUE(Click(kContent + "ButtonClose"));
    RunFrames(1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(calls, 0);
}

TEST_F(PopupEnemyInfoTest, AttackNotAllowedGreysAndDisablesBothButtons) {
    Ref<PopupEnemyInfo> allowed(PopupEnemyInfo::ShowUp({Enemy(5, 10)}, 1, nullptr, nullptr, true));
    EXPECT_TRUE(allowed->btnBattle->interactable());
    // The allowed popup goes first, so that the click further down finds only the one that forbids
    // the attack.
    engine::DestroyImmediate(allowed->sceneObject());

    Ref<PopupEnemyInfo> popup(PopupEnemyInfo::ShowUp({Enemy(5, 10)}, 1, nullptr, nullptr, false));
    RunFrames(1);
    int battles = 0;
    popup->battleCallback = [&] { ++battles; };
    // The enemy has 5 of 10 health left, so here the buttons are off because of the argument alone
    // and not for lack of health.
    EXPECT_FALSE(popup->btnBattle->interactable());
    EXPECT_FALSE(popup->btnSmash->interactable());
    const engine::Color gray{66 / 255.f, 66 / 255.f, 66 / 255.f, 1};
    EXPECT_EQ(popup->txtBtnBattle->color(), gray);
    EXPECT_EQ(popup->txtBtnSmash->color(), gray);
    // A click on a disabled button must neither run the callback nor close the popup.
    Click(kContent + "ButtonBattle");
    EXPECT_EQ(battles, 0);
    EXPECT_TRUE(popup);
}

TEST_F(PopupEnemyInfoTest, EachEnemyShowsAsAHeadInTheRowInListOrder) {
    // Builds enemies with no health left, so the row is also shown to keep its heads for a beaten
    // line-up.
    auto Leveled = [](int level, int link) {
        auto m = Enemy(0, 100);
        m->m_Level = level;
        m->m_HeroLink = link;
        m->m_Star = 3;
        return m;
    };
    Ref<PopupEnemyInfo> popup = Open({Leveled(12, 105), Leveled(7, 106), Leveled(30, 107)});
    ASSERT_TRUE(popup);
    engine::SceneObject* row = engine::SceneObject::Find(kContent + "PanelEnemy/Viewport/Content");
    ASSERT_NE(row, nullptr);
    std::vector<std::string> levels;
    for (int i = 0; i < row->childCount(); ++i) {
        engine::SceneObject* cell = row->GetChild(i);
        // Children that are switched off do not show in the row, so they are left out of the
        // comparison.
        if (!cell->activeSelf()) continue;
        auto* head = cell->FindInChildren<HeroHeadUI>(true);
        ASSERT_NE(head, nullptr);
        levels.push_back(head->m_TextLevel->text());
        // The list counts from 0, so with three stars the entry at 2 is the last one lit and the
        // entry at 3 is dark.
        EXPECT_TRUE(head->m_HeroStar->m_LstStar1[2]->activeSelf());
        EXPECT_FALSE(head->m_HeroStar->m_LstStar1[3]->activeSelf());
    }
    // 12, 7, 30 is neither rising nor falling, so a row sorted by level would fail here.
    EXPECT_EQ(levels, (std::vector<std::string>{"12", "7", "30"}));
}

}  // namespace
