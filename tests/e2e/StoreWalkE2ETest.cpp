// The real client program walked with --walk against the stand-in server through the pack shop: the
// hub's first-purchase button, the store-products loader, the pack list (620), the server's check
// (621), the desktop store's payment and its notice to the server, the reward (622 with the next 116)
// and the list again (620); the store hears the purchase confirmed only after the reward. Then the
// hub's add-gem button's token swap: the rates (1002), the cheapest confirmed (1003), its reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

constexpr const char* kStoreScript =
    R"({"Store": {"initialize": "ok", "purchases": ["complete"], "products": [
  {"id": "kestrow.pack.1", "price": "$0.99"}, {"id": "kestrow.pack.3", "price": "$2.99"},
  {"id": "kestrow.pack.5", "price": "$4.99"}, {"id": "kestrow.pack.10", "price": "$9.99"}]}})";

constexpr const char* kPackWalk[] = {
    "ButtonShopIAP",                             // the hub's first-purchase button: loader, then the shop
    "Container/Pack0/ButtonActive",              // the first pack: 621, then the store's payment
    "GroupAction/ButtonClose",                   // the reward of 622
    "PopupShopFish(Clone)/Content/ButtonClose",  // back to the hub
};

constexpr const char* kSwapWalk[] = {
    "Header/ButtonAddGem",                        // the token swap: 1002
    "Rows/Row0/ButtonSpend",                      // the cheapest rate, 4 tokens
    "PopupBuyConfirm(Clone)/Content/ButtonOk",    // 1003
    "GroupAction/ButtonClose",                    // its reward
    "PopupSpendPelk(Clone)/Content/ButtonClose",  // back to the hub
};

class StoreWalkE2ETest : public e2e::WalkFixture {
protected:
    StoreWalkE2ETest() : WalkFixture("storewalk") {}
    void SetUp() override {
        WalkFixture::SetUp();
        std::ofstream(m_home / "sdk.json") << kStoreScript;
    }
    e2e::WalkRun Walk(const std::vector<std::string>& paths) {
        return WalkFixture::Walk(WalkFile(paths), {"--sdk-script", (m_home / "sdk.json").string()});
    }
    // The store's and the shop's requests among the recorded ones, in order.
    std::vector<int> StoreRequests() const {
        std::vector<int> ids;
        for (int id : Requests())
            if (id == 116 || id == 620 || id == 621 || id == 1002 || id == 1003) ids.push_back(id);
        return ids;
    }
    static size_t LineAt(const std::string& out, const std::string& text) { return out.find(text); }
};

TEST_F(StoreWalkE2ETest, ThePackShopBuysAPackConfirmedOnlyOnceGrantedThenTheAddGemButtonSwapsTokens) {
    std::vector<std::string> paths(std::begin(kPackWalk), std::end(kPackWalk));
    paths.insert(paths.end(), std::begin(kSwapWalk), std::end(kSwapWalk));
    const e2e::WalkRun run = Walk(paths);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(e2e::LinesStarting(run.out, "walk: tap ").size(), paths.size());
    EXPECT_EQ(StoreRequests(), (std::vector<int>{620, 621, 116, 620, 1002, 1003})) << run.out;
    const size_t paid = LineAt(run.out, "OnPurchaseSuccess. Product: 'kestrow.pack.1'");
    const size_t granted = LineAt(run.out, "---- Pack reward: 2,");
    const size_t confirmed = LineAt(run.out, "---- Store: purchase of kestrow.pack.1 confirmed");
    ASSERT_NE(paid, std::string::npos) << run.out;
    ASSERT_NE(granted, std::string::npos) << run.out;
    ASSERT_NE(confirmed, std::string::npos) << run.out;
    EXPECT_LT(paid, granted);
    EXPECT_LT(granted, confirmed);
    // The swap's reward: 4 of the player's 12 tokens for 4 gems.
    EXPECT_NE(run.out.find("--------- Gem changed -4/8"), std::string::npos) << run.out;
    const auto scenes = e2e::LinesStarting(run.out, "scene: ");
    EXPECT_EQ(scenes.back(), "Home2Scene");
}

}  // namespace
