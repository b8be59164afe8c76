// The arena-point box of the end popup: point texts by outcome, the loser's box lowered, the token box
// by mode, the players' names, avatars and powers.
#include <gtest/gtest.h>

#include <string>

#include "BattleScreensFixture.h"
#include "battle/ui/BoxArenaBattlePoint.h"
#include "battle/ui/PopupBattleEnd.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "heroes/PlayerAvatar.h"

namespace {

using namespace battlescreens;

// Reaches the box through a real end popup, so it is tested with the children and links the popup
// gives it.
class BoxArenaBattlePointTest : public BattleScreensFixture {
protected:
    // The box of a fresh end popup (not filled by it: the popup is given no result).
    BoxArenaBattlePoint* Box() {
        auto* popup = PopupBattleEnd::ShowUp(nullptr, nullptr);
        // Passes a missing popup on as null, so a caller can assert on the box instead of crashing
        // here.
        return popup ? popup->m_BoxArenaPoint.get() : nullptr;
    }
    // Reads the anchored height, the value that lowering a box changes.
    static float Y(const engine::Ref<engine::SceneObject>& o) { return o->transform()->anchoredPosition().y; }
};

TEST_F(BoxArenaBattlePointTest, PointsChangeTokensAndTheLoserBoxFollowTheOutcomeAndMode) {
    // One row for each mode and outcome. An outcome of NONE is expected to look like a loss, and
    // the token box depends on the mode alone: the arena modes show it even on a loss, while a
    // friend fight or the campaign hides it even on a win.
    const struct {
        ModePlay mode;
        BattleResultType type;
        const char* score1;
        bool tokens;
        bool leftLowered;
    } cases[] = {
        {ModePlay::MODE_CRYSTALCROWN, BattleResultType::WIN, "1200(+15)", true, false},
        {ModePlay::MODE_CRYSTALCROWN, BattleResultType::LOSE, "1200(-15)", true, true},
        {ModePlay::MODE_TRIALOFCHAMPION, BattleResultType::NONE, "1200(-15)", true, true},
        {ModePlay::MODE_ALLSTARSLEAGUE, BattleResultType::WIN, "1200(+15)", true, false},
        {ModePlay::MODE_CRYSTALCROWN_NEWBIE, BattleResultType::WIN, "1200(+15)", true, false},
        {ModePlay::MODE_TRIALCHAMPION_NEWBIE, BattleResultType::LOSE, "1200(-15)", true, true},
        {ModePlay::MODE_FRIEND_ATTACK, BattleResultType::WIN, "1200(+15)", false, false},
        {ModePlay::MODE_CAMPAIGN, BattleResultType::WIN, "1200(+15)", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SCOPED_TRACE(c.score1);
        BoxArenaBattlePoint* box = Box();
        ASSERT_NE(box, nullptr);
        // Read before the result is set, since the lowering is measured from where the fresh popup
        // has its boxes.
        const float left = Y(box->m_BoxHeroInfoLeft), right = Y(box->m_BoxHeroInfoRight);
        auto points = std::make_shared<ArenaPointResult>();
        const bool win = c.type == BattleResultType::WIN;
        points->m_MyArenaPoint = 1200;
        // Signs mirror the outcome: a win gives 15 to the player and takes 12 from the rival, a
        // loss the reverse. The two amounts differ, so swapped sides would show.
        points->m_MyAreaPointAdd = win ? 15 : -15;
        points->m_RivalArenaPoint = 1180;
        points->m_RivalArenaPointAdd = win ? -12 : 12;
        points->m_NumberPelkAdd = 3;
        auto info = Result(c.mode, c.type);
        box->SetArenaPointResult(*info, Player("Me", 9999), Player("Rival", 10000), points);

        EXPECT_EQ(box->m_TextScore1->text(), c.score1);
        EXPECT_EQ(box->m_TextScore2->text(), win ? " 1180(-12)" : " 1180(12)");
        EXPECT_TRUE(box->m_TextScoreCap1->activeSelf());
        EXPECT_TRUE(box->m_TextScoreCap2->activeSelf());
        EXPECT_EQ(box->m_BoxReceivedPelk->activeSelf(), c.tokens);
        // The text matters just where the box is visible, so hidden rows skip it.
        if (c.tokens) {
            EXPECT_EQ(box->m_TextValuePelkReceived->text(), "+3");
        }
        // Exactly one box drops by 32, the loser's: on a win the right one moves and the left
        // keeps its height, otherwise the other way round.
        EXPECT_FLOAT_EQ(Y(box->m_BoxHeroInfoLeft), c.leftLowered ? left - 32 : left);
        EXPECT_FLOAT_EQ(Y(box->m_BoxHeroInfoRight), c.leftLowered ? right : right - 32);
        EXPECT_TRUE(log.Contains(engine::LogType::Info, "My Point 1200 Point Add " +
                                                            std::to_string(points->m_MyAreaPointAdd) + " "));
        // Closing makes the next row start from a new popup; a reused box would already be lowered
        // and would keep old texts.
        ClosePopups();
    }
}

TEST_F(BoxArenaBattlePointTest, WithoutPointsTheCaptionsAndTokensHide) {
    BoxArenaBattlePoint* box = Box();
    // Uses a mode that shows tokens when points are present, so hiding them here comes from the
    // null points and not from the mode.
    box->SetArenaPointResult(*Result(ModePlay::MODE_CRYSTALCROWN, BattleResultType::WIN), Player("Me", 1),
                             Player("Rival", 2), nullptr);
    EXPECT_FALSE(box->m_TextScoreCap1->activeSelf());
    EXPECT_FALSE(box->m_TextScoreCap2->activeSelf());
    EXPECT_FALSE(box->m_BoxReceivedPelk->activeSelf());
}

TEST_F(BoxArenaBattlePointTest, PlayersShowNameShortPowerAndTheirFrameOnlyAboveZero) {
    // Below 10000 the number stays whole. 12345 / 1000 = 12.345 rounds to 12.35K, and 2500000
    // gives 2.50M with both decimals, while a whole result such as 1M drops them. 999999 rounds to
    // 1000K, not 1M: the unit is chosen before rounding.
    const struct {
        int64_t power;
        const char* text;
    } powers[] = {{9999, "9999"}, {12345, "12.35K"}, {999999, "1000K"}, {2500000, "2.50M"}, {1000000, "1M"}};
    for (const auto& p : powers) {
        SCOPED_TRACE(p.text);
        BoxArenaBattlePoint* box = Box();
        // Defender and points are both null here, so the attacker's side must fill in without
        // depending on either.
        box->SetArenaPointResult(*Result(ModePlay::MODE_CRYSTALCROWN, BattleResultType::WIN),
                                 Player("Me", p.power), nullptr, nullptr);
        EXPECT_EQ(box->m_PowerPlayer->text(), p.text);
        EXPECT_EQ(box->m_TextPlayer1->text(), "Me");
        // No defender: an empty name and no avatar.
        EXPECT_EQ(box->m_TextPlayer2->text(), "");
        // The whole avatar object is switched off, so no default picture is left standing for the
        // missing player.
        EXPECT_FALSE(box->m_Avatar2->sceneObject()->activeSelf());
        ClosePopups();
    }

    // The frame is set for an id above 0 only (its look-up logs the id when the table lacks it).
    for (int frameId : {0, -1, 7}) {
        SCOPED_TRACE(frameId);
        BoxArenaBattlePoint* box = Box();
        box->SetArenaPointResult(*Result(ModePlay::MODE_CRYSTALCROWN, BattleResultType::WIN),
                                 Player("Me", 1, frameId), Player("Rival", 1), nullptr);
        // The avatar must be set whatever the frame id is, so skipping the frame may not skip the
        // picture.
        EXPECT_EQ(box->m_Avatar1->m_AvatarId, 5);
        // The closing slash ends the number, so looking for 7 cannot match a message about 70.
        const std::string looked = "-------- Hero key not existed : " + std::to_string(frameId) + "/";
        // The log line serves as evidence of the look-up: 0 and -1 must leave none, and 7, absent
        // from the table, must leave one.
        EXPECT_EQ(log.Contains(engine::LogType::Info, looked), frameId > 0);
        ClosePopups();
    }
}

}  // namespace
