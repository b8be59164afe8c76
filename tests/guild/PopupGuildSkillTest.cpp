// The guild skill board and the upgrade popup against scripted replies: the board built from 836 with
// the main places, a short reply leaving the rest locked, the upgrade popup's four states, and an
// upgrade reply that refreshes the board behind.
#include <gtest/gtest.h>

#include "GuildFundFixture.h"
#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "frame/popups/Toast.h"
#include "frame/timers/TextCountdown.h"
#include "guild/ButtonGuildSkill.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

using guildtest::Longs;
using guildtest::Vector;

// The countdown, then sixteen levels.
Longs FullReply() { return {3600, 1, -1, 2, 0, 0, 0, 0, 1, 0, 0, 0, -1, 0, 0, 0, 1}; }

// Opens either the board or the upgrade popup on its own. Levels follow one convention throughout:
// -1 is locked, and 0 is open but not yet upgraded.
class PopupGuildSkillTest : public GuildFundFixture {
protected:
    PopupGuildSkill* Open() {
        PopupGuildSkill* popup = PopupGuildSkill::ShowUp();
        RunFrames(2);
        return popup;
    }
    // Goes straight to the popup with a given record, without the tap on a board button that turns
    // locked places away. This lets a test choose a state the board has not received.
    PopupGuildSkillUpgrade* OpenUpgrade(const GuildSkillData& record) {
        PopupGuildSkillUpgrade* popup = PopupGuildSkillUpgrade::ShowUp(record);
        RunFrames(2);
        return popup;
    }
};

TEST_F(PopupGuildSkillTest, TheBoardFollowsTheReplyWithMainSkillsAtEveryFourthPlace) {
    PopupGuildSkill* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CountSent(DataSender::GUILD_SKILL_STATUS), 1);
    // The sixteen buttons exist before any reply. Only their records wait for the server.
    ASSERT_EQ(popup->m_ListButtonGuildSkill.size(), 16u);
    // Value 0 of the reply is the countdown, so the level of place i is value i + 1. Place 0 gets
    // 1, place 1 gets -1, place 2 gets 2, and the last value, 1, belongs to place 15.
    Deliver(DataSender::GUILD_SKILL_STATUS, Vector(FullReply()));
    RunFrames(1);

    ASSERT_EQ(popup->m_ListGuildSkillData.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        const GuildSkillData& record = popup->m_ListGuildSkillData[i];
        EXPECT_EQ(record.m_SkillIndex, static_cast<int>(i));
        // The main places are those where i % 4 is 3.
        const bool main = i == 3 || i == 7 || i == 11 || i == 15;
        // The type is compared for unlocked places only, which skips 1 and 11 in this reply.
        // IsMain is checked for all sixteen, so it has to hold for the locked main place 11 too.
        if (record.m_SkillLevel >= 0) {
            EXPECT_EQ(record.m_GuildSkillType == GuildSkillType::MAIN, main) << i;
        }
        EXPECT_EQ(record.IsMain(), main) << i;
    }
    // Place 0 is the table's row at level 1; place 1 is locked with the table's maximum.
    EXPECT_EQ(popup->m_ListGuildSkillData[0].m_ValueSkill, 5);
    EXPECT_EQ(popup->m_ListGuildSkillData[0].m_CostSpirit, 200);
    EXPECT_EQ(popup->m_ListGuildSkillData[1].m_SkillLevel, -1);
    EXPECT_EQ(popup->m_ListGuildSkillData[1].m_SkillMaxLevel, 1);
    // The main place takes its costs from the table and its name from the skill model, keeping -1 and 30.
    const GuildSkillData& main = popup->m_ListGuildSkillData[3];
    EXPECT_EQ(main.m_GuildSkillType, GuildSkillType::MAIN);
    EXPECT_EQ(main.m_SkillName, "Rally");
    EXPECT_EQ(main.m_CostPromotion, 4);
    EXPECT_EQ(main.m_SkillId, -1);
    EXPECT_EQ(main.m_SkillMaxLevel, 30);

    // The buttons show them.
    const ButtonGuildSkill& b0 = *popup->m_ListButtonGuildSkill[0];
    // The text is level over maximum. A locked place shows its -1 as 0, hence "0/1" for place 1
    // below.
    EXPECT_EQ(Text(b0.m_TextLevel), "1/2");
    EXPECT_TRUE(Shown(b0.m_ImageOn));
    EXPECT_FALSE(Shown(b0.m_ImageOff));
    const ButtonGuildSkill& b1 = *popup->m_ListButtonGuildSkill[1];
    EXPECT_EQ(Text(b1.m_TextLevel), "0/1");
    EXPECT_FALSE(Shown(b1.m_ImageOn));
    EXPECT_TRUE(Shown(b1.m_ImageOff));
    const ButtonGuildSkill& b3 = *popup->m_ListButtonGuildSkill[3];
    // A main place has no level text. Place 3 is at level 0 and still lit, so being on means not
    // locked rather than already upgraded.
    EXPECT_FALSE(Shown(b3.m_TextLevel));
    EXPECT_TRUE(Shown(b3.m_ImageOn));
    EXPECT_TRUE(popup->m_ListButtonGuildSkill[15]->m_IsOn);
    // 3600 seconds is exactly one hour. A single frame has run since the reply, too little for the
    // display to drop to 00:59:59.
    EXPECT_EQ(popup->m_TextCountDown->m_TextTime->text(), "Time reset: 01:00:00");
}

TEST_F(PopupGuildSkillTest, AShortReplyLeavesTheRestLockedAndALockedTapOnlyToasts) {
    PopupGuildSkill* popup = Open();
    ASSERT_NE(popup, nullptr);
    // A countdown of 60 and three levels. The record list takes the length of the reply and is not
    // padded to sixteen, so code that indexes it by place must check its size. The remaining
    // buttons hold locked records of their own, as the loop shows.
    Deliver(DataSender::GUILD_SKILL_STATUS, Vector({60, 1, 0, 0}));
    RunFrames(1);
    EXPECT_EQ(popup->m_ListGuildSkillData.size(), 3u);
    for (size_t i = 3; i < 16; ++i) {
        ButtonGuildSkill& button = *popup->m_ListButtonGuildSkill[i];
        // Asserted because the next line reads through the optional.
        ASSERT_TRUE(button.m_GuildSkilLData.has_value()) << i;
        EXPECT_TRUE(button.m_GuildSkilLData->IsLocked()) << i;
        EXPECT_FALSE(button.m_IsOn) << i;
    }
    // Compared as a difference, so toasts shown earlier do not matter.
    const int toasts = Toast::ShownCount();
    popup->m_ListButtonGuildSkill[9]->ButtonClick();
    RunFrames(1);
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(Toast::LastText(), "Skill not unlock!!");
    EXPECT_EQ(engine::SceneObject::Find("PopupGuildSkillUpgrade(Clone)"), nullptr);
    // An open place opens the upgrade popup with its record.
    popup->m_ListButtonGuildSkill[0]->ButtonClick();
    RunFrames(2);
    auto* go = engine::SceneObject::Find("PopupGuildSkillUpgrade(Clone)");
    ASSERT_NE(go, nullptr);
    // Level 1 is what the short reply gave place 0, so the popup received the record held by the
    // tapped button.
    EXPECT_EQ(go->Get<PopupGuildSkillUpgrade>()->m_GuildSkillData.m_SkillLevel, 1);
    // An empty reply, or none decoded, changes nothing.
    Deliver(DataSender::GUILD_SKILL_STATUS, engine::Bytes{0xff, 0xff});
    RunFrames(1);
    EXPECT_EQ(popup->m_ListGuildSkillData.size(), 3u);
}

TEST_F(PopupGuildSkillTest, TheUpgradePopupShowsTheStateOfItsRecord) {
    GameContext& context = GameContext::GetIntance();
    // 150 is less than the 200 the first case costs, yet its button box is expected to show.
    // Visibility follows the level, not whether the player can pay; the text simply reads
    // "150/200".
    context.m_Spirit = 150;
    context.m_PromotionStone = 9;
    // The flags say which parts must be visible. Each string is compared only when its part is
    // shown: cost with button, maxText with maxBox, level with levelText, current and next with
    // normalBox.
    struct Case {
        const char* name;
        GuildSkillData record;
        bool button, normalBox, mainBox, maxBox, levelText;
        std::string cost, maxText, level, current, next;
    };
    // The lookup takes place index, then level. Place 0 has a maximum of 2 and place 1 a maximum
    // of 1, so level 1 is below the maximum for the first and at it for the second.
    GuildSkillData below = *DbManager::GetInstance().GetGuildSkillDataByIndexAndLevel(0, 1);
    GuildSkillData atMax = *DbManager::GetInstance().GetGuildSkillDataByIndexAndLevel(0, 2);
    GuildSkillData armourMax = *DbManager::GetInstance().GetGuildSkillDataByIndexAndLevel(1, 1);
    GuildSkillData main0 = PopupGuildSkill::MainRecord(3, 0, true);
    GuildSkillData main1 = PopupGuildSkill::MainRecord(3, 1, true);
    // The next value comes from the row one level up: place 0 goes from +5 at level 1 to +9 at
    // level 2, the same +9 the maxed case displays. A main skill has no maximum box; once learned
    // it just loses its button.
    const Case cases[] = {
        {"normal below max", below, true, true, false, false, true, "150/200", "", "Lvl. 1", "+5", "+9"},
        {"normal at max", atMax, false, false, false, true, false, "", "+9 Attack", "", "", ""},
        {"armour at max", armourMax, false, false, false, true, false, "", "+7 Armor", "", "", ""},
        {"main not learned", main0, true, false, true, false, false, "9/4", "", "", "", ""},
        {"main learned", main1, false, false, true, false, false, "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        PopupGuildSkillUpgrade* popup = OpenUpgrade(c.record);
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(Shown(popup->m_BoxButtonAndField), c.button) << c.name;
        EXPECT_EQ(Shown(popup->m_BoxNormalSkill), c.normalBox) << c.name;
        EXPECT_EQ(Shown(popup->m_BoxMainSkill), c.mainBox) << c.name;
        EXPECT_EQ(Shown(popup->m_BoxMaxLevel), c.maxBox) << c.name;
        EXPECT_EQ(Shown(popup->m_TextSkillLevel), c.levelText) << c.name;
        if (c.button) {
            EXPECT_EQ(Text(popup->m_TextCostUpgrade), c.cost) << c.name;
        }
        if (c.maxBox) {
            EXPECT_EQ(Text(popup->m_TextValueMaxLevel), c.maxText) << c.name;
        }
        if (c.levelText) {
            EXPECT_EQ(Text(popup->m_TextSkillLevel), c.level) << c.name;
        }
        if (c.normalBox) {
            EXPECT_EQ(Text(popup->m_TextCurrentSkillValue), c.current) << c.name;
            EXPECT_EQ(Text(popup->m_TextNextSkillValue), c.next) << c.name;
        }
        if (c.mainBox) {
            EXPECT_EQ(Text(popup->m_TextSkillName), "Rally") << c.name;
        }
        // Each popup is closed and given time to go away before the next record opens, so that the
        // checks of one case do not meet the state of the last.
        popup->ButtonCloseClick();
        RunFor(1.f);
    }
}

TEST_F(PopupGuildSkillTest, TheUpgradeButtonSendsItsKindAndTheReplyRefreshesTheBoard) {
    GameContext::GetIntance().m_Spirit = 1000;
    PopupGuildSkill* board = Open();
    ASSERT_NE(board, nullptr);
    // The board needs this reply first, since the record passed to the upgrade popup is taken from
    // its list.
    Deliver(DataSender::GUILD_SKILL_STATUS, Vector(FullReply()));
    RunFrames(1);
    PopupGuildSkillUpgrade* popup = OpenUpgrade(board->m_ListGuildSkillData[0]);
    ASSERT_NE(popup, nullptr);
    // Invoking the button's own event, not a handler, tests which request the popup bound for this
    // kind of record. A normal place must send the normal request with its index, 0, and nothing
    // on the other one.
    popup->m_ButtonUpgrade->onClick.Invoke();
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::GUILD_SKILL_UPGRADE_NORMAL_SKILL).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::GUILD_SKILL_UPGRADE_NORMAL_SKILL)[0].aLong(), Longs{0});
    EXPECT_EQ(CountSent(DataSender::GUILD_SKILL_UPGRADE_BIG_SKILL), 0);
    // Opening the board already asked for the status once, so the refresh is counted from here.
    const int statusBefore = CountSent(DataSender::GUILD_SKILL_STATUS);

    // [index, new level, the spirit paid]
    Deliver(DataSender::GUILD_SKILL_UPGRADE_NORMAL_SKILL, Vector({0, 2, 3, 1, 1, 800, -200}));
    RunFrames(2);
    // Level 2 is the maximum of place 0, so the popup moves from its upgrade state to the maximum
    // box without being reopened. The spirit drops by the cost of level 1: 1000 - 200 = 800.
    EXPECT_EQ(popup->m_GuildSkillData.m_SkillLevel, 2);
    EXPECT_TRUE(Shown(popup->m_BoxMaxLevel));
    EXPECT_EQ(GameContext::GetIntance().m_Spirit, 800);
    EXPECT_EQ(CountSent(DataSender::GUILD_SKILL_STATUS), statusBefore + 1);
    // The upgrade reply only makes the client ask for the status again. The board's text is
    // checked after this answer, whose first level is the new 2.
    Deliver(DataSender::GUILD_SKILL_STATUS, Vector({3600, 2, -1, 2, 0}));
    RunFrames(1);
    EXPECT_EQ(Text(board->m_ListButtonGuildSkill[0]->m_TextLevel), "2/2");

    // A main place binds the button to 838.
    PopupGuildSkillUpgrade* mainPopup = OpenUpgrade(PopupGuildSkill::MainRecord(3, 0, true));
    ASSERT_NE(mainPopup, nullptr);
    mainPopup->m_ButtonUpgrade->onClick.Invoke();
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::GUILD_SKILL_UPGRADE_BIG_SKILL).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::GUILD_SKILL_UPGRADE_BIG_SKILL)[0].aLong(), Longs{3});
    // Place index and new level are enough for this reply to be applied. At level 1 the main skill
    // counts as learned, so the button box goes, as in the "main learned" case above.
    Deliver(DataSender::GUILD_SKILL_UPGRADE_BIG_SKILL, Vector({3, 1}));
    RunFrames(2);
    EXPECT_EQ(mainPopup->m_GuildSkillData.m_SkillLevel, 1);
    EXPECT_FALSE(Shown(mainPopup->m_BoxButtonAndField));
}

}  // namespace
