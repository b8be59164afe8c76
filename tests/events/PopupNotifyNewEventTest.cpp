// The new-event notice: the confirm it sends on opening, its background, banner and reward cells, and
// the pending queue it leaves behind when closed or when its go-to is pressed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "events/EventTestSupport.h"
#include "events/KvTextBannerUI.h"
#include "events/PopupGameEvents.h"
#include "events/PopupNotifyNewEvent.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/ShopNotification.h"
#include "state/context/StaticData.h"

namespace {

// The action id that Confirms() matches. Changing it here changes what the tests accept as a
// confirm, not what the popup sends.
constexpr int kConfirm = 92;

// Builds a pending entry from JSON. The extra text is spliced in raw before the closing brace, so
// it has to begin with a comma and hold valid JSON members; left empty, it gives a notice with
// just the event id and type.
std::shared_ptr<ShopNotification> Notice(int eventId, const std::string& extra = "") {
    return std::make_shared<ShopNotification>(R"({"eventId":)" + std::to_string(eventId) +
                                              R"(,"eventType":0)" + extra + "}");
}

class PopupNotifyNewEventTest : public ServerFeedbackFixture {
protected:
    // The base fixture is set up first. The cell, banner and popup templates are registered before
    // a test opens the notice, which is made from them.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        KvEvent::KvTextBannerUI::RegisterTemplate();
        PopupNotifyNewEvent::RegisterTemplate();
        UseWords({{"LBL_COMING_SOON", "Coming Soon"}});
        eventtest::AddConsumables({1001, 1002});
    }

    // Opens the notice for the first pending entry, as the hub does, and lets the confirm leave.
    PopupNotifyNewEvent* Open() {
        // The queue must already hold an entry, since front() on an empty container is undefined;
        // the tests fill m_ShopNotification before calling this.
        PopupNotifyNewEvent* popup = PopupNotifyNewEvent::ShowUp(StaticData::m_ShopNotification.front());
        RunFrames(2);
        return popup;
    }
    // Counts confirms over everything sent so far in the test. One that carries a payload is left
    // out, so a confirm that starts sending data makes the expected count fail.
    size_t Confirms() const {
        size_t n = 0;
        for (const SentAction& s : SentActions()) n += s.id == kConfirm && !s.payload;
        return n;
    }
    // Keeps the queue's order, so a comparison shows both which entries are left and which is
    // first.
    static std::vector<int> PendingIds() {
        std::vector<int> ids;
        for (const auto& n : StaticData::m_ShopNotification) ids.push_back(n->m_DataEventId);
        return ids;
    }
};

TEST_F(PopupNotifyNewEventTest, ClosingDropsTheFirstAndLeavesTheSecond) {
    StaticData::m_ShopNotification = {Notice(4), Notice(9)};
    PopupNotifyNewEvent* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Confirms(), 1u);
    // Held across the close so that the last check has something to ask. It accepts either
    // outcome: the reference has become empty, or the object still exists but is inactive.
    engine::Ref<engine::SceneObject> shown(popup->sceneObject());
    popup->ClosePopup();
    // The queue and the popup are read after a second of frames, which leaves a close that takes
    // several frames time to finish.
    RunFor(1.0);
    EXPECT_EQ(PendingIds(), std::vector<int>{9});
    EXPECT_FALSE(shown && shown->activeInHierarchy());
}

// Unlike closing, the go-to must not drop the entry: with 4 and 9 pending, both remain and 4 is
// still first.
TEST_F(PopupNotifyNewEventTest, GoToLeavesTheNoticeFirstForTheEventScene) {
    StaticData::m_ShopNotification = {Notice(4), Notice(9)};
    PopupNotifyNewEvent* popup = Open();
    ASSERT_TRUE(popup);
    popup->ButtonGoTo();
    RunFrames(1);
    // The newer event host is not in this client yet.
    EXPECT_EQ(Toast::LastText(), "Coming Soon");
    EXPECT_EQ(PendingIds(), (std::vector<int>{4, 9}));
}

TEST_F(PopupNotifyNewEventTest, RewardsBackgroundAndBanner) {
    auto bgr = std::make_shared<engine::Sprite>();
    engine::Resources::Register("Images/GameEvent/notice_bg", bgr);
    // The fallback is registered although no row expects it. The last two rows then show that an
    // empty or absent image leaves the background without a sprite instead of using the fallback.
    engine::Resources::Register(PopupGameEvents::kSpriteFallback, std::make_shared<engine::Sprite>());
    // The extra field goes to Notice() as it is; the others are the expected background, the
    // number of banner children and whether there are reward cells.
    struct Case {
        std::string extra;
        std::shared_ptr<engine::Sprite> background;
        int banners;
        bool rewarded;
    };
    // In the first row imgTxt is a string that itself holds a JSON array, hence the escaped
    // quotes; its two entries give two banners.
    const Case cases[] = {
        {R"(,"image":"Images/GameEvent/notice_bg","imgTxt":"[{\"text\":\"Sale\"},{\"text\":\"Now\"}]",)"
         R"("items":"[1,500,6,2001,3]")",
         bgr, 2, true},
        // No rewards: no cells, and the confirm goes all the same.
        {R"(,"image":"","items":"[]")", nullptr, 0, false},
        {"", nullptr, 0, false},
    };
    // SentActions() is not reset between the rows, so the expected total grows by one with each
    // opening: 1, 2, then 3.
    size_t confirms = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        StaticData::m_ShopNotification = {Notice(4, c.extra)};
        // A reference into the queue, good only while the entry stays there. The row ends by
        // destroying the popup instead of closing it, so the entry is not dropped under the
        // reference.
        const auto& notice = StaticData::m_ShopNotification.front();
        PopupNotifyNewEvent* popup = Open();
        ASSERT_TRUE(popup);
        EXPECT_EQ(Confirms(), ++confirms);
        EXPECT_EQ(popup->imgBgr->sprite(), c.background);
        EXPECT_EQ(popup->m_ParrentTextBanner->childCount(), c.banners);
        // A notice may have no bonus model at all, which counts as zero rewards. The expected
        // number of cells comes from the model, so the test does not repeat how the items string
        // is split.
        const size_t rewards = notice->bm ? notice->bm->ToListModelObject(false).size() : 0;
        EXPECT_EQ(rewards > 0, c.rewarded);
        // Stops the test on a mismatch, because the loop below indexes the children.
        ASSERT_EQ(popup->m_TransformLoot->childCount(), static_cast<int>(rewards));
        for (int i = 0; i < popup->m_TransformLoot->childCount(); ++i)
            EXPECT_NE(popup->m_TransformLoot->GetChild(i)->Get<GameItem>(), nullptr);
        // Immediate, so this row's popup is gone before the next row replaces the queue and opens
        // another.
        engine::DestroyImmediate(popup->sceneObject());
    }
}

// A path that climbs out with ".." is refused with a warning and the fallback is shown. This
// differs from an empty path, which leaves no sprite. The comparison is by pointer, so it has to
// be the very sprite registered here.
TEST_F(PopupNotifyNewEventTest, RefusedBackgroundFallsBack) {
    auto none = std::make_shared<engine::Sprite>();
    engine::Resources::Register(PopupGameEvents::kSpriteFallback, none);
    StaticData::m_ShopNotification = {Notice(4, R"(,"image":"../../etc/x")")};
    PopupNotifyNewEvent* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->imgBgr->sprite(), none);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Refused event resource path"));
}

}  // namespace
