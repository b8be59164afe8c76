// The hero lottery panel: its detail request and reload on 116, the rows it builds from a detail
// (hero head with stars, caption, rewards), a hero the static data does not know, and details that are
// no object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventTestSupport.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "events/KvTextBannerUI.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/host/KvHeroLotteryEvent.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemConsumable.h"
#include "state/models/HeroModel.h"

namespace {

// Runs the panel against recorded HTTP requests. SetUp registers the templates and seeds two
// heroes, Open instantiates the panel and hands it its headline, and AnswerDetail replies to the
// request this sends. The tests then read the live children of the scroll content. A reply needs a
// pending request to exactly this address, so the panel is opened before AnswerDetail is called,
// and a 116 goes ahead of each further call.
constexpr const char* kDetail = "http://ev.test/events/detail/5001/u/42";

class KvHeroLotteryEventTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        HttpEventLoader::URL_BASE = "http://ev.test/";
        UseWords({{"LBL_ARCHIVE", "Achieved"}});
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        KvEvent::KvTextBannerUI::RegisterTemplate();
        KvEventTemplates::RegisterHost();
        eventtest::AddConsumables({ItemConsumable::ITEM_KEY_GOLD, ItemConsumable::ITEM_KEY_GEM});
        // Three stars and level 40 are chosen against the rows: two of them must show 5 and 1
        // stars, and all known heroes level 0, so a row that showed a seeded model unchanged would
        // fail.
        for (int key : {1, 15}) {
            auto hero = std::make_shared<HeroModel>();
            hero->m_HeroKey = key;
            hero->m_Star = 3;
            hero->m_Level = 40;
            DbManager::GetInstance().m_ListHeroModel.push_back(hero);
        }
        headline.m_EventId = 5001;
        headline.m_TemplateId = 302;
        // With event 5001 and user 42 filled in after the base address this gives kDetail. The
        // tests compare the whole string, so a change here has to be made there too.
        headline.m_UrlNext = "events/detail/{eventId}/u/{userId}";
    }
    void TearDown() override {
        // SetUp appends its heroes to this singleton, so it is cleared for the next test to start
        // without them.
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }

    // Returns null when the prefab or its component is missing. The panel gets the address of the
    // fixture's headline, not a copy made here, and the two frames let the detail request go out.
    KvHeroLotteryEvent* Open() {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(KvHeroLotteryEvent::kTemplatePath, canvas);
        auto* panel = go ? go->Get<KvHeroLotteryEvent>() : nullptr;
        if (panel) panel->SetEventInfo(&headline);
        RunFrames(2);
        return panel;
    }
    int Details() const {
        int n = 0;
        // Answered requests count as well, so the number grows over a test: 1 after opening, 2
        // after a reload.
        for (const auto& r : http->Requests()) n += r.url == kDetail;
        return n;
    }
    void AnswerDetail(const std::string& body) {
        // Skipping answered requests sends the reply to the reload's request rather than the first
        // one. A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(http->Reply([](const auto& r) { return !r.answered && r.url == kDetail; }, 200, body));
        RunFrames(3);
    }
    // The live children of the list: the banner first, then the rows.
    static std::vector<engine::SceneObject*> Children(const KvHeroLotteryEvent& panel) {
        std::vector<engine::SceneObject*> live;
        // A child marked for destruction can still hang under its parent, and without the check
        // old rows would be counted beside the new ones.
        for (int i = 0; i < panel.m_TfScrollContent->childCount(); ++i)
            if (!panel.m_TfScrollContent->GetChild(i)->IsDestroying())
                live.push_back(panel.m_TfScrollContent->GetChild(i));
        return live;
    }
    // Keeps the order of the children, so a row's index matches its entry in the detail. The
    // banner has no row component and drops out.
    static std::vector<KvCellHeroLottery*> Rows(const KvHeroLotteryEvent& panel) {
        std::vector<KvCellHeroLottery*> rows;
        for (engine::SceneObject* child : Children(panel))
            if (auto* row = child->Get<KvCellHeroLottery>()) rows.push_back(row);
        return rows;
    }

    KvEventHeadlineInfo headline;
};

TEST_F(KvHeroLotteryEventTest, RowsShowTheHeroAtItsStarsWithCaptionAndRewards) {
    KvHeroLotteryEvent* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Details(), 1);
    // An id above 1000 holds hero and stars: 15005 is hero 15 at 5 stars, 1001 is hero 1 at 1
    // star. The plain id 1 keeps the 3 stars of the static data, and 99007 leads to hero 99, which
    // SetUp does not seed.
    AnswerDetail(R"({"image":"","imgTxt":"","accumulatedRewardList":[
        {"id":15005,"sumDesc":"5 stars","reward":"[1,5000]"},
        {"id":1,"sumDesc":"as it is","reward":"[1,100,2,20]"},
        {"id":99007,"sumDesc":"to come","reward":"[2,10]"},
        {"id":1001,"sumDesc":"one star","reward":[1,5]}]})");
    auto children = Children(*panel);
    ASSERT_EQ(children.size(), 5u);
    EXPECT_NE(children[0]->Get<KvBannerEvent>(), nullptr);
    auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 4u);
    struct Expect {
        const char* caption;
        int heroKey;  // -1: the head as the template has it
        int stars;
        size_t rewards;
    };
    // Rewards are counted in pairs: "[1,5000]" gives one cell, "[1,100,2,20]" two. The last entry
    // sends its reward as a JSON array instead of a string and gets no cell.
    const Expect expected[] = {{"5 stars", 15, 5, 1}, {"as it is", 1, 3, 2}, {"to come", -1, 0, 1}, {"one star", 1, 1, 0}};
    for (size_t i = 0; i < rows.size(); ++i) {
        const Expect& e = expected[i];
        EXPECT_EQ(rows[i]->m_TextLimitCap->text(), "Achieved:") << i;
        EXPECT_EQ(rows[i]->m_TextLimit->text(), e.caption) << i;
        EXPECT_EQ(rows[i]->m_RewardCells.size(), e.rewards) << i;
        const auto hero = rows[i]->m_GameItemHeroTarget->m_GameItem.As<HeroModel>();
        if (e.heroKey < 0) {
            EXPECT_EQ(hero, nullptr) << i;
            // An unknown hero leaves no HeroModel in the head, so there is nothing more to
            // compare.
            continue;
        }
        ASSERT_NE(hero, nullptr) << i;
        EXPECT_EQ(hero->m_HeroKey, e.heroKey) << i;
        EXPECT_EQ(hero->m_Star, e.stars) << i;
        EXPECT_EQ(hero->m_Level, 0) << i;
    }
    // The static model itself is left as it was.
    EXPECT_EQ(DbManager::GetInstance().GetHeroModel(15)->m_Star, 3);
    EXPECT_TRUE(log.Contains("----- convert hero 15005 -> 15 + 5"));
}

TEST_F(KvHeroLotteryEventTest, A116ReloadsAndTheNextDetailRebuildsTheList) {
    KvHeroLotteryEvent* panel = Open();
    AnswerDetail(R"({"accumulatedRewardList":[{"id":1,"sumDesc":"a","reward":"[2,1]"},{"id":15,"sumDesc":"b","reward":"[]"}]})");
    ASSERT_EQ(Rows(*panel).size(), 2u);
    Deliver(116);
    // The reload's request is sent within this frame; AnswerDetail would find nothing pending
    // without it.
    RunFrames(1);
    EXPECT_EQ(Details(), 2);
    AnswerDetail(R"({"accumulatedRewardList":[]})");
    // The banner alone.
    EXPECT_EQ(Children(*panel).size(), 1u);
    EXPECT_TRUE(Rows(*panel).empty());
}

TEST_F(KvHeroLotteryEventTest, ADetailThatIsNoObjectChangesNothing) {
    KvHeroLotteryEvent* panel = Open();
    AnswerDetail(R"({"accumulatedRewardList":[{"id":1,"sumDesc":"a","reward":"[2,1]"}]})");
    // Empty text, an array, a string and broken JSON each get their own 116, because a reply uses
    // up its request. Both the scene and m_Rows must still hold the first detail's single row.
    for (const char* body : {"", "[1,2]", "\"x\"", "{broken"}) {
        Deliver(116);
        RunFrames(1);
        AnswerDetail(body);
        EXPECT_EQ(Rows(*panel).size(), 1u) << body;
        EXPECT_EQ(panel->m_Rows.size(), 1u) << body;
    }
    EXPECT_TRUE(log.Contains("---- Hero lottery detail is no object"));
    // An object without the list shows the banner alone.
    Deliver(116);
    RunFrames(1);
    AnswerDetail(R"({"image":5})");
    EXPECT_TRUE(Rows(*panel).empty());
    EXPECT_EQ(Children(*panel).size(), 1u);
}

TEST_F(KvHeroLotteryEventTest, RepliesOfOtherIdsAreLeftAlone) {
    KvHeroLotteryEvent* panel = Open();
    // The body is a valid detail, so only the id can be the reason that the first two deliveries
    // add no row. The last one, under the right id, proves that the body would have worked.
    const std::string body = R"({"accumulatedRewardList":[{"id":1,"sumDesc":"a","reward":"[2,1]"}]})";
    Deliver(KvHeroLotteryEvent::SV_LOAD_EVENT_DETAIL() + 1, engine::Bytes(body.begin(), body.end()));
    Deliver(KvHeroLotteryEvent::SV_STARTER(), engine::Bytes(body.begin(), body.end()));
    EXPECT_TRUE(Rows(*panel).empty());
    Deliver(KvHeroLotteryEvent::SV_LOAD_EVENT_DETAIL(), engine::Bytes(body.begin(), body.end()));
    EXPECT_EQ(Rows(*panel).size(), 1u);
}

}  // namespace
