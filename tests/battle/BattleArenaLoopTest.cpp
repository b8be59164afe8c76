// The replay loop on a driven clock: event timing, empty chains, the pass guard, battles without
// events, multi-battle records with their between-battle step, skips, the black veil and the result.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleObjectsSupport.h"
#include "BattleScreensFixture.h"
#include "battle/actions/BattleAction.h"
#include "battle/record/BattleData.h"
#include "battle/record/BattleEvent.h"
#include "battle/replay/BattleArena.h"
#include "battle/screens/KvPool.h"
#include "battle/ui/PopupBattleEnd.h"
#include "battle/ui/PopupBattleNext.h"
#include "battle/units/BlackVeilEffect.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace {

using engine::Ref;

// An action that only notes when it was performed.
class NotedAction : public BattleAction {
public:
    NotedAction(float duration, std::vector<float>* performed) : m_Performed(performed) {
        m_Duration = duration;
    }
    void PerformAction() override { m_Performed->push_back(engine::Time::time()); }

private:
    std::vector<float>* m_Performed;
};

// One event per chain total; a total of 0 stands for an empty chain. Events carry their index as round.
std::shared_ptr<BattleData> Battle(const std::vector<float>& totals, int teamWin = 1) {
    auto battle = std::make_shared<BattleData>();
    battle->m_TeamIdWin = teamWin;
    for (size_t i = 0; i < totals.size(); ++i) {
        BattleEvent e;
        e.m_BattleRound = static_cast<int>(i) + 1;
        e.m_SkillIndex = totals[i] < 0 ? 1 : 0;  // a negative total: a field-darkening skill
        battle->m_LstBattleEvent.push_back(e);
    }
    return battle;
}

class BattleArenaLoopTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        UseWords({{"MISC_2_LBL_ROUND", "Round"}, {"LBL_FIGHT_NUMBER", "Fight"}}, "English", "loop_words");
        engine::SceneObject* go = engine::SceneObject::CreateUi("BattleArena", canvas);
        arena = go->Add<BattleArena>();
        arena->m_TextRound =
            Ref<engine::Text>(engine::SceneObject::CreateUi("TextRound", go)->Add<engine::Text>());
        arena->m_PoolBattleObject = Ref<KvPool>(battleobjects::MakePool());
        arena->m_GenChainAction = [this](BattleArena&, const BattleEvent& e) {
            BattleAction::ActionList chain;
            const float total = std::abs(totals.at(e.m_BattleRound - 1));
            // Two actions per chain, so the chain's total is their sum.
            if (total > 0) {
                chain.push_back(std::make_shared<NotedAction>(total / 2, &starts[e.m_BattleRound - 1]));
                chain.push_back(std::make_shared<NotedAction>(total / 2, &seconds));
            }
            return chain;
        };
    }
    // Plays the record of these battles from the first one's loading; the clock starts at 0 there.
    void Play(std::vector<std::shared_ptr<BattleData>> battles, std::vector<float> chainTotals) {
        totals = std::move(chainTotals);
        arena->m_LstBattleData = std::move(battles);
        arena->m_CurrentBattleIndex = 0;
        arena->m_CurrentBattleData = arena->m_LstBattleData.empty() ? nullptr : arena->m_LstBattleData[0];
        ListBattleData record;
        record.battleID = 5;
        record.m_Mode = ModePlay::MODE_CAMPAIGN;
        arena->m_BattleResultInfo = std::make_shared<BattleResultInfo>(record);
        arena->StartCoroutine(arena->DelayLoadBattle(arena->m_CurrentBattleData));
        // The loading of a battle without units ends after its closing 0.2 s; the loop starts then.
        const float loadAt = engine::Time::time();
        RunUntil([this] { return arena->m_LoopStarted || arena->m_PauseBattle; }, 100);
        t0 = engine::Time::time();
        loadTime = t0 - loadAt;
    }
    float Since() const { return engine::Time::time() - t0; }
    // First time (since the loop started) at which pred holds; -1 within `seconds` never.
    float When(const std::function<bool()>& pred, float seconds = 20) {
        while (Since() < seconds) {
            if (pred()) return Since();
            RunFrames(1);
        }
        return -1;
    }
    static int Results() { return static_cast<int>(engine::SceneObject::FindAll<PopupBattleEnd>().size()); }
    static int Pauses() {
        return static_cast<int>(engine::SceneObject::FindAll<PopupBattleNextVoid>().size());
    }

    BattleArena* arena = nullptr;
    std::vector<float> totals;
    std::map<int, std::vector<float>> starts;  // event index -> times its chain's first action ran
    std::vector<float> seconds;                // times the chains' second actions ran
    float t0 = 0;
    float loadTime = 0;
};

TEST_F(BattleArenaLoopTest, EventsFollowEachOtherAndTheResultComesAfterTheLast) {
    for (float scale : {1.f, 2.f}) {
        SCOPED_TRACE(scale);
        starts.clear();
        arena->m_TimeScaleAfterLoad = scale;
        Play({Battle({2.0f, 0.5f, 1.5f})}, {2.0f, 0.5f, 1.5f});
        const float resultAt = When([] { return Results() == 1; });
        const float slack = 2 * scale * kFrame;
        ASSERT_EQ(starts[0].size(), 1u);
        ASSERT_EQ(starts[2].size(), 1u);
        // Times are game time: the same at every speed.
        EXPECT_NEAR(starts[0][0] - t0, 0.7f, slack);
        EXPECT_NEAR(starts[1][0] - t0, 2.9f, 2 * slack);
        EXPECT_NEAR(starts[2][0] - t0, 3.6f, 3 * slack);
        EXPECT_NEAR(resultAt, 6.4f, 5 * slack);
        EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ BATTLE ENDED -----"));
        EXPECT_EQ(arena->m_TextRound->text(), "Round 3");
        EXPECT_EQ(engine::Time::timeScale(), 1);
        ClosePopups();
        arena->m_HasShowPopupBattleEnd = false;
    }
}

TEST_F(BattleArenaLoopTest, AnEmptyChainCostsNoTimeAndKeepsTheRoundLabel) {
    Play({Battle({1.0f, 0, 1.0f, 0})}, {1.0f, 0, 1.0f, 0});
    ASSERT_GE(When([&] { return starts[0].size() == 1; }), 0);
    EXPECT_EQ(arena->m_TextRound->text(), "Round 1");
    // Event 2 (index 1) is empty: event 3 starts 1.2 s after event 1, the label still from event 1
    // until then; the empty last event leaves the end 1.1 s after the third chain's wait.
    When([&] { return Since() > 1.8f; });
    EXPECT_EQ(arena->m_TextRound->text(), "Round 1");
    const float third = When([&] { return starts[2].size() == 1; });
    EXPECT_NEAR(third, 0.7f + 1.2f, 3 * kFrame);
    EXPECT_EQ(arena->m_TextRound->text(), "Round 3");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "-------- EMPTY LIST BATTLE ACTION: 1"));
    EXPECT_NEAR(When([] { return Results() == 1; }), 0.7f + 2.4f + 1.1f, 5 * kFrame);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "-------- EMPTY LIST BATTLE ACTION: 3"));
}

TEST_F(BattleArenaLoopTest, ThePassGuardStopsAfterTwoThousandEventsAndTheBattleStillEnds) {
    std::vector<float> many(2001, 0);
    many[0] = 1.f;
    many[1999] = 1.f;  // the 2000th event plays
    many[2000] = 1.f;  // the 2001st does not
    Play({Battle(many)}, many);
    const float at = When([] { return Results() == 1; });
    EXPECT_EQ(starts[1999].size(), 1u);
    EXPECT_EQ(starts[2000].size(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ TOO MUCH LOOP: BREAK IT"));
    EXPECT_NEAR(at, 0.7f + 1.2f + 1.2f + 1.1f, 6 * kFrame);
}

TEST_F(BattleArenaLoopTest, ABattleWithoutEventsEndsAfterTheUsualPause) {
    Play({Battle({})}, {});
    EXPECT_NEAR(loadTime, 0.2f, 2 * kFrame);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "----- Count battle event = 0"));
    EXPECT_NEAR(When([] { return Results() == 1; }), 1.1f, 2 * kFrame);
}

TEST_F(BattleArenaLoopTest, AHeldBattleWaitsForTheTutorialAndStartsOnce) {
    arena->m_PauseBattle = true;
    Play({Battle({1.0f})}, {1.0f});
    RunFor(3);
    EXPECT_TRUE(starts[0].empty());
    arena->ResumeBattleAfterTutorial();
    arena->ResumeBattleAfterTutorial();
    RunFor(1);
    EXPECT_EQ(starts[0].size(), 1u);
}

TEST_F(BattleArenaLoopTest, TwoBattlesPassThroughTheBreakAndTheBannerToOneResult) {
    auto first = Battle({1.0f}, 1), second = Battle({1.0f}, 2);
    Play({first, second}, {1.0f});
    const float breakAt = When([] { return Pauses() == 1; });
    EXPECT_NEAR(breakAt, 0.7f + 1.2f + 1.1f, 4 * kFrame);
    EXPECT_EQ(StaticData::m_LstBattleDetail,
              (std::vector<std::shared_ptr<BattlePointDetail>>{first->m_PointDetail}));
    EXPECT_EQ(StaticData::m_LstIsTeam1Win, std::vector<bool>{true});
    EXPECT_EQ(Results(), 0);

    // A second later the next battle loads; its first event comes 2.7 s into its loop, after the banner.
    const float bannerAt = When([] { return !engine::SceneObject::FindAll<PopupFightNumber>().empty(); });
    EXPECT_NEAR(bannerAt - breakAt, 1.f + loadTime + 0.7f, 4 * kFrame);
    EXPECT_EQ(engine::SceneObject::FindAll<PopupFightNumber>()[0]->m_TextNumber->text(), "Fight 2");
    EXPECT_EQ(arena->m_CurrentBattleData, second);
    ASSERT_GE(When([&] { return starts[0].size() == 2; }), 0);
    EXPECT_NEAR(starts[0][1] - starts[0][0], 1.2f + 1.1f + 1.f + loadTime + 2.7f, 8 * kFrame);

    When([] { return Results() == 1; });
    RunFor(3);
    EXPECT_EQ(Results(), 1);
    EXPECT_EQ(StaticData::m_LstIsTeam1Win, (std::vector<bool>{true, false}));
    ASSERT_EQ(StaticData::m_LstBattleDetail.size(), 2u);
    EXPECT_EQ(StaticData::m_LstBattleDetail[1], second->m_PointDetail);
}

TEST_F(BattleArenaLoopTest, ASkipInASingleBattleOpensTheResultOnceAndPlaysNoMore) {
    Play({Battle({1.0f, 1.0f, 1.0f})}, {1.0f, 1.0f, 1.0f});
    When([&] { return starts[0].size() == 1; });
    arena->m_SkipBattle = true;
    arena->CheckToShowBattleResult();
    RunFrames(1);
    EXPECT_EQ(Results(), 1);
    arena->CheckToShowBattleResult();
    RunFor(5);
    EXPECT_EQ(Results(), 1);
    EXPECT_TRUE(starts[1].empty());
}

TEST_F(BattleArenaLoopTest, ASkipInTheFirstOfThreeBattlesRecordsItAndLoadsTheNextASecondLater) {
    auto a = Battle({1.0f, 1.0f}), b = Battle({1.0f, 1.0f}, 2), c = Battle({1.0f, 1.0f});
    Play({a, b, c}, {1.0f, 1.0f});
    When([&] { return starts[0].size() == 1; });
    const float skippedAt = Since();
    arena->m_SkipBattle = true;
    arena->CheckToShowBattleResult();
    EXPECT_EQ(Pauses(), 1);
    EXPECT_EQ(StaticData::m_LstIsTeam1Win, std::vector<bool>{true});
    EXPECT_EQ(StaticData::m_LstBattleDetail.size(), 1u);
    const float loadedAt = When([&] { return arena->m_CurrentBattleData == b; });
    EXPECT_NEAR(loadedAt - skippedAt, 1.f, 3 * kFrame);
    EXPECT_FALSE(arena->m_SkipBattle);
    EXPECT_EQ(starts[1].size(), 0u);  // the skipped battle's second event never played
    ASSERT_GE(When([&] { return starts[1].size() == 1; }), 0);  // the next battle plays normally
    EXPECT_EQ(Results(), 0);
}

TEST_F(BattleArenaLoopTest, AFieldDarkeningSkillVeilsTheFieldForItsChainLessThreeTenths) {
    auto controller = std::make_shared<engine::AnimatorController>(
        "Veil", std::vector<std::shared_ptr<engine::AnimationClip>>{
                    std::make_shared<engine::AnimationClip>("BlackVeilAni", 0.5f, true)});
    engine::Templates::Register(BattleArena::kBlackVeilPath, [controller](engine::TreeBuilder& b) {
        b.Add<engine::Animator>([controller](engine::Animator& a) { a.SetController(controller); });
        b.Add<BlackVeilEffect>();
        b.Ref(&BlackVeilEffect::m_Animator, "");
    });
    Play({Battle({-2.5f})}, {-2.5f});
    When([&] { return starts[0].size() == 1; });
    auto veils = engine::SceneObject::FindAll<BlackVeilEffect>();
    ASSERT_EQ(veils.size(), 1u);
    EXPECT_FLOAT_EQ(veils[0]->m_TimeShow, 2.2f);
}

}  // namespace
