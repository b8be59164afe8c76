// The boss panel of the event host over the real network controller and a scripted transport, tapped
// on a 1136 x 640 screen: the health bar and percentage held to 0..1, the boss states and when the
// figure loads, the hit item's stock and the hit, the collect button, the chances of the special
// rewards, and the delayed reloads on a driven clock.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/EventTestSupport.h"
#include "events/EventUtils.h"
#include "events/GameItemEvent.h"
#include "events/HttpEventLoader.h"
#include "events/panels/EventPanelTemplates.h"
#include "events/panels/PopupShowRewards.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/battle/KvFightBossEvent.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/SpineObject.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

// The same number is written into the three URLs below, which are compared as whole strings, so
// all four constants must change together.
constexpr int kEventId = 5402;
// What the headline's "events/detail/{eventId}?userId={userId}" becomes once the panel has filled
// it and put the base URL in front. The hit and collect URLs come the same way from "urlHit" and
// "urlNext" of the detail reply, with the session added.
constexpr const char* kDetailUrl = "http://ev.test/events/detail/5402?userId=42";
constexpr const char* kHitUrl = "http://ev.test/events/kvb/hit/5402?userId=42&sessionId=s3cr3t";
constexpr const char* kCollectUrl = "http://ev.test/events/kvb/collect/5402?userId=42&sessionId=s3cr3t";
// Prefix of the scene paths handed to Click. It contains the name "EventDetail" that SetUp gives
// the area, so renaming the area breaks the clicks.
constexpr const char* kPanel = "Canvas/EventDetail/KvFightBossEvent(Clone)/Content/";

using Panel = KvFightBossEvent;

// The values of one detail reply. The defaults give a living boss with 1000 - 255 = 745 health
// left and 20 hit items, enough for a hit at the price of 5. The step table of the figure test
// fills the fields by position, so their order matters.
struct Boss {
    int64_t hp = 1000, totalHit = 255, sum = 20;
    std::string imgMonster = "7";
    bool dead = false;  // "urlNext" offered
    // Pasted into the reply as it stands, without quotes, so it has to be valid JSON array text.
    std::string percents = "[50,30]";
};
// Builds the body of a detail reply. Three special rewards are fixed here, and the chances tests
// count against that number. "urlNext" is always present but is an empty string until dead is set.
// The monster key goes between quotes without escaping, so it must not hold a quote or a
// backslash.
std::string Detail(const Boss& b) {
    return R"({"image": "bg", "imgType": "hammer", "desc": "Bring the giant down", "sum": )" +
           std::to_string(b.sum) + R"(, "oneHit": 5, "imgMonster": ")" + b.imgMonster +
           R"(", "reward": "[1,1000]",
              "specialRewardList": ["[2,50]", "[2,100]", "[2,500]"], "specialRewardPercentList": )" +
           b.percents + R"(, "monsterHP": )" + std::to_string(b.hp) + R"(, "totalHit": )" +
           std::to_string(b.totalHit) +
           R"(, "urlHit": "events/kvb/hit/{eventId}?userId={userId}&sessionId={sessionId}",
              "urlNext": ")" +
           (b.dead ? "events/kvb/collect/{eventId}?userId={userId}&sessionId={sessionId}" : "") + R"("})";
}

// The tests share one pattern: Open puts a panel into the area and lets it ask for its detail,
// Answer replies to a waiting request by its URL, and the panel's widgets, the log and the list of
// requests are then checked. Delays are crossed with RunFor instead of real waiting.
class KvFightBossEventTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        HttpEventLoader::URL_BASE = "http://ev.test/";
        // The event URLs are expected under this base with the session "s3cr3t" filled in, as
        // kHitUrl and kCollectUrl spell out.
        GameContext::GetIntance().m_UrlBase = "http://ev.test/";
        GameContext::GetIntance().m_Session = "s3cr3t";
        // Tests compare the shown text with these words: "Ends in" above the countdown and "Not
        // enough" in the toast of a hit that cannot be paid.
        UseWords(
            {{"LBL_END", "Ends in"}, {"LBL_CLOSE", "Close"}, {"MSG_NOT_ENOUGHT_RESOURCE_2", "Not enough"}});
        // Templates are looked up by path when a panel or popup is created, so the registrations
        // have to be done before the first Open.
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        EventPanelTemplates::RegisterAll();
        PopupMessage::RegisterTemplate();
        PopupHelp::RegisterTemplate();
        Toast::RegisterTemplate();
        KvEventTemplates::RegisterBattlePanels();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM, 14});
        area = engine::SceneObject::CreateUi("EventDetail", canvas);
        area->transform()->SetAnchorMin({0, 0});
        area->transform()->SetAnchorMax({1, 1});
        // With the anchors at both corners the offsets act as margins: 300 left, 20 bottom, 20
        // right and 110 top. On a canvas of 1136 x 640 units that leaves 1136 - 320 = 816 by 640 -
        // 130 = 510 for the panel.
        area->transform()->SetOffsetMin({300, 20});
        area->transform()->SetOffsetMax({-20, -110});
    }

    // Returns null when the template or its panel component is missing, which is why callers
    // assert on the result first. The panel receives a pointer to the headline, so that object is
    // a fixture member that outlives this call. The two frames at the end let the detail request
    // go out, ready for Answer.
    Panel* Open() {
        auto tpl = engine::Resources::LoadTemplate(Panel::kTemplatePath);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, area) : nullptr;
        Panel* panel = go ? go->Get<Panel>() : nullptr;
        if (!panel) return nullptr;
        headline.m_EventId = kEventId;
        headline.m_TemplateId = 3;
        headline.m_UrlNext = "events/detail/{eventId}?userId={userId}";
        headline.m_TimeLeftInSec = 3661;
        panel->SetEventInfo(&headline);
        RunFrames(2);
        return panel;
    }
    // Replies with HTTP 200 to a request that has this exact URL and is still open. Skipping
    // answered ones lets the same URL be answered again after each reload. A failed ASSERT here
    // leaves only this helper, so the calling test carries on with its own checks.
    void Answer(const std::string& url, const std::string& body) {
        ASSERT_TRUE(http->Reply([&](const auto& r) { return !r.answered && r.url == url; }, 200, body))
            << url;
        RunFrames(3);
    }
    // Counts requests still waiting for a reply, which tells whether a reload is under way at this
    // moment.
    int Pending(const std::string& url) const {
        int n = 0;
        for (const auto& r : http->Requests()) n += !r.answered && r.url == url;
        return n;
    }
    // Counts answered requests as well, so a result of 0 means the URL was not requested at any
    // time in the test.
    int Asked(const std::string& url) const {
        int n = 0;
        for (const auto& r : http->Requests()) n += r.url == url;
        return n;
    }

    KvEventHeadlineInfo headline;
    engine::SceneObject* area = nullptr;
};

// One panel is reloaded for every row, so each result must also replace the one before it. For the
// first row 1000 - 255 = 745 of 1000 gives the bar 0.745, and the label cuts 74.5 down to "74%".
// With 1000 and -200 the quotient is 1.2, which is held to 1.
TEST_F(KvFightBossEventTest, TheHealthBarAndPercentageAreHeldBetweenEmptyAndFull) {
    const struct {
        int64_t hp, totalHit;
        float bar;
        const char* text;
    } cases[] = {
        {1000, 255, 0.745f, "74%"}, {1000, 0, 1.0f, "100%"}, {1000, 1000, 0.0f, "0%"},
        {1000, 1200, 0.0f, "0%"},    // more damage than health: empty, never negative
        {1000, -200, 1.0f, "100%"},  // never above full
        {0, 10, 1.0f, "100%"},       // no full health: a full bar
        {3, 1, 0.6666667f, "66%"},   // truncated, not rounded
    };
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->m_GoContent->activeSelf()) << "hidden until the detail";
    EXPECT_EQ(panel->m_TextTimeDesc->text(), "Ends in");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.totalHit));
        Boss b;
        b.hp = c.hp;
        b.totalHit = c.totalHit;
        panel->ReloadEvent();
        RunFrames(2);
        Answer(kDetailUrl, Detail(b));
        EXPECT_TRUE(panel->m_GoContent->activeSelf());
        // A tolerance is needed because values such as 2/3 have no exact float.
        EXPECT_NEAR(panel->m_SliderHp->value(), c.bar, 1e-5);
        EXPECT_EQ(panel->m_TextPercentHp->text(), c.text);
        // The two static helpers are checked with the same numbers as the label, so the widget and
        // the calculation cannot drift apart unnoticed.
        EXPECT_EQ(Panel::PercentText(Panel::HpFraction(c.hp, c.totalHit)), c.text);
    }
}

// Health left is full health minus damage, and it has to stop at the ends of the 64-bit range. The
// largest value minus the smallest would wrap to -1 and turn a living boss into a dead one. -2
// minus the largest value lies one below the smallest and stays there, while 1000 minus the
// largest still fits and is exact. Rows with a negative full health show that the percentage and
// the state are judged apart: "100%" and yet BOSS_DEATH.
TEST_F(KvFightBossEventTest, ExtremeHealthAndDamageNeverWrapAround) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    const struct {
        int64_t hp, totalHit;
        const char* left;
        const char* percent;
        int state;
    } cases[] = {
        {kMax, kMin, "9223372036854775807", "100%", Panel::BOSS_ALIVE},  // healed past the top
        {kMax, -1, "9223372036854775807", "100%", Panel::BOSS_ALIVE},
        {1000, kMin, "9223372036854775807", "100%", Panel::BOSS_ALIVE},
        {kMin + 1, kMax, "-9223372036854775808", "100%", Panel::BOSS_DEATH},  // no full health
        {-2, kMax, "-9223372036854775808", "100%", Panel::BOSS_DEATH},
        {kMax, kMax, "0", "0%", Panel::BOSS_DEATH},
        {1000, kMax, "-9223372036854774807", "0%", Panel::BOSS_DEATH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.totalHit));
        // A new panel for each row, so the state does not carry over from the row before.
        Panel* panel = Open();
        ASSERT_NE(panel, nullptr);
        log.Clear();
        Boss b;
        b.hp = c.hp;
        b.totalHit = c.totalHit;
        Answer(kDetailUrl, Detail(b));
        // The log line is the one place where the health left can be read before it is turned into
        // a fraction, so the limits are checked there.
        EXPECT_TRUE(log.Contains(std::string("------ Boss hp ") + c.left + "/" + std::to_string(c.hp)));
        EXPECT_EQ(panel->m_TextPercentHp->text(), c.percent);
        EXPECT_EQ(panel->BossState(), c.state);
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

// Loading and dying belong to the change of state, not to the state itself. A panel starts as
// BOSS_DEATH, so the first living detail loads figure "7"; alive to alive does nothing, alive to
// dead plays the death once, dead to dead does nothing, and dead to alive loads again, now "8".
TEST_F(KvFightBossEventTest, TheFigureLoadsOnceWhileTheBossLivesAndAgainAfterItDied) {
    // (detail, state after it, the figure loaded by it, the death played by it)
    const struct {
        Boss boss;
        int state;
        bool loads, dies;
    } steps[] = {
        {{1000, 255, 20, "7"}, Panel::BOSS_ALIVE, true, false},
        {{1000, 500, 20, "7"}, Panel::BOSS_ALIVE, false, false},  // still alive: not reloaded
        {{1000, 1200, 20, "7"}, Panel::BOSS_DEATH, false, true},  // damage past its health (F6)
        {{1000, 1000, 20, "7"}, Panel::BOSS_DEATH, false, false},
        {{2000, 0, 20, "8"}, Panel::BOSS_ALIVE, true, false},  // a new boss
    };
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->BossState(), Panel::BOSS_DEATH);
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        // Cleared at each step so that a line logged by an earlier step cannot satisfy or spoil
        // this one.
        log.Clear();
        // The first step answers the request made by Open; later steps have to ask again
        // themselves.
        if (i > 0) {
            panel->ReloadEvent();
            RunFrames(2);
        }
        Answer(kDetailUrl, Detail(steps[i].boss));
        EXPECT_EQ(panel->BossState(), steps[i].state);
        EXPECT_EQ(log.Contains("------- Load boss: " + steps[i].boss.imgMonster), steps[i].loads);
        EXPECT_EQ(log.Contains("--------- Play boss die"), steps[i].dies);
        // 0.2 s takes the clock past the 0.1 s delay before the idle animation.
        RunFor(0.2f);
        EXPECT_EQ(log.Contains("--------- Play boss idle"), steps[i].loads) << "idle 0.1 s after the load";
    }
}

TEST_F(KvFightBossEventTest, ABossKeyThatIsNoNumberLoadsNoFigureYetTheBossLives) {
    // The whole text must be a number: "7x" gives 0 rather than 7, while a sign is accepted, so
    // "-3" gives -3.
    for (const auto& [text, key] : {std::pair{"abc", 0}, std::pair{"12", 12}, std::pair{"", 0},
                                    std::pair{"7x", 0}, std::pair{"-3", -3}})
        EXPECT_EQ(Panel::BossKeyOf(text), key) << text;
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Boss b;
    b.imgMonster = "abc";
    Answer(kDetailUrl, Detail(b));
    // The state follows the health, here 745 left, and does not depend on whether a figure could
    // be loaded.
    EXPECT_EQ(panel->BossState(), Panel::BOSS_ALIVE);
    EXPECT_FALSE(log.Contains("------- Load boss:"));
}

// Chances are matched to rewards by position, and the number of rewards decides the length of the
// list. "[50,30]" for three rewards therefore gives 50%, 30% and 0%.
TEST_F(KvFightBossEventTest, ChancesFollowTheSpecialRewardsInOrderAndAMissingOneStaysAtZero) {
    const struct {
        const char* percents;
        std::vector<std::string> shown;
    } cases[] = {
        {"[50,30]", {"50%", "30%", "0%"}},
        {"[5,10,15,20]", {"5%", "10%", "15%"}},  // more chances than rewards: the extra one is unused
        {"[]", {"0%", "0%", "0%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percents);
        Panel* panel = Open();
        ASSERT_NE(panel, nullptr);
        // Before any detail the info button does nothing.
        panel->ButtonInfoClick();
        RunFrames(1);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowRewards>(), nullptr);
        Boss b;
        b.percents = c.percents;
        Answer(kDetailUrl, Detail(b));
        std::vector<std::string> got;
        for (const auto& r : panel->PossibleRewards()) got.push_back(r.m_StrPercent);
        EXPECT_EQ(got, c.shown);

        ASSERT_TRUE(Click(std::string(kPanel) + "ButtonInfo"));
        RunFrames(1);
        auto* popup = engine::SceneObject::FindFirst<PopupShowRewards>();
        ASSERT_NE(popup, nullptr);
        // The single normal reward and the three special ones go into separate containers, and
        // only the special cells are checked for a chance.
        EXPECT_EQ(popup->m_TfRewards->childCount(), 1);
        ASSERT_EQ(popup->m_TfRewards2->childCount(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* cell = popup->m_TfRewards2->GetChild(i)->Get<GameItemEvent>();
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->m_TextDesc->text(), c.shown[static_cast<size_t>(i)]);
        }
        // The popup has to go along with the panel, or the next row would find it when it checks
        // that no popup is open.
        engine::Destroy(popup->sceneObject());
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

// Walks through three hits: one with 4 items against a price of 5, which is stopped before any
// request, one that succeeds, and one that the service refuses.
TEST_F(KvFightBossEventTest, AHitCostsTheItemsAndTheBossIsReloaded0Point7SecondsAfterItsReply) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Boss poor;
    poor.sum = 4;
    Answer(kDetailUrl, Detail(poor));
    EXPECT_EQ(panel->m_TextFeatValue->text(), "4");
    EXPECT_TRUE(panel->m_GoButtonHit->activeSelf());
    EXPECT_FALSE(panel->m_GoButtonGetReward->activeSelf());
    // The toast count runs on across tests, so only the difference is meaningful.
    const int toasts = Toast::ShownCount();
    ASSERT_TRUE(Click(std::string(kPanel) + "ButtonHit"));
    RunFrames(2);
    EXPECT_EQ(Toast::ShownCount() - toasts, 1);
    EXPECT_EQ(Toast::LastText(), "Not enough");
    EXPECT_EQ(Asked(kHitUrl), 0);

    panel->ReloadEvent();
    RunFrames(2);
    Answer(kDetailUrl, Detail(Boss{}));
    ASSERT_TRUE(Click(std::string(kPanel) + "ButtonHit"));
    RunFrames(2);
    ASSERT_EQ(Pending(kHitUrl), 1);
    const int64_t gems = GameContext::GetIntance().m_Gem;
    // The reward's total is built from the gem count read just before, so it agrees with the gain
    // of 50 in the same entry.
    Answer(kHitUrl, R"({"status": 0, "detail": "[2,)" + std::to_string(gems + 50) + R"(,50]"})");
    EXPECT_EQ(GameContext::GetIntance().m_Gem, gems + 50) << "the hit's reward booked";
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr) << "without a reveal";
    EXPECT_TRUE(log.Contains("--------- Play boss hurt"));
    // The two checks, at about 0.5 s and 0.8 s, bracket the 0.7 s delay with room for the few
    // frames that Answer runs.
    RunFor(0.5f);
    EXPECT_EQ(Pending(kDetailUrl), 0);
    RunFor(0.3f);
    EXPECT_EQ(Pending(kDetailUrl), 1);

    // A refused hit shows nothing and still reloads.
    Answer(kDetailUrl, Detail(Boss{}));
    ASSERT_TRUE(Click(std::string(kPanel) + "ButtonHit"));
    RunFrames(2);
    Answer(kHitUrl, R"({"status": 3, "desc": "The boss is resting"})");
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
    RunFor(0.8f);
    EXPECT_EQ(Pending(kDetailUrl), 1);
}

// A hit's reply plays the hit effect once on a skeleton of its own.
TEST_F(KvFightBossEventTest, AHitReplyPlaysTheHitEffect) {
    // The panel's hit effect finds its skeleton under this name, so the data is registered before
    // Open. The animation lasts 1 s, longer than the few frames run after the reply.
    engine::Resources::Register<engine::SkeletonData>(
        std::string(Panel::kHitSkeleton) + "_SkeletonData",
        engine::SkeletonJson::Read(
            R"({"bones": [{"name": "root"}], "animations": [{"name": "Hit", "duration": 1}]})", "Hit"));
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Answer(kDetailUrl, Detail(Boss{}));
    engine::CanvasSkeleton* skeleton = panel->m_HitEffect->m_SkeletonGraphic.get();
    ASSERT_TRUE(skeleton);
    ASSERT_TRUE(Click(std::string(kPanel) + "ButtonHit"));
    RunFrames(2);
    Answer(kHitUrl, R"({"status": 0, "detail": "[]"})");
    engine::TrackEntry* entry = skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName(), Panel::kHitAnimation);
    // An effect that is playing on an inactive object would not be seen, so the whole parent chain
    // must be active.
    EXPECT_TRUE(skeleton->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(log.Contains("Animation_State == null"));
}

// Each status would pass for 0 under a loose reading: 4294967296 is 2 to the power 32 and has only
// zeros in its low 32 bits, 0.5 truncates to 0, and a text or null may fall back to 0. -1 covers a
// plain non-zero value. The statuses are pasted in raw, so the text one brings its own quotes.
TEST_F(KvFightBossEventTest, AHitWhoseStatusIsNotExactlySuccessBooksNoReward) {
    for (const char* status : {"4294967296", "\"error\"", "null", "0.5", "-1"}) {
        SCOPED_TRACE(status);
        Panel* panel = Open();
        ASSERT_NE(panel, nullptr);
        Answer(kDetailUrl, Detail(Boss{}));
        ASSERT_TRUE(Click(std::string(kPanel) + "ButtonHit"));
        RunFrames(2);
        ASSERT_EQ(Pending(kHitUrl), 1);
        const int64_t gems = GameContext::GetIntance().m_Gem;
        Answer(kHitUrl, std::string(R"({"status": )") + status + R"(, "detail": "[2,)" +
                            std::to_string(gems + 50) + R"(,50]"})");
        EXPECT_EQ(GameContext::GetIntance().m_Gem, gems);
        engine::DestroyImmediate(panel->sceneObject());
        RunFrames(1);
    }
}

// The reply carries both signs of the end: 1000 - 1000 leaves no health, and "urlNext" is filled
// with the collect address.
TEST_F(KvFightBossEventTest, OnceTheServiceOffersTheRewardOnlyTheCollectButtonShows) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Boss dead;
    dead.totalHit = 1000;
    dead.dead = true;
    Answer(kDetailUrl, Detail(dead));
    EXPECT_FALSE(panel->m_GoButtonHit->activeSelf());
    EXPECT_TRUE(panel->m_GoButtonGetReward->activeSelf());
    ASSERT_TRUE(Click(std::string(kPanel) + "ButtonGetReward"));
    RunFrames(2);
    ASSERT_EQ(Pending(kCollectUrl), 1);
    Answer(kCollectUrl, R"({"status": 2, "desc": "Already collected"})");
    auto* message = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(message, nullptr) << "a refused collect shows the service's words";
    // 0.9 s and then 1.1 s bracket the 1 s delay, which is longer than the 0.7 s after a hit. The
    // reload comes although the collect was refused.
    RunFor(0.9f);
    EXPECT_EQ(Pending(kDetailUrl), 0);
    RunFor(0.2f);
    EXPECT_EQ(Pending(kDetailUrl), 1) << "reloaded 1 s after the reply";
}

}  // namespace
