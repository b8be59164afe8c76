// The accumulated-reward panel over its templates: what each tier cell shows for its amount, threshold
// and URL, the tier's action and its reload, the store opened by a purchase tier, and the rebuild of
// every detail reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "eventtemplates/KvRewardTestSupport.h"
#include "eventtemplates/reward/KvAccumulatedEvent.h"
#include "eventtemplates/reward/KvCellAccumulated.h"
#include "frame/ScreenBoxes.h"
#include "shop/store/PopupStoreAndBenefit.h"
#include "shop/store/StoreTemplates.h"

namespace {

using P = KvAccumulatedEvent;

// One tier of a detail reply.
std::string Tier(int id, int sum, int threshold, const std::string& url, const std::string& label,
                 const std::string& reward = "[3,1,10,2,3,1,11,1]") {
    // The arguments are pasted in without escaping, so none may hold a quote or a backslash.
    // Tier(3, 40, 100, ...) gives thresholdDesc "Tier 3" and sumDesc "40/100". The reward goes out
    // as text holding an array, not as an array; the default text names 2 of item 10 and 1 of item
    // 11.
    return R"({"id":)" + std::to_string(id) + R"(,"sum":)" + std::to_string(sum) + R"(,"threshold":)" +
           std::to_string(threshold) + R"(,"thresholdDesc":"Tier )" + std::to_string(id) +
           R"(","sumDesc":")" + std::to_string(sum) + "/" + std::to_string(threshold) + R"(","urlNext":")" +
           url + R"(","buttonLabel":")" + label + R"(","reward":")" + reward + R"("})";
}
// The comma is put before a tier when rows already holds one, so a single tier gets none and an
// empty list gives an empty array.
std::string Detail(const std::vector<std::string>& tiers) {
    std::string rows;
    for (const auto& t : tiers) rows += (rows.empty() ? "" : ",") + t;
    return R"({"image":"Images/Ev/acc","imgTxt":"","desc":"Help","info":"Info","accumulatedRewardList":[)" +
           rows + "]}";
}

class KvAccumulatedEventTest : public kvrewardtest::RewardFixture {
protected:
    // The event id is fixed at 5101, which is why the detail URLs expected below end in it. With
    // urls given, the caller gets the requests sent by opening.
    P* OpenPanel(int templateId, std::vector<std::string>* urls = nullptr) {
        return Open<P>(P::kTemplatePath, 5101, templateId, urls);
    }
    // C may be a base class: asking for KvCellAccumulatedBase counts the cells of whatever
    // template the panel shows.
    template <class C>
    static std::vector<C*> Cells(P* panel) {
        std::vector<C*> out;
        // Cells already marked for destruction are left out, so after a new detail the count does
        // not include old cells that still hang under the content.
        for (C* cell : panel->m_TfScrollContent->FindAllInChildren<C>(true))
            if (!cell->sceneObject()->IsDestroying()) out.push_back(cell);
        return out;
    }
};

TEST_F(KvAccumulatedEventTest, OpeningAsksForTheEventsDetail) {
    std::vector<std::string> urls;
    OpenPanel(P::TEMPLATE_PROGRESS, &urls);
    EXPECT_EQ(urls, std::vector<std::string>{"http://ev.test/events/detail/5101?userId=77"});
}

TEST_F(KvAccumulatedEventTest, AProgressCellFollowsItsAmountThresholdAndUrl) {
    // The bar is sum / threshold held at 1: 40 of 100 gives 0.4, 130 of 100 gives 1.0. Threshold 0
    // counts as reached, so 0 of 0 is a full bar. The button needs both an amount below the
    // threshold and a URL; once the tier is reached, the label moves to the status text.
    const struct {
        const char* name;
        int sum, threshold;
        const char* url;
        float bar;
        bool button;
        const char* status;
        bool done;
    } cases[] = {
        {"40 of 100 with a URL", 40, 100, "act/{buttonPos}", 0.4f, true, "", false},
        {"40 of 100 without a URL", 40, 100, "", 0.4f, false, "", false},
        {"100 of 100", 100, 100, "act/{buttonPos}", 1.0f, false, "Go", true},
        {"past the threshold", 130, 100, "act/{buttonPos}", 1.0f, false, "Go", true},
        {"threshold 0 is full", 0, 0, "act/{buttonPos}", 1.0f, false, "Go", true},
        {"nothing yet", 0, 100, "act/{buttonPos}", 0.0f, true, "", false},
    };
    P* panel = OpenPanel(P::TEMPLATE_PROGRESS);
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One panel serves all the rows, and the reply replaces its cells, so the cell has to be
        // looked up again after it; a pointer kept from the row before would be stale.
        Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Tier(3, c.sum, c.threshold, c.url, "Go")}));
        const auto cells = Cells<KvCellAccumulatedProgress>(panel);
        ASSERT_EQ(cells.size(), 1u);
        KvCellAccumulatedProgress* cell = cells[0];
        EXPECT_EQ(cell->m_TextTitle->text(), "Tier 3");
        EXPECT_EQ(cell->m_TextProgress->text(), std::to_string(c.sum) + "/" + std::to_string(c.threshold));
        EXPECT_FLOAT_EQ(cell->m_SliderProgress->value(), c.bar);
        EXPECT_EQ(cell->m_GoButtonAction->activeSelf(), c.button);
        if (c.button) {
            EXPECT_EQ(cell->m_TextAction->text(), "Go");
        }
        EXPECT_EQ(cell->m_TextStatus->text(), c.status);
        EXPECT_EQ(Items(cell->sceneObject()).size(), 2u);
        // The default reward has two items, so a reached tier carries two marks and an unreached
        // one none.
        EXPECT_EQ(DoneMarks(cell->sceneObject()), c.done ? 2 : 0);
    }
}

// A tier's reward items keep their size and stand whole and side by side inside its reward row.
TEST_F(KvAccumulatedEventTest, ATiersRewardItemsLieWithinItsRewardRow) {
    P* panel = OpenPanel(P::TEMPLATE_PROGRESS);
    ASSERT_NE(panel, nullptr);
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Tier(3, 40, 100, "act/{buttonPos}", "Go")}));
    RunFrames(2);
    const auto cells = Cells<KvCellAccumulatedProgress>(panel);
    ASSERT_EQ(cells.size(), 1u);
    const screenboxes::Box row = screenboxes::BoxOf(*cells[0]->m_ScrollRectReward->sceneObject());
    std::vector<std::pair<std::string, screenboxes::Box>> items;
    for (GameItem* cell : Items(cells[0]->sceneObject())) {
        engine::SceneObject* item = cell->sceneObject();
        const screenboxes::Box box = screenboxes::BoxOf(*item);
        // Half a unit of slack on each side absorbs rounding in the layout.
        EXPECT_TRUE(box.left >= row.left - 0.5f && box.right <= row.right + 0.5f &&
                    box.bottom >= row.bottom - 0.5f && box.top <= row.top + 0.5f)
            << item->path() << " " << box << " outside the row " << row;
        items.emplace_back(item->path(), box);
    }
    ASSERT_EQ(items.size(), 2u);
    // An item squeezed to no width would pass both the containment and the overlap check, so its
    // width is checked as well.
    EXPECT_GT(items[0].second.right - items[0].second.left, 1.f) << "an item keeps its size";
    EXPECT_FALSE(screenboxes::Overlap(items[0].second, items[1].second));
}

TEST_F(KvAccumulatedEventTest, ATiersActionIsSentAndThePanelReloadsWhateverTheAnswer) {
    P* panel = OpenPanel(P::TEMPLATE_PROGRESS);
    Reply(
        P::SV_LOAD_EVENT_DETAIL(),
        Detail({Tier(1, 40, 100, "acc/{eventId}/{buttonPos}?userId={userId}&sessionId={sessionId}", "Go")}));
    auto cells = Cells<KvCellAccumulatedProgress>(panel);
    ASSERT_EQ(cells.size(), 1u);
    // The placeholders are filled on the click: event 5101, button position 1, user 77 and the
    // session. The session belongs in the URL but must stay out of the log, which is checked right
    // after.
    cells[0]->m_GoButtonAction->Get<engine::Button>()->onClick.Invoke();
    RunFrames(1);
    EXPECT_EQ(Urls(),
              std::vector<std::string>{"http://ev.test/acc/5101/1?userId=77&sessionId=s3cr3t-session"});
    EXPECT_FALSE(log.Contains("s3cr3t-session"));

    // A refusal shows its desc, a success reveals the reward in detail, and a body that cannot be
    // parsed does neither. The reload follows in all three cases.
    const struct {
        const char* reply;
        const char* message;
        bool reveal;
    } answers[] = {
        {R"({"status":2,"desc":"Not reached yet"})", "Not reached yet", false},
        {R"({"status":0,"desc":"","detail":"[1,10500,500]"})", "", true},
        {"not json", "", false},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.reply);
        // The button was pressed once; the three answers are handed in one after another under the
        // action's id, and the panel handles each of them.
        Reply(P::SV_CALL_CELL_ACTION(), a.reply);
        RunFrames(1);
        EXPECT_EQ(MessageText(), a.message);
        EXPECT_EQ(RevealOpen(), a.reveal);
        EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/events/detail/5101?userId=77"});
        // The message or reveal of this answer has to be gone before the next one is checked, or
        // it would be counted there too.
        CloseAll();
        RunFrames(1);
    }
}

TEST_F(KvAccumulatedEventTest, ALimitCellShowsItsLimitAndDoneMarksOnceReached) {
    P* panel = OpenPanel(P::TEMPLATE_LIMIT);
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Tier(1, 100, 100, "", "Done"), Tier(2, 40, 100, "", "")}));
    const auto cells = Cells<KvCellAccumulatedLimit>(panel);
    ASSERT_EQ(cells.size(), 2u);
    // The template id picks the cell class, so a limit panel holds no progress cells.
    EXPECT_TRUE(Cells<KvCellAccumulatedProgress>(panel).empty());
    EXPECT_EQ(cells[0]->m_TextLimitCap->text(), "Limit");
    EXPECT_EQ(cells[0]->m_TextLimit->text(), "100/100");
    EXPECT_EQ(DoneMarks(cells[0]->sceneObject()), 2);
    EXPECT_EQ(cells[1]->m_TextLimit->text(), "40/100");
    EXPECT_EQ(DoneMarks(cells[1]->sceneObject()), 0);
}

TEST_F(KvAccumulatedEventTest, APurchaseCellOpensTheStoreOnlyForTopUpAndReloadsWhenItCloses) {
    // The store popup is built from its templates, so they must be registered before the first
    // click.
    StoreTemplates::RegisterAll();
    const struct {
        const char* url;
        bool store;
    } cases[] = {{"topup_screen", true}, {"acc/{buttonPos}", false}, {"", false}};
    P* panel = OpenPanel(P::TEMPLATE_PURCHASE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Tier(1, 100, 100, c.url, "Top up")}));
        const auto cells = Cells<KvCellAccumulatedPurchase>(panel);
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(cells[0]->m_TextAction->text(), "Top up");
        EXPECT_EQ(cells[0]->m_TextLimit->text(), "100/100");
        EXPECT_EQ(DoneMarks(cells[0]->sceneObject()), 0) << "purchase rewards carry no marks";
        // Neither an ordinary action URL nor an empty one opens the store, although the tier is
        // reached and the label is shown in all three rows.
        cells[0]->ButtonActionClick();
        RunFrames(1);
        PopupStoreAndBenefit* store = nullptr;
        for (auto* open : engine::SceneObject::FindAll<PopupStoreAndBenefit>())
            if (!open->sceneObject()->IsDestroying()) store = open;
        EXPECT_EQ(store != nullptr, c.store);
        // The store asks for its own products; the panel waits for it to close.
        for (const std::string& url : Urls()) EXPECT_EQ(url.find("/events/"), std::string::npos) << url;
        if (!store) continue;
        // The panel reloads on the popup's close, so ClosePopup comes before the object is
        // destroyed. Destroying it also keeps this store from being found in the next row.
        store->ClosePopup();
        engine::Destroy(store->sceneObject());
        RunFrames(2);
        EXPECT_EQ(Urls(), std::vector<std::string>{"http://ev.test/events/detail/5101?userId=77"});
        EXPECT_TRUE(log.Contains("------- Reload event after open shop purchase"));
    }
}

TEST_F(KvAccumulatedEventTest, EveryDetailRebuildsTheCellsAndOtherTemplatesShowNone) {
    P* panel = OpenPanel(P::TEMPLATE_PROGRESS);
    Reply(P::SV_LOAD_EVENT_DETAIL(),
          Detail({Tier(1, 1, 2, "", ""), Tier(2, 1, 2, "", ""), Tier(3, 1, 2, "", "")}));
    EXPECT_EQ(Cells<KvCellAccumulatedProgress>(panel).size(), 3u);
    // One tier after three must leave one cell: the new list replaces the old one and is not added
    // to it.
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Tier(9, 1, 2, "", "")}));
    auto cells = Cells<KvCellAccumulatedProgress>(panel);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->m_TextTitle->text(), "Tier 9");
    // A detail that is no object changes nothing.
    for (const char* bad : {"[]", "oops", "\"text\""}) {
        Reply(P::SV_LOAD_EVENT_DETAIL(), bad);
        EXPECT_EQ(Cells<KvCellAccumulatedProgress>(panel).size(), 1u) << bad;
    }
    // A reward that is no array text gives a cell without items.
    Reply(P::SV_LOAD_EVENT_DETAIL(),
          R"({"accumulatedRewardList":[{"id":1,"sum":1,"threshold":2,"reward":[3,1,10,2]},"x",{"id":2}]})");
    cells = Cells<KvCellAccumulatedProgress>(panel);
    // Of the three entries the text "x" gives no cell, while {"id":2} gives one even with its
    // other fields absent. The first cell has no items because its reward came as a real array.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(Items(cells[0]->sceneObject()).empty());

    // Template 3 has no cell class here, so a valid detail still leaves the panel without cells of
    // any kind.
    P* other = Open<P>(P::kTemplatePath, 5103, 3);
    Reply(P::SV_LOAD_EVENT_DETAIL(), Detail({Tier(1, 1, 2, "", "")}));
    EXPECT_TRUE(Cells<KvCellAccumulatedBase>(other).empty());
}

TEST_F(KvAccumulatedEventTest, TheClassKeepsOneIdBlockAndAGameActionOfThatNumberIsIgnored) {
    P* first = OpenPanel(P::TEMPLATE_PROGRESS);
    const int starter = P::SV_STARTER();
    // Id blocks start at 10100 and lie 100 apart, as 10100, 10200 and so on; the detail and the
    // cell action take the next two numbers after the start.
    EXPECT_EQ((starter - 10100) % 100, 0);
    EXPECT_GE(starter, 10100);
    P* second = OpenPanel(P::TEMPLATE_PROGRESS);
    EXPECT_EQ(P::SV_STARTER(), starter);
    EXPECT_EQ(P::SV_LOAD_EVENT_DETAIL(), starter + 1);
    EXPECT_EQ(P::SV_CALL_CELL_ACTION(), starter + 2);
    const std::string detail = Detail({Tier(1, 1, 2, "", "")});
    // The same id and bytes as a good detail, but arriving over the game server's link. The number
    // alone must not be enough for the panel to take it.
    sender->m_NetworkController->QueueReceivedAction(
        nettest::Action(P::SV_LOAD_EVENT_DETAIL(), engine::Bytes(detail.begin(), detail.end())),
        NetworkController::ReplyLink::GameServer, "");
    RunFrames(1);
    EXPECT_TRUE(Cells<KvCellAccumulatedBase>(first).empty());
    Reply(P::SV_LOAD_EVENT_DETAIL(), detail);
    // Both panels share the class's ids, so a single web-service reply builds the cell in each of
    // them.
    EXPECT_EQ(Cells<KvCellAccumulatedBase>(first).size(), 1u);
    EXPECT_EQ(Cells<KvCellAccumulatedBase>(second).size(), 1u);
}

}  // namespace
