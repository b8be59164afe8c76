// The battle end popup: mode groups, result timing on a driven clock, rewards, close rules, sharing,
// and the battle list it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleScreensFixture.h"
#include "battle/ui/BoxArenaBattlePoint.h"
#include "battle/ui/CellBattle.h"
#include "battle/ui/PopupBattleDetail.h"
#include "battle/ui/PopupBattleEnd.h"
#include "battle/ui/PopupSelectReward.h"
#include "battle/ui/PopupShareBattle.h"
#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/testing/LogCapture.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect2.h"
#include "frame/popups/Toast.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/PlayerAvatar.h"
#include "requests/DataSender.h"
#include "startup/TutorialManager.h"

namespace {

using namespace battlescreens;
using engine::Ref;

// Scene paths start from the instantiated popup's name, so Find, IsActive, TextOf and Click
// address its children through these two prefixes.
const std::string kPopup = "PopupBattleEnd(Clone)";
const std::string kResult = kPopup + "/Result";

// Each test builds its input with Points and PlayersResult, opens the popup through Show and then
// moves the clock by hand with RunFor or RunFrames. The Ref that Show returns turns false once the
// popup is destroyed, which the tests use to see that it has closed.
class PopupBattleEndTest : public BattleScreensFixture {
protected:
    // Attacker heroes A (damage 1234567) and B (100); defender hero C.
    static std::shared_ptr<BattlePointDetail> Points() {
        auto p = std::make_shared<BattlePointDetail>();
        // The headline total adds up the attacker side only: 1234567 + 100 = 1234667, displayed as
        // "1.234.667". A is also the hero expected as MVP, although C on the defender side has the
        // larger second figure.
        p->m_LstBattlePointAttacker = {HeroPoint("A", 1234567, 10, 0), HeroPoint("B", 100, 5, 0)};
        p->m_LstBattlePointDefender = {HeroPoint("C", 50, 2000, 0)};
        return p;
    }
    static std::shared_ptr<BattleResultInfo> PlayersResult(ModePlay mode, BattleResultType type,
                                                           std::shared_ptr<BonusModel> bonus = nullptr) {
        auto info = Result(mode, type, std::move(bonus));
        // The two powers are chosen to show digit grouping: 12345 must read "12.345" and 2500000
        // must read "2.500.000".
        info->m_AttackerInfo = Player("Me", 12345);
        info->m_DefenderInfo = Player("Rival", 2500000);
        // The arena box gets a default point result, so a test that wants the box hidden has to
        // take something else away, such as one of the players.
        info->m_ArenaPointResult = std::make_shared<ArenaPointResult>();
        return info;
    }
    // Omitting points gives each popup its own fresh statistics. The popup lives in the scene and
    // not through the returned Ref, so a caller may drop the result.
    Ref<PopupBattleEnd> Show(std::shared_ptr<BattleResultInfo> info,
                             std::shared_ptr<BattlePointDetail> points = Points()) {
        return Ref<PopupBattleEnd>(PopupBattleEnd::ShowUp(std::move(info), std::move(points)));
    }
    template <class T>
    static int Count() {
        int n = 0;
        // FindAll can still return objects whose destruction is pending, so those are skipped to
        // count only the popups that stay.
        for (auto* c : engine::SceneObject::FindAll<T>())
            if (!c->sceneObject()->IsDestroying()) ++n;
        return n;
    }
    // First game time (from now) at which pred holds, -1 within `seconds` never.
    float TimeUntil(const std::function<bool()>& pred, float seconds = 3) {
        // The predicate is tested after each frame, so a success is later than the true moment by
        // up to about a frame. That is why callers allow an upper margin of 2 * kFrame, and why a
        // timeout's -1 fails their lower bound.
        const float t0 = engine::Time::time();
        while (engine::Time::time() - t0 < seconds) {
            RunFrames(1);
            if (pred()) return engine::Time::time() - t0;
        }
        return -1;
    }
};

// The box and the target of the detail button are chosen separately: a won MODE_TOWER2 shows the
// reward box like the campaign, yet opens the battle list like the champion trials.
TEST_F(PopupBattleEndTest, TheModeGroupChoosesTheBoxThePromptAndWhatTheDetailOpens) {
    enum Box { REWARD, RECOMMEND, ARENA, NONE };
    enum Opens { DETAIL, LIST, NOTHING };
    const struct {
        ModePlay mode;
        BattleResultType type;
        Box box;
        Opens opens;
    } cases[] = {
        {ModePlay::MODE_CAMPAIGN, BattleResultType::WIN, REWARD, DETAIL},
        {ModePlay::MODE_TOWER2, BattleResultType::WIN, REWARD, LIST},
        {ModePlay::MODE_TOWER2, BattleResultType::LOSE, RECOMMEND, LIST},
        {ModePlay::NONE, BattleResultType::NONE, RECOMMEND, DETAIL},
        {ModePlay::MODE_HELP_FRIEND, BattleResultType::LOSE, RECOMMEND, DETAIL},
        {ModePlay::MODE_TRIALOFCHAMPION, BattleResultType::WIN, ARENA, LIST},
        {ModePlay::MODE_TRIALCHAMPION_NEWBIE, BattleResultType::LOSE, ARENA, LIST},
        {ModePlay::MODE_CRYSTALCROWN, BattleResultType::LOSE, ARENA, DETAIL},
        {ModePlay::MODE_FRIEND_ATTACK, BattleResultType::WIN, ARENA, DETAIL},
        {ModePlay::MODE_BOSS_SERVER, BattleResultType::WIN, NONE, NOTHING},
        {ModePlay::MODE_SAVE_GUILD_WAR, BattleResultType::LOSE, NONE, NOTHING},
        {static_cast<ModePlay>(40), BattleResultType::WIN, NONE, NOTHING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SCOPED_TRACE(static_cast<int>(c.type));
        Ref<PopupBattleEnd> popup = Show(PlayersResult(c.mode, c.type));
        ASSERT_TRUE(popup);
        // 1.1 s is past both the panel's appearance at 0.3 s and the latest continue prompt at 1
        // s, so an inactive object here is really hidden and not merely late.
        RunFor(1.1f);
        EXPECT_EQ(IsActive(kResult + "/GroupReward"), c.box == REWARD);
        EXPECT_EQ(IsActive(kResult + "/GroupRecommend"), c.box == RECOMMEND);
        EXPECT_EQ(IsActive(kResult + "/GroupArenaPoint"), c.box == ARENA);
        EXPECT_EQ(IsActive(kPopup + "/GoContinue"), c.box != NONE);
        // Modes without a box have no continue prompt either, so its text is checked only for the
        // others.
        if (c.box != NONE) {
            EXPECT_EQ(TextOf(kPopup + "/GoContinue/TextContinue"), "Tap to continue");
        }

        // The button takes the click in every row. For the NOTHING rows the point is that the
        // click lands and still opens neither popup.
        EXPECT_TRUE(Click(kResult + "/ButtonBattleDetail"));
        EXPECT_EQ(Count<PopupBattleDetail>(), c.opens == DETAIL ? 1 : 0);
        EXPECT_EQ(Count<PopupBattleEndListHero>(), c.opens == LIST ? 1 : 0);

        // This removes the detail or list along with the result popup. Anything left over would be
        // counted in the next row and would share its scene paths.
        for (auto* p : engine::SceneObject::FindAll<BasePopup>()) engine::Destroy(p->sceneObject());
        RunFrames(1);
    }
}

// An empty string in the table means that the skeleton must play nothing. NONE follows the LOSE
// rows in sound and animation, for PVP and PVE alike.
TEST_F(PopupBattleEndTest, ResultKindDecidesSoundAndBannerAndNoneCountsAsALoss) {
    const struct {
        ModePlay mode;
        BattleResultType type;
        const char* sound;
        const char* banner;     // the PVP result banner
        const char* recommend;  // the PVE recommendation figure
    } cases[] = {
        {ModePlay::MODE_CRYSTALCROWN, BattleResultType::WIN, "battle_win", "hit_win", ""},
        {ModePlay::MODE_CRYSTALCROWN, BattleResultType::LOSE, "battle_lose", "hit_lose", ""},
        {ModePlay::MODE_CRYSTALCROWN, BattleResultType::NONE, "battle_lose", "hit_lose", ""},
        {ModePlay::MODE_CAMPAIGN, BattleResultType::NONE, "battle_lose", "", "hit"},
        {ModePlay::MODE_CAMPAIGN, BattleResultType::WIN, "battle_win", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound + std::string(" ") + c.banner + c.recommend);
        // The recorded audio is emptied for each row, so the count of one below also proves that
        // the win and lose sounds are not both played.
        audio.Clear();
        Ref<PopupBattleEnd> popup = Show(PlayersResult(c.mode, c.type));
        RunFrames(1);
        EXPECT_EQ(audio.Count(engine::AudioEventKind::OneShot), 1u);
        EXPECT_EQ(Played(c.sound), 1u);
        // The animation is already set after one frame, while the Result panel is still hidden.
        EXPECT_EQ(Playing(popup->m_SkeletonResultBattle.get()), c.banner);
        EXPECT_EQ(Playing(popup->m_SkeletonRecomment.get()), c.recommend);
        RunFor(0.9f);  // the panel pops in at 0.3 s; then the once-played animation gives way to its loop
        // Skipping the three letters of "hit" keeps the outcome suffix: "hit_win" + 3 is "_win",
        // so the expected loop is "loop_win". An empty banner has no loop to check.
        if (*c.banner) {
            EXPECT_EQ(Playing(popup->m_SkeletonResultBattle.get()), std::string("loop") + (c.banner + 3));
        }
        // The recommendation figure has no outcome suffix, so "hit" is followed by plain "loop".
        if (*c.recommend) {
            EXPECT_EQ(Playing(popup->m_SkeletonRecomment.get()), "loop");
        }
        engine::Destroy(popup->sceneObject());
        RunFrames(1);
    }
}

// The prompt comes at 0.5 s only for the PVE loss; the PVE win and the PVP loss both wait 1 s.
TEST_F(PopupBattleEndTest, NormalSpeedPopInAndContinueDelaysOnAScaledClock) {
    const struct {
        ModePlay mode;
        BattleResultType type;
        float continueAt;
    } cases[] = {{ModePlay::MODE_CAMPAIGN, BattleResultType::WIN, 1.f},
                 {ModePlay::MODE_CAMPAIGN, BattleResultType::LOSE, 0.5f},
                 {ModePlay::MODE_CRYSTALCROWN, BattleResultType::LOSE, 1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.continueAt);
        engine::Time::SetTimeScale(3);  // the replay's speed
        Ref<PopupBattleEnd> popup = Show(PlayersResult(c.mode, c.type));
        // Opening the popup must put the speed back to 1. At 3 each frame would advance game time
        // by three frame lengths, and the 2 * kFrame margins below would no longer fit.
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FALSE(IsActive(kResult));
        const float t0 = engine::Time::time();
        int tapped = 0;
        popup->m_PopupClosedCallback = [&] { ++tapped; };
        // -1 stands for "not seen yet", so each time is stored only on the first frame its object
        // is active. If the object never appears, the -1 fails the lower bound.
        float shownAt = -1, continueAt = -1;
        while (engine::Time::time() - t0 < 1.5f) {
            RunFrames(1);
            if (shownAt < 0 && IsActive(kResult)) shownAt = engine::Time::time() - t0;
            if (continueAt < 0 && IsActive(kPopup + "/GoContinue")) continueAt = engine::Time::time() - t0;
        }
        // The 1e-4 absorbs rounding in the summed float clock; the upper bound allows for the
        // state being sampled once per frame.
        EXPECT_GE(shownAt, 0.3f - 1e-4f);
        EXPECT_LT(shownAt, 0.3f + 2 * kFrame);
        EXPECT_GE(continueAt, c.continueAt - 1e-4f);
        EXPECT_LT(continueAt, c.continueAt + 2 * kFrame);
        // The panel appears at 0.3 s and grows for 0.3 s, so by the loop's end at 1.5 s its scale
        // must have settled at exactly 1.
        EXPECT_FLOAT_EQ(Find(kResult)->transform()->localScale().x, 1);  // the 0.3 s pop-in has ended
        // The whole popup is the continue control now: over a mode screen it runs the opener's callback.
        EXPECT_TRUE(Click(kPopup));
        // The callback has to run exactly once, and within a frame the popup must be gone.
        EXPECT_EQ(tapped, 1);
        RunFrames(1);
        EXPECT_FALSE(popup);
    }
}

// Four popups are opened in turn: a win with items, a win with an empty bonus, a win with no bonus
// at all and a loss with items. Each of the first three is destroyed before the next, so paths and
// counts refer to one popup only.
TEST_F(PopupBattleEndTest, APveWinShowsItsRewardCellsAndNeverRevealsWhileALossRevealsAfterASecond) {
    Ref<PopupBattleEnd> win =
        Show(PlayersResult(ModePlay::MODE_CAMPAIGN, BattleResultType::WIN, revealtest::Reward(3)));
    // The cells exist as soon as ShowUp returns, one per reward item, without waiting for the
    // panel to appear.
    EXPECT_EQ(win->m_TransformBonus->sceneObject()->childCount(), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- Num item reward: 3"));
    // Two seconds is twice the delay after which a loss reveals its bonus, so a reveal wrongly
    // started by a win would have shown by now.
    RunFor(2);
    EXPECT_EQ(Count<PopupShowBonusEffect2>(), 0);
    EXPECT_TRUE(IsActive(kResult + "/GroupReward/BoxItemReward"));
    engine::Destroy(win->sceneObject());
    RunFrames(1);

    // A bonus without items keeps the reward group but hides its item box, so a win never shows an
    // empty frame.
    Ref<PopupBattleEnd> empty =
        Show(PlayersResult(ModePlay::MODE_CAMPAIGN, BattleResultType::WIN, std::make_shared<BonusModel>()));
    RunFor(1.2f);
    EXPECT_TRUE(IsActive(kResult + "/GroupReward"));
    EXPECT_FALSE(IsActive(kResult + "/GroupReward/BoxItemReward"));
    engine::Destroy(empty->sceneObject());
    RunFrames(1);

    // The bonus argument defaults to null here. On screen this looks like the empty bonus, but it
    // takes its own logged path.
    Ref<PopupBattleEnd> none = Show(PlayersResult(ModePlay::MODE_CAMPAIGN, BattleResultType::WIN));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- NULL BONUS MODEL - NO NEED TO SHOW"));
    RunFor(1.2f);
    EXPECT_FALSE(IsActive(kResult + "/GroupReward/BoxItemReward"));
    engine::Destroy(none->sceneObject());
    RunFrames(1);

    Ref<PopupBattleEnd> loss =
        Show(PlayersResult(ModePlay::MODE_CAMPAIGN, BattleResultType::LOSE, revealtest::Reward(2)));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "List Bonus Count : 0"));
    // The reveal is timed from just after opening and must come at 1 s, on top of a popup that
    // still shows the recommendation box.
    const float at = TimeUntil([] { return Count<PopupShowBonusEffect2>() == 1; });
    EXPECT_GE(at, 1.f - 1e-4f);
    EXPECT_LT(at, 1.f + 2 * kFrame);
    EXPECT_TRUE(IsActive(kResult + "/GroupRecommend"));
}

TEST_F(PopupBattleEndTest, StatisticsFillTheHeadlineAndTheirAbsenceHidesTheDetail) {
    Ref<PopupBattleEnd> popup = Show(PlayersResult(ModePlay::MODE_CRYSTALCROWN, BattleResultType::WIN));
    EXPECT_EQ(TextOf(kResult + "/TextBattleId"), "Battle Id: 987654");
    EXPECT_EQ(popup->battleId, 987654);
    EXPECT_EQ(TextOf(kResult + "/TextTotalDamage"), "1.234.667");
    EXPECT_EQ(TextOf(kResult + "/TextPower1"), "12.345");
    EXPECT_EQ(TextOf(kResult + "/TextPower2"), "2.500.000");
    EXPECT_EQ(TextOf(kResult + "/TextHeroMVPName"), "A");
    // The Result panel is still hidden at this point, so the button's own flag is read instead of
    // its visibility in the scene.
    EXPECT_TRUE(Find(kResult + "/ButtonBattleDetail")->activeSelf());
    // The panel must be on screen before the figure can be tapped, and it appears at 0.3 s.
    RunFor(0.4f);
    // A tap on the figure plays its victory animation once.
    ASSERT_TRUE(popup->m_CanvasHeroMVP);
    engine::CanvasSkeleton* figure = popup->m_CanvasHeroMVP->m_SkeletonGraphic.get();
    // The test supplies a minimal skeleton of one bone with the two named animations, so the tap
    // has a "Victory" to play. Initialize then makes the state that is read after the click.
    figure->SetSkeletonData(engine::SkeletonJson::Read(R"({"bones": [{"name": "root"}], "animations": [
        {"name": "Idling", "duration": 1}, {"name": "Victory", "duration": 1}]})",
                                                       "Figure"));
    figure->Initialize();
    EXPECT_TRUE(Click(kResult + "/CanvasHeroMVP"));
    ASSERT_NE(figure->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(figure->state()->GetCurrent(0)->animationName(), "Victory");
    EXPECT_FALSE(figure->state()->GetCurrent(0)->loop());
    engine::Destroy(popup->sceneObject());
    RunFrames(1);

    // No statistics and no result: the id and an empty damage line only; no sound, no box.
    audio.Clear();
    // Both arguments may be null: the popup still opens, with id 0 and empty damage text.
    Ref<PopupBattleEnd> bare(PopupBattleEnd::ShowUp(nullptr, nullptr));
    ASSERT_TRUE(bare);
    EXPECT_EQ(TextOf(kResult + "/TextBattleId"), "Battle Id: 0");
    EXPECT_EQ(TextOf(kResult + "/TextTotalDamage"), "");
    EXPECT_FALSE(Find(kResult + "/ButtonBattleDetail")->activeSelf());
    EXPECT_FALSE(Find(kResult + "/GroupReward")->activeSelf());
    // The wait goes past each delay used for a normal result, so the silence and the hidden panel
    // are final.
    RunFor(1.2f);
    EXPECT_EQ(audio.Count(engine::AudioEventKind::OneShot), 0u);
    EXPECT_FALSE(IsActive(kResult));
}

// One missing player is enough: the same mode and result with both players does show the arena
// box.
TEST_F(PopupBattleEndTest, APvpResultWithoutBothPlayersHidesTheArenaBox) {
    auto info = PlayersResult(ModePlay::MODE_CRYSTALCROWN, BattleResultType::WIN);
    info->m_DefenderInfo = nullptr;
    Show(info);
    // After 0.4 s the panel itself is visible, so an inactive arena box can't be put down to a
    // hidden parent.
    RunFor(0.4f);
    EXPECT_FALSE(IsActive(kResult + "/GroupArenaPoint"));
}

// Here closing changes the scene, unlike over a mode screen where the opener's callback runs. The
// test relies on no return scene being set.
TEST_F(PopupBattleEndTest, ClosingInTheBattleSceneWithoutAReturnSceneGoesHome) {
    Load("BattleScene");
    Show(PlayersResult(ModePlay::MODE_CAMPAIGN, BattleResultType::WIN));
    RunFor(1.1f);
    EXPECT_TRUE(Click(kResult + "/ButtonClose"));
    RunFrames(2);
    EXPECT_EQ(ActiveScene(), "Home2Scene");
}

// The return scene serves for one battle only: it is emptied on use, so that a later close doesn't
// go back to a stale scene.
TEST_F(PopupBattleEndTest, ClosingWithAReturnSceneLoadsItAndForgetsIt) {
    Load("BattleScene");
    StaticData::m_SceneBackAfterBattle = "CampaignScene";
    int callback = 0;
    Ref<PopupBattleEnd> popup = Show(PlayersResult(ModePlay::MODE_BOSS_SERVER, BattleResultType::WIN));
    popup->m_PopupClosedCallback = [&] { ++callback; };
    // This mode has no continue prompt, so waiting for the panel and its close button is enough.
    RunFor(0.4f);
    EXPECT_TRUE(Click(kResult + "/ButtonClose"));
    RunFrames(2);
    EXPECT_EQ(ActiveScene(), "CampaignScene");
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "");
    // Leaving for the return scene takes the place of the callback, which must not run as well.
    EXPECT_EQ(callback, 0);
}

// The early close at 0.5 s is ignored when the way back is "CampaignScene", but works at once when
// it is "BattleTest", even though m_EnableClose starts false in both.
TEST_F(PopupBattleEndTest, APendingRewardChoiceBlocksClosingForASecondExceptInTheBattleTools) {
    for (const char* back : {"CampaignScene", "BattleTest"}) {
        SCOPED_TRACE(back);
        Load("BattleScene");
        StaticData::m_SceneBackAfterBattle = back;
        auto info = PlayersResult(ModePlay::MODE_CAMPAIGN, BattleResultType::WIN);
        info->m_LstRewardSelection = std::vector<ModelObject>{
            revealtest::Consumable(1), revealtest::Consumable(2), revealtest::Consumable(3)};
        Ref<PopupBattleEnd> popup = Show(info);
        const float openedAt = engine::Time::time();
        EXPECT_FALSE(popup->m_EnableClose);
        RunFor(0.5f);
        popup->ButtonCloseClick();
        RunFrames(2);
        const bool tools = std::string(back) == "BattleTest";
        EXPECT_EQ(ActiveScene(), tools ? "BattleTest" : "BattleScene");
        // The popup has already closed into the tools scene, so the timing checks apply only to
        // the blocked case.
        if (tools) continue;
        ASSERT_GT(TimeUntil([] { return Count<PopupSelectReward>() == 1; }), 0);
        // TimeUntil counts from its own call, about half a second after opening, so the delay is
        // worked out again from openedAt.
        const float at = engine::Time::time() - openedAt;
        EXPECT_GE(at, 1.f - 1e-4f);
        EXPECT_LT(at, 1.f + 2 * kFrame);
        EXPECT_TRUE(popup->m_EnableClose);
        ASSERT_EQ(engine::SceneObject::FindAll<PopupSelectReward>()[0]->m_ListObjectModel.size(), 3u);
        // Closing is allowed as soon as the choice is on screen; no reward has to be picked first.
        popup->ButtonCloseClick();
        RunFrames(2);
        EXPECT_EQ(ActiveScene(), "CampaignScene");
    }
}

// The rows cover the exact price, one token short, and plenty of tokens during the tutorial. The
// last shows that the tutorial blocks sharing whatever the balance.
TEST_F(PopupBattleEndTest, SharingCostsFiveTokensAndNeedsTheTutorialDone) {
    const struct {
        bool tutorialDone;
        int64_t tokens;
        bool sent;
    } cases[] = {{true, 5, true}, {true, 4, false}, {false, 50, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens);
        // A null current tutorial means it is done; an empty step list already counts as one in
        // progress.
        TutorialManager::GetInstance().m_CurrentTutorial =
            c.tutorialDone ? nullptr : std::make_shared<TutorialManager::StepList>();
        GameContext::GetIntance().m_PelkToken = c.tokens;
        // Sent requests pile up over the rows, so each row compares with the count taken before
        // it.
        const size_t before = SentPayloads(DataSender::SHARE_BATTLE).size();
        Ref<PopupBattleEnd> popup = Show(PlayersResult(ModePlay::MODE_CRYSTALCROWN, BattleResultType::WIN));
        popup->ButtonShareBattleClick();
        auto boxes = engine::SceneObject::FindAll<PopupMessage>();
        ASSERT_EQ(boxes.size(), c.tutorialDone ? 1u : 0u);
        if (!c.tutorialDone) {
            engine::Destroy(popup->sceneObject());
            RunFrames(1);
            continue;
        }
        // The same question appears with 4 tokens as with 5. The balance only matters when the
        // share is finally submitted, after both popups.
        EXPECT_EQ(boxes[0]->m_TextMessage->text(),
                  "Takes 5 PELKs to share to match. Would you like to share?");
        EXPECT_EQ(boxes[0]->m_TextAction1->text(), "Accept");
        EXPECT_EQ(boxes[0]->m_TextAction2->text(), "No");
        boxes[0]->ButtonAction1Click();
        RunFrames(1);
        auto shares = engine::SceneObject::FindAll<PopupShareBattle>();
        ASSERT_EQ(shares.size(), 1u);
        // The spaces around the text check trimming: only "well played" may reach the request.
        shares[0]->m_InputText->SetText("  well played  ");
        shares[0]->ButtonActionClick();
        RunFrames(2);
        auto sent = SentPayloads(DataSender::SHARE_BATTLE);
        ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(sent.back().aLong(), (std::vector<int64_t>{987654, 0}));
            EXPECT_EQ(sent.back().aString(), (std::vector<std::string>{"well played"}));
        } else {
            // With 4 tokens nothing is sent, and the player is told by a toast instead.
            EXPECT_EQ(Toast::LastText(), "Not enough pelk");
        }
        for (auto* p : engine::SceneObject::FindAll<BasePopup>()) engine::Destroy(p->sceneObject());
        RunFrames(1);
    }
}

// The lists are static and outlive the popup, so they must stay filled while it is open for the
// battle list to read, and be emptied when it is destroyed.
TEST_F(PopupBattleEndTest, LeavingThePopupEmptiesTheRecordsBattleLists) {
    StaticData::m_LstBattleDetail = {Points(), Points()};
    StaticData::m_LstIsTeam1Win = {true, false};
    Ref<PopupBattleEnd> popup = Show(PlayersResult(ModePlay::MODE_TRIALOFCHAMPION, BattleResultType::WIN));
    RunFor(0.4f);
    EXPECT_EQ(StaticData::m_LstBattleDetail.size(), 2u);
    engine::Destroy(popup->sceneObject());
    RunFrames(1);
    EXPECT_TRUE(StaticData::m_LstBattleDetail.empty());
    EXPECT_TRUE(StaticData::m_LstIsTeam1Win.empty());
}

TEST_F(PopupBattleEndTest, TheBattleListHasARoundRowPerBattleWithTheLosersHeadsGrey) {
    // The grey material is looked up by name, so it has to be registered before the rows are
    // built.
    ResourceHelper::RegisterBuiltInMaterials();
    StaticData::m_LstBattleDetail = {Points(), Points(), Points()};
    StaticData::m_LstIsTeam1Win = {true, false, true};
    // This local capture hides the fixture's log, so the "no Material" check covers only what is
    // logged from here on.
    engine::testing::LogCapture log;
    Ref<PopupBattleEnd> popup = Show(PlayersResult(ModePlay::MODE_TRIALOFCHAMPION, BattleResultType::WIN));
    RunFor(0.4f);
    EXPECT_TRUE(Click(kResult + "/ButtonBattleDetail"));
    auto lists = engine::SceneObject::FindAll<PopupBattleEndListHero>();
    ASSERT_EQ(lists.size(), 1u);
    engine::SceneObject* rows = lists[0]->m_TFBoxDetail->sceneObject();
    ASSERT_EQ(rows->childCount(), 3);

    // An image without a material of its own is reported as "None", which lets one string
    // comparison cover both the grey and the normal heads.
    auto headMaterial = [](engine::SceneObject* group, int i) {
        auto* head = group->GetChild(i)->Get<HeroLineUpInBattleDetail>();
        const auto& m = head->m_HeroHeadUI->m_ImageHead->material();
        return m ? m->name() : std::string("None");
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* row = rows->GetChild(i)->Get<CellBattle>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_BattleMatchNum->text(), "Round " + std::to_string(i + 1));
        EXPECT_EQ(row->m_HeroNameAttacker->text(), "Me");
        EXPECT_EQ(row->m_HeroNameDefender->text(), "Rival");
        // Each side gets one head per hero in Points: A and B for the attacker, C for the
        // defender.
        ASSERT_EQ(row->m_GoGroupAttacker->childCount(), 2);
        ASSERT_EQ(row->m_GoGroupDefender->childCount(), 1);
        // Only index 1 is false in m_LstIsTeam1Win, so in round 2 the attackers turn grey, and in
        // rounds 1 and 3 the defender does.
        const bool won = i != 1;
        EXPECT_EQ(headMaterial(row->m_GoGroupAttacker.get(), 0), won ? "None" : "Mat_GreyScale");
        EXPECT_EQ(headMaterial(row->m_GoGroupAttacker.get(), 1), won ? "None" : "Mat_GreyScale");
        EXPECT_EQ(headMaterial(row->m_GoGroupDefender.get(), 0), won ? "Mat_GreyScale" : "None");
    }
    // A winner's head keeps the default material without asking for one named "None".
    EXPECT_FALSE(log.Contains("no Material"));
    // A row opens the detail of its own battle.
    rows->GetChild(1)->Get<CellBattle>()->OnClickBattleDetail();
    auto details = engine::SceneObject::FindAll<PopupBattleDetail>();
    ASSERT_EQ(details.size(), 1u);
    // The three battles hold equal values, so comparing the shared pointers is what proves that
    // the second row opened the second battle.
    EXPECT_EQ(details[0]->m_BattlePointDetail, StaticData::m_LstBattleDetail[1]);
}

// The variable row holds the list popup itself; cell is its first and only row. The null players
// make the names fall back to the side titles and hide the attacker's avatar.
TEST_F(PopupBattleEndTest, BattleListRowsWithoutPlayersNameTheSides) {
    ResourceHelper::RegisterBuiltInMaterials();
    auto row = Ref<PopupBattleEndListHero>(PopupBattleEndListHero::ShowUp(
        Result(ModePlay::MODE_TOWER2, BattleResultType::WIN), {Points()}, nullptr, nullptr, {}));
    ASSERT_TRUE(row);
    auto* cell = row->m_TFBoxDetail->sceneObject()->GetChild(0)->Get<CellBattle>();
    EXPECT_EQ(cell->m_HeroNameAttacker->text(), "Attacker");
    EXPECT_EQ(cell->m_HeroNameDefender->text(), "Defender");
    EXPECT_FALSE(cell->m_AvatarAttacker->sceneObject()->activeSelf());
    // An outcome list shorter than the battles shows the battle as lost: the attacker grey.
    auto* head = cell->m_GoGroupAttacker->GetChild(0)->Get<HeroLineUpInBattleDetail>();
    ASSERT_TRUE(head->m_HeroHeadUI->m_ImageHead->material());
    EXPECT_EQ(head->m_HeroHeadUI->m_ImageHead->material()->name(), "Mat_GreyScale");
    // The list has one battle, so 5 is out of range and the call must return without opening a
    // detail.
    row->OnClickBattleDetailLineup(5);  // outside the list: nothing
    EXPECT_EQ(Count<PopupBattleDetail>(), 0);
}

}  // namespace
