// Local notices on a driven wall clock: the channel, the reminder and the monthly notice on focus loss,
// cancellation on focus gain, the 10-minute throttle of the status request on the home hub, reply 130's
// triples, and notices that are too near: dropped once, moved on by whole intervals when repeating.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "frame/ServerFeedbackFixture.h"
#include "home/Home2Scene.h"
#include "net/NetTestSupport.h"
#include "net/proto/PbMethodSerializer.h"
#include "platform/LocalNotifications.h"
#include "startup/LocalNotificationManager.h"
#include "startup/SuggestModel.h"

namespace {

using namespace std::chrono;
using platform::RecordingLocalNotifications;

// Milliseconds, the unit of the clock and of every fire time below; reply 130 gives its delays in
// seconds and its repeats in hours.
constexpr int64_t kMinute = 60'000;
constexpr int64_t kHour = 3'600'000;

// Counts whole days since the epoch, then adds hours and minutes, so (2027, 1, 1, 10) is that
// midnight plus 36,000,000 ms. The day type is qualified because the local variable of the same
// name already hides it inside its own initializer.
int64_t UtcMs(int y, unsigned m, unsigned d, int h = 0, int min = 0) {
    const sys_days day = year(y) / month(m) / std::chrono::day(d);
    return duration_cast<milliseconds>(day.time_since_epoch()).count() + h * kHour + min * kMinute;
}

// Runs one manager against a recording library, so tests read what was scheduled from the
// library's pending list. Time moves only as a test drives it, and LoseFocus and GainFocus trigger
// scheduling and cancelling.
class LocalNotificationManagerTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        Home2Scene::RegisterScene();
        // The recorder has to be in place before the holder is created, because the manager
        // registers its channel with the current library when it starts.
        library = std::make_shared<RecordingLocalNotifications>();
        platform::LocalNotifications::Set(library);
        // With no offset, 10:00 local time is also 10:00 UTC in the fixture tests.
        engine::Clock::SetLocalOffsetMinutes(0);
        SetUtcNowMs(kStart);
        auto row = [](int id, const char* name, const char* msg) {
            auto r = std::make_shared<NotificationInfor>();
            r->m_Id = id;
            r->m_Name = name;
            r->m_Message = msg;
            return r;
        };
        // The ids 0 and 3 are the places in reply 130's flat list where its first and second
        // triple begin. A third triple begins at 6 and finds no row.
        DbManager::GetInstance().lstDbNotification = {row(0, "Energy", "Rested."),
                                                      row(3, "Idle", "Collect.")};
        holder = LocalNotificationManager::CreateHolder();
        // One frame lets the manager start, so every test begins with the channel registered and
        // the initial cancellation done.
        RunFrames(1);
        manager = holder->Get<LocalNotificationManager>();
    }
    void TearDown() override {
        platform::LocalNotifications::Set(nullptr);
        ServerFeedbackFixture::TearDown();
    }
    // Feeds the values through the real serializer and the normal delivery of action 130, so the
    // manager's own parsing is tested as well.
    void Reply130(std::vector<int64_t> longs) {
        pbdson::CommonVector v;
        v.aLong() = std::move(longs);
        Deliver(130, *pbdson::PbMethodSerializer::SerializeToBytes(v));
    }
    int64_t Now() const { return engine::Clock::UtcNowMs(); }
    // Each comparison adds 1 or 0, which makes this the number of status requests sent since the
    // test began.
    int Sent130() const {
        int n = 0;
        for (const auto& a : SentActions()) n += a.id == 130;
        return n;
    }

    static constexpr int64_t kStart = 1'798'401'600'000;  // 2026-12-27 20:00 UTC
    std::shared_ptr<RecordingLocalNotifications> library;
    engine::SceneObject* holder = nullptr;
    LocalNotificationManager* manager = nullptr;
};

TEST_F(LocalNotificationManagerTest, StartRegistersTheChannelAndFocusLossSchedulesReminderAndMonthlyNotice) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(library->initializeCount, 1);
    ASSERT_EQ(library->channels.size(), 1u);
    EXPECT_EQ(library->channels[0],
              (platform::NotificationChannel{"Kestrow_noti_default", "Kestrow", "Generic notifications",
                                             platform::NotificationImportance::Default}));
    // Starting already cancels once, before any focus change, which clears notices left by an
    // earlier run.
    EXPECT_EQ(library->cancelAllCount, 1);

    LoseFocus();
    RunFrames(1);
    ASSERT_EQ(library->pending.size(), 2u);
    const auto& remind = library->pending[0];
    EXPECT_EQ(remind.channelId, "Kestrow_noti_default");
    EXPECT_EQ(remind.notice.title, "Remind");
    EXPECT_EQ(remind.notice.repeatHours, 24);
    // The 100 ms of slack allows for the clock moving between the scheduling and this reading.
    EXPECT_NEAR(remind.notice.fireTimeMs, Now() + 10 * kMinute, 100);
    EXPECT_EQ(remind.notice.smallIcon, "icon_small");
    EXPECT_EQ(remind.notice.largeIcon, "icon_large_normal");
    const auto& monthly = library->pending[1];
    EXPECT_EQ(monthly.notice.title, "Mothly event");
    EXPECT_EQ(monthly.notice.text, "New month event is here!");
    // Zero means no repeat: the monthly notice fires once and is worked out anew at each focus
    // loss.
    EXPECT_EQ(monthly.notice.repeatHours, 0);
    EXPECT_EQ(monthly.notice.fireTimeMs, UtcMs(2027, 1, 1, 10)) << "December rolls over to January";

    // Back before 10 minutes: everything goes; the next loss schedules from that moment.
    RunFor(60);
    GainFocus();
    RunFrames(1);
    EXPECT_TRUE(library->pending.empty());
    // Together with the 60 s before the focus gain, 180 s have passed since the first loss. A
    // reminder still counted from that loss would miss the expected time by three minutes.
    RunFor(120);
    LoseFocus();
    RunFrames(1);
    ASSERT_EQ(library->pending.size(), 2u);
    EXPECT_NEAR(library->pending[0].notice.fireTimeMs, Now() + 10 * kMinute, 100);
}

// The offset is added to find the local month and taken off again from 10:00 local. Seven hours
// ahead gives 10 - 7 = 03:00 UTC, five hours behind gives 10 + 5 = 15:00 UTC.
TEST(LocalNotificationMonthTest, TenOClockLocalOnTheFirstOfTheNextMonth) {
    const struct {
        int64_t utc;
        int offsetMinutes;
        int64_t expected;
    } cases[] = {
        {UtcMs(2026, 12, 27, 20), 0, UtcMs(2027, 1, 1, 10)},
        {UtcMs(2027, 1, 31, 23, 30), 0, UtcMs(2027, 2, 1, 10)},
        // 06:30 on 1 February where the clock is 7 hours ahead: next is 1 March, 10:00 there.
        {UtcMs(2027, 1, 31, 23, 30), 420, UtcMs(2027, 3, 1, 3)},
        // Still 31 January (19:00) where the clock is 5 hours behind: 1 February, 10:00 there.
        {UtcMs(2027, 2, 1, 0), -300, UtcMs(2027, 2, 1, 15)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalNotificationManager::NextMonthlyEventTime(c.utc, c.offsetMinutes), c.expected)
            << c.utc << " " << c.offsetMinutes;
}

// Each load of the hub may ask, but only the first and the last do. The last comes 9 * 60 + 61 =
// 601 s after the first wait began, just past the 600 s limit.
TEST_F(LocalNotificationManagerTest, TheHomeHubAsksForTheStatusAtMostOnceInTenMinutes) {
    engine::SceneManager::LoadScene("Home2Scene");
    RunFrames(2);
    engine::SceneManager::LoadScene("Home2Scene");
    RunFrames(2);
    EXPECT_EQ(Sent130(), 1);
    RunFor(9 * 60);
    engine::SceneManager::LoadScene("Home2Scene");
    RunFrames(2);
    EXPECT_EQ(Sent130(), 1);
    RunFor(61);
    engine::SceneManager::LoadScene("Home2Scene");
    RunFrames(2);
    EXPECT_EQ(Sent130(), 2);
    EXPECT_NE(holder->Get<LocalNotificationManager>(), nullptr) << "kept across scene loads";
}

// A triple is a leading value, a delay in seconds and a repeat in hours. Its row is found by the
// triple's offset in the list, not by the leading value: both triples here begin with 9, yet they
// get rows 0 and 3.
TEST_F(LocalNotificationManagerTest, ReplyTriplesByPositionAndTheTrailingRestIgnored) {
    // Positions 0 and 3 have rows; the seventh value cannot make a triple.
    Reply130({9, 1800, 0, 9, 7200, 24, 5});
    ASSERT_EQ(manager->lstDbSendNoti.size(), 2u);
    EXPECT_EQ(manager->lstDbSendNoti[0].m_Index, 0);
    EXPECT_EQ(manager->lstDbSendNoti[0].m_Tiitle, "Energy");
    EXPECT_EQ(manager->lstDbSendNoti[0].m_TimeRepeat, 0);
    EXPECT_EQ(manager->lstDbSendNoti[1].m_Index, 3);
    EXPECT_EQ(manager->lstDbSendNoti[1].m_Message, "Collect.");
    EXPECT_EQ(manager->lstDbSendNoti[1].m_TimeRepeat, 24);
    // The delay counts from the arrival of the reply: 7200 s become 7,200,000 ms on top of the
    // current time.
    EXPECT_EQ(manager->lstDbSendNoti[1].m_TimeSendNotify, Now() + 7200 * 1000);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "notification data----> ID:3--timeToPlay:7200"));

    // A row-less position is skipped; every reply replaces the list.
    Reply130({1, 60, 0, 1, 60, 0, 1, 60, 0});
    // The triples begin at 0, 3 and 6, and 6 has no row. Two entries, not four, also show that the
    // earlier reply's list was replaced.
    ASSERT_EQ(manager->lstDbSendNoti.size(), 2u);
    EXPECT_EQ(manager->lstDbSendNoti[1].m_Index, 3);
    Reply130({});
    EXPECT_TRUE(manager->lstDbSendNoti.empty());
}

// A notice needs at least a minute of lead at focus loss. With 90 s of delay and 40 s of waiting
// only 50 s remain, so it is dropped. The hourly one is 10,770 s late after three hours; three
// steps would leave 30 s, so a fourth is added and 3,630 s remain.
TEST_F(LocalNotificationManagerTest, NearNoticesAreDroppedOrMovedOnByWholeIntervals) {
    const struct {
        const char* what;
        int64_t delaySeconds;
        int repeatHours;
        double waitSeconds;
        int steps;  // intervals added; -1: dropped
    } cases[] = {
        {"once, passed", 30, 0, 40, -1},
        {"once, 50 s ahead", 90, 0, 40, -1},
        {"once, far enough", 200, 0, 40, 0},
        {"6 h repeat, passed", 30, 6, 40, 1},
        {"1 h repeat, three hours past", 30, 1, 3 * 3600, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Regaining focus cancels what the previous case scheduled, so each case starts with an
        // empty pending list.
        GainFocus();
        RunFrames(1);
        Reply130({0, c.delaySeconds, c.repeatHours});
        ASSERT_EQ(manager->lstDbSendNoti.size(), 1u);
        // Read before time moves on, since the expected fire time is this first one plus whole
        // intervals.
        const int64_t first = manager->lstDbSendNoti[0].m_TimeSendNotify;
        AdvanceRealtime(c.waitSeconds);
        LoseFocus();
        RunFrames(1);
        std::vector<platform::LocalNotice> server;
        // The reminder and the monthly notice are pending too, so only the title of row 0 picks
        // out the notice that came from the reply.
        for (const auto& s : library->pending)
            if (s.notice.title == "Energy") server.push_back(s.notice);
        if (c.steps < 0) {
            EXPECT_TRUE(server.empty());
            continue;
        }
        ASSERT_EQ(server.size(), 1u);
        EXPECT_EQ(server[0].fireTimeMs, first + c.steps * c.repeatHours * kHour);
        // Guards the rule itself, whatever number of steps the case expects.
        EXPECT_GE(server[0].fireTimeMs, Now() + kMinute);
    }
}

TEST_F(LocalNotificationManagerTest, ASecondManagerDestroysItself) {
    engine::SceneObject* second = LocalNotificationManager::CreateHolder();
    // The reference turns false once its object is destroyed, whereas the raw pointer would
    // dangle.
    engine::Ref<engine::SceneObject> ref(second);
    RunFrames(2);
    EXPECT_FALSE(ref);
    // The first manager must stay the instance, and the duplicate must not initialize the library
    // a second time.
    EXPECT_EQ(LocalNotificationManager::m_Instance, manager);
    EXPECT_EQ(library->initializeCount, 1);
}

}  // namespace
