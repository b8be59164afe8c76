// The store-products loader: it reports once and goes, on the store's products (0.2 s later), on a
// failure of either form, or after 10 s of silence (true, "", products marked unavailable); a purchase
// the store delivers again meanwhile stays pending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "shop/store/StoreFixture.h"
#include "state/context/GameContext.h"

namespace {

// The defaulted comparison lets a test compare the whole list of reports at once, which checks
// their number, order and content together.
struct Report {
    bool success;
    std::string message;
    bool operator==(const Report&) const = default;
};

class PanelLoadStoreProductsTest : public storetest::StoreFixture {
protected:
    PanelLoadStoreProducts* Open(const std::string& storeEntry) {
        UseStore(storeEntry);
        // The store entry is set before the panel opens, and the callback is attached just after,
        // so it catches reports made from then on. ShowUp gives null when there is no canvas,
        // hence the check.
        PanelLoadStoreProducts* panel = PanelLoadStoreProducts::ShowUp();
        if (panel)
            panel->m_LoadingCompletedCb = [this](bool ok, const std::string& m) {
                reports.push_back({ok, m});
            };
        return panel;
    }
    static bool PanelOpen() {
        auto* panel = engine::SceneObject::FindFirst<PanelLoadStoreProducts>();
        // A panel already marked for destruction counts as closed, even if the search still finds
        // it.
        return panel && !panel->sceneObject()->IsDestroying();
    }

    std::vector<Report> reports;
};

TEST_F(PanelLoadStoreProductsTest, ASilentStoreReportsTrueAfterTenSecondsAndMarksProductsUnavailable) {
    // Set to true first, so that the false found later must come from the timeout.
    GameContext::GetIntance().m_IsStoreProductsAvailable = true;
    PanelLoadStoreProducts* panel = Open(R"({"initialize": "silent"})");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->sceneObject()->name(), "PanelLoadStoreProducts");
    // 9.9 and then 0.3 seconds put the two checks on either side of the ten-second limit.
    RunFor(9.9f);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(panel->m_GoPanelBlock->activeSelf());
    RunFor(0.3f);
    EXPECT_EQ(reports, (std::vector<Report>{{true, ""}}));
    EXPECT_FALSE(GameContext::GetIntance().m_IsStoreProductsAvailable);
    RunFrames(1);
    EXPECT_FALSE(PanelOpen());
    // Longer than the whole limit, so a timer left running or started again would show as a second
    // report.
    RunFor(11);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(PanelLoadStoreProductsTest, TheStoresProductsReportTrueAFifthOfASecondLater) {
    Open(R"({"initialize": "ok", "products": [{"id": "kestrow.pack.1", "price": "$0.99"}]})");
    // The products arrive within these frames, but the report waits 0.2 seconds more, which the
    // 0.25 below covers.
    RunFrames(2);
    EXPECT_TRUE(reports.empty());
    RunFor(0.25f);
    EXPECT_EQ(reports, (std::vector<Report>{{true, ""}}));
    EXPECT_TRUE(GameContext::GetIntance().m_IsStoreProductsAvailable);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, " kestrow.pack.1 -> $0.99"));
    // Runs past the ten-second limit, which must not add its own report after a success.
    RunFor(11);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(PanelLoadStoreProductsTest, APanelGoneBeforeTheDelayedReportLeavesNothingToRun) {
    PanelLoadStoreProducts* panel = Open(R"({"initialize": "ok", "products": [{"id": "kestrow.pack.1"}]})");
    RunFrames(2);
    // Makes sure that the store has answered and the delayed report is waiting. Without this check
    // the test would also pass if the products had not arrived yet.
    ASSERT_TRUE(panel->IsInitialized());
    engine::Destroy(panel->sceneObject());
    RunFor(1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(PanelLoadStoreProductsTest, BothFailureFormsReportFalseWithTheReasonAndKeepTheFlag) {
    // A failure is given either as the bare reason or as an object with a reason and a message.
    // Both report the reason alone; the message "off" is not passed on.
    for (const char* entry : {R"({"initialize": "PurchasingUnavailable"})",
                              R"({"initialize": {"reason": "PurchasingUnavailable", "message": "off"}})"}) {
        SCOPED_TRACE(entry);
        // Both passes share one fixture, so the reports and the flag are reset for each.
        reports.clear();
        GameContext::GetIntance().m_IsStoreProductsAvailable = true;
        Open(entry);
        RunFrames(3);
        EXPECT_EQ(reports, (std::vector<Report>{{false, "PurchasingUnavailable"}}));
        // Unlike the timeout, a reported failure leaves the flag as it was.
        EXPECT_TRUE(GameContext::GetIntance().m_IsStoreProductsAvailable);
        EXPECT_FALSE(PanelOpen());
    }
}

TEST_F(PanelLoadStoreProductsTest, APurchaseDeliveredAgainAtStartStaysPending) {
    Open(R"({"initialize": "ok", "products": [{"id": "kestrow.pack.1", "price": "$1"}],
             "redeliver": [{"id": "kestrow.pack.1", "transaction": "T-9"}]})");
    RunFor(0.5f);
    EXPECT_EQ(reports.size(), 1u);
    // The loader does not confirm the purchase, so the store still holds it for whoever handles
    // purchases later.
    EXPECT_TRUE(store->Confirmed().empty());
    EXPECT_EQ(store->Pending().size(), 1u);
}

TEST_F(PanelLoadStoreProductsTest, WithoutACanvasThereIsNoPanel) {
    engine::Destroy(canvas);
    // Destruction takes effect with the frame, so one must run before the panel looks for a
    // canvas.
    RunFrames(1);
    EXPECT_EQ(PanelLoadStoreProducts::ShowUp(), nullptr);
}

}  // namespace
