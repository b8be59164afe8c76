// The boss panel built from its template on a driven clock: the health bar, a hit's local guess until
// the reload 0.5 s later, the death and the revival sound, the feat-item check, the claim, and the
// reward overview's row widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/AnimationState.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/CanvasSkeleton.h"
#include "engine/LayoutElement.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/SkeletonData.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/testing/AudioLog.h"
#include "events/EventPanelTestSupport.h"
#include "events/GameEventData.h"
#include "events/panels/PanelFightBossEvent.h"
#include "events/panels/PopupShowRewards.h"
#include "frame/ScreenBoxes.h"
#include "frame/popups/PopupMessage.h"
#include "frame/sound/SoundManager.h"
#include "requests/DataSender.h"
#include "state/items/ItemConsumable.h"

namespace {

using engine::AudioEventKind;

// Plays the server for the boss panel on a driven clock. Boss() loads a record into a panel; a hit
// sends its URL, the reply changes bar, item count and animation locally, and half a second later
// the panel asks for its detail, whose body replaces the local values. Urls() drains the requests
// as it reads them, so each check sees just what was sent since the one before. The skeleton and
// the sounds have to be registered before a panel is made.
constexpr const char* kBossPath = "Images/GameEvent/giant";

// Builds a detail reply in the server's field names: monsterHP is the full health and totalHit the
// health lost so far. It always reports 20 feat items and carries no event id; an empty claim
// leaves the hit as the available action.
std::string BossBody(int total, int lost, const std::string& claim = "") {
    return R"({"status":0,"title":"Giant","oneHit":5,"monsterHP":)" + std::to_string(total) +
           R"(,"totalHit":)" + std::to_string(lost) + R"(,"sum":20,"urlHit":"hit/{eventId}","urlNext":")" +
           claim + R"(","imgMonster":")" + kBossPath + R"("})";
}

class PanelFightBossEventTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        auto data = std::make_shared<engine::SkeletonData>("giant");
        // Covers the animation names the panel may ask for, so that Playing can report the one
        // chosen for idle, hit and death.
        for (const char* name : {"Idle", "idling", "damage", "dead"}) {
            engine::Animation a;
            a.name = name;
            a.duration = 0.4f;
            data->animations().push_back(a);
        }
        // Registered under the boss path plus a suffix, which ties it to the image path in the
        // event record; both use kBossPath and must stay the same.
        engine::Resources::Register(std::string(kBossPath) + "_SkeletonData", data);
        // The shipped sounds of the panel, as the program loads them.
        engine::AudioClip::AddFolder(std::string(kestrow_build::DataDir()) + "/resources");
        for (const char* id : {"hammer", "skill_buff"}) {
            auto clip = engine::Resources::Load<engine::AudioClip>(std::string("Sounds/") + id);
            // A fatal failure in SetUp keeps the test body from running, so a missing sound is
            // reported by name and not as a wrong play count later.
            ASSERT_TRUE(clip && clip->hasSamples() && clip->length() > 0) << id << " is not shipped";
        }
        // The tests count played sounds, so sound must be on whatever the context held before.
        GameContext::GetIntance().m_SoundOn = true;
        auto* go = engine::SceneObject::Create("SoundManager");
        auto* source = go->Add<engine::AudioSource>();
        // The manager plays through the source it is given, so the source is created first and
        // handed over here.
        go->Add<SoundManager>()->mAudioSource = source;
    }
    // The defaults leave 20 feat items at 5 a hit, enough to strike, so a test names these two
    // just when the shortage matters. The frame and flush make the first URL read belong to the
    // test's own action.
    PanelFightBossEvent* Boss(int total, int lost, int owned = 20, int cost = 5) {
        auto* panel = Make<PanelFightBossEvent>(PanelFightBossEvent::kTemplatePath);
        auto e = std::make_shared<GameFightBossEvent>();
        e->m_EventId = 40;
        e->m_TotalHp = total;
        e->m_LostHp = lost;
        e->m_CurrentFeatValue = owned;
        e->m_FeatCostPerHit = cost;
        e->m_UrlHitBoss = "hit/{eventId}";
        e->m_PathBoss = kBossPath;
        panel->LoadEventData("http://ev.test/detail/40", e);
        RunFrames(1);
        Flush();
        return panel;
    }
    // Reads track 1, where the panel plays the boss's animations. With no state or an empty track
    // it gives an empty string, so a comparison fails plainly without a null access.
    static std::string Playing(PanelFightBossEvent* panel) {
        engine::AnimationState* state = panel->m_Boss->state();
        engine::TrackEntry* entry = state ? state->GetCurrent(1) : nullptr;
        return entry ? entry->animation().name : "";
    }
    std::vector<std::string> Urls() {
        std::vector<std::string> urls;
        SentIds(&urls);
        return urls;
    }
    // A member, so it exists before SetUp creates the sound manager and lasts until the test has
    // ended.
    engine::testing::AudioLog audio;
};

// The bar shows (total - lost) / total, so 250 lost of 1000 is 0.75 and "75%". A total of 0 gives
// an empty bar and "0%" where the division would have no result.
TEST_F(PanelFightBossEventTest, HealthShowsAsAFractionAndAPercentage) {
    const struct {
        int total, lost;
        float ratio;
        const char* text;
    } cases[] = {{1000, 250, 0.75f, "75%"}, {1000, 0, 1, "100%"}, {1000, 1000, 0, "0%"}, {0, 0, 0, "0%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + "/" + std::to_string(c.lost));
        PanelFightBossEvent* panel = Boss(c.total, c.lost);
        EXPECT_FLOAT_EQ(panel->m_SliderHp->value(), c.ratio);
        EXPECT_EQ(panel->m_TextHpPercent->text(), c.text);
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

// The reply to a hit brings no new health, so the panel estimates it: the bar falls from 0.75 to
// 0.70 and the items from 20 to 15, one hit's cost. The reload then overrides both.
TEST_F(PanelFightBossEventTest, AHitShowsItsGuessUntilTheReloadHalfASecondLater) {
    PanelFightBossEvent* panel = Boss(1000, 250);
    EXPECT_EQ(Playing(panel), "idling");
    panel->ButtonHitBossClick();
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/hit/40"});
    Reply(DataSender::HIT_BOSS, R"({"status":0,"desc":"","detail":"[]"})", "http://ev.test/hit/40");
    // The estimate comes from float arithmetic and is compared with a tolerance.
    EXPECT_NEAR(panel->m_SliderHp->value(), 0.70f, 1e-5);
    EXPECT_EQ(panel->m_TextHpPercent->text(), "70%");
    EXPECT_EQ(panel->m_TextItemCost->text(), "15");
    EXPECT_EQ(Playing(panel), "damage");
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "hammer"), 1u);
    // Nothing by 0.4 s and the request by 0.6 s place the reload between them, around the half
    // second.
    RunFor(0.4f);
    EXPECT_TRUE(Urls().empty());
    RunFor(0.2f);
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/detail/40"});
    // The flag stays up while the detail is awaited and drops when the reply has been taken in.
    EXPECT_TRUE(panel->reload);
    Reply(DataSender::RELOAD_EVENT, BossBody(1000, 300), "http://ev.test/detail/40");
    EXPECT_FLOAT_EQ(panel->m_SliderHp->value(), 0.7f);
    // Back to 20 from the local 15, because the body's count replaces the estimate; the panel does
    // not keep subtracting on its own.
    EXPECT_EQ(panel->m_TextItemCost->text(), "20");
    EXPECT_FALSE(panel->reload);
    EXPECT_EQ(panel->m_GameEvent->m_EventId, 40);
}

// Losing the full 1000 makes the boss dead from the first load. The sound belongs to the change
// from dead to alive, so the first reload plays it, and the second, alive to alive, leaves the
// count at 1.
TEST_F(PanelFightBossEventTest, DeathThenRevivalPlaysTheBuffSoundOnce) {
    PanelFightBossEvent* panel = Boss(1000, 1000);
    EXPECT_TRUE(panel->isDead);
    EXPECT_EQ(Playing(panel), "dead");
    EXPECT_FALSE(panel->m_GoButtonHit->activeSelf() && !panel->m_GameEvent->m_UrlGetReward.empty());
    // Asks for the detail without a hit and without the delay. The frame lets the request go out
    // before the reply is given.
    panel->DelayReloadEventData(0);
    RunFrames(1);
    Reply(DataSender::RELOAD_EVENT, BossBody(1000, 0), "http://ev.test/detail/40");
    EXPECT_FALSE(panel->isDead);
    EXPECT_EQ(Playing(panel), "idling");
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "skill_buff"), 1u);
    panel->DelayReloadEventData(0);
    RunFrames(1);
    Reply(DataSender::RELOAD_EVENT, BossBody(1000, 100), "http://ev.test/detail/40");
    EXPECT_EQ(audio.Count(AudioEventKind::OneShot, "skill_buff"), 1u);
}

// With 4 items against a cost of 5 the check happens before sending: there is a toast, and no URL
// leaves.
TEST_F(PanelFightBossEventTest, TooFewFeatItemsToastAndSendNothing) {
    PanelFightBossEvent* panel = Boss(1000, 250, 4, 5);
    panel->ButtonHitBossClick();
    EXPECT_EQ(Toast::LastText(), "Not enough");
    EXPECT_TRUE(Urls().empty());
}

// Status 4 leaves the bar at 0.75, so the estimate is made on success alone. Running a full second
// goes well past the half-second delay and shows that no reload was scheduled.
TEST_F(PanelFightBossEventTest, ARefusedHitShowsTheTextAndDoesNotReload) {
    PanelFightBossEvent* panel = Boss(1000, 250);
    panel->ButtonHitBossClick();
    Flush();
    Reply(DataSender::HIT_BOSS, R"({"status":4,"desc":"No hammers"})", "http://ev.test/hit/40");
    auto* message = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->m_TextMessage->text(), "No hammers");
    EXPECT_FLOAT_EQ(panel->m_SliderHp->value(), 0.75f);
    RunFor(1);
    EXPECT_TRUE(Urls().empty());
}

// A claim URL in the record decides which of the two buttons is active. Unlike a hit, the claim
// reloads without a delay: the detail request is read with no time run after the reply.
TEST_F(PanelFightBossEventTest, TheClaimReplacesTheHitAndReloadsAtOnce) {
    PanelFightBossEvent* panel = Boss(1000, 1000);
    panel->m_GameEvent->m_UrlGetReward = "reward/{eventId}";
    // Loads the same record again, since changing its URL does not by itself switch the buttons.
    panel->LoadEvent(panel->m_GameEvent);
    EXPECT_FALSE(panel->m_GoButtonHit->activeSelf());
    EXPECT_TRUE(panel->m_GoButtonGetReward->activeSelf());
    panel->ButtonRequestRewardClick();
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/reward/40"});
    Reply(DataSender::CELL_EVENT_CLICK, R"({"status":0,"desc":"","detail":"[]"})",
          "http://ev.test/reward/40");
    EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/detail/40"});
}

// A row is as wide as its content plus 20, up to 540. Two items make 280, so their content takes
// 260; four reach 540 and still fit; six are cut to 540, and the row scrolls instead.
TEST_F(PanelFightBossEventTest,
       TheRewardOverviewRowsAreTheirContentPlusTwentyAtMost540AndShowTheirFirstItemsWhole) {
    eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD});
    const struct {
        size_t count;
        float width;
        bool scrolls;
    } cases[] = {{2, 280, false}, {4, 540, false}, {6, 540, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<std::shared_ptr<ItemModel>> rewards;
        for (size_t i = 0; i < c.count; ++i) {
            auto item = std::make_shared<ItemConsumable>();
            item->m_ItemKey = ItemConsumable::ITEM_KEY_GOLD;
            item->m_Note = "5%";
            rewards.push_back(item);
        }
        // The same list goes to both rows, so one set of expected numbers holds for the two.
        PopupShowRewards* popup = PopupShowRewards::ShowYourSelf(rewards, rewards);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_TfRewards->childCount(), static_cast<int>(c.count));
        // Gives the layout frames to settle, because the widths and boxes below are read from
        // laid-out objects.
        RunFrames(2);
        for (engine::ScrollView* row : {popup->m_ScrollRect.get(), popup->m_ScrollRect1.get()}) {
            EXPECT_FLOAT_EQ(row->sceneObject()->Get<engine::LayoutElement>()->preferredWidth(), c.width);
            EXPECT_FLOAT_EQ(row->transform()->sizeDelta().x, c.width);
            EXPECT_EQ(row->horizontal(), c.scrolls);
            // The items the row shows first lie whole inside it.
            const screenboxes::Box view = screenboxes::BoxOf(*row->viewport->sceneObject());
            // Looks at four items at most, the number that fits without scrolling; with six the
            // others may lie outside the view. The half unit allows for rounding.
            for (int i = 0; i < std::min<int>(4, row->content->sceneObject()->childCount()); ++i) {
                SCOPED_TRACE(i);
                const engine::SceneObject* item =
                    row->content->sceneObject()->GetChild(i)->FindChild("GameItem");
                ASSERT_NE(item, nullptr);
                const screenboxes::Box box = screenboxes::BoxOf(*item);
                EXPECT_GE(box.left, view.left - 0.5f) << box << " in " << view;
                EXPECT_LE(box.right, view.right + 0.5f) << box << " in " << view;
                EXPECT_GE(box.bottom, view.bottom - 0.5f) << box << " in " << view;
                EXPECT_LE(box.top, view.top + 0.5f) << box << " in " << view;
            }
        }
        EXPECT_TRUE(log.Contains("------- Num reward: " + std::to_string(c.count)));
        popup->buttonCloseClick();
        RunFrames(1);
    }
}

}  // namespace
