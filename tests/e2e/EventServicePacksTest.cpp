// The stand-in event service's pack events over the kept sample player: the boss's kept health and its
// reward, exchanges against the remaining count and the player's souls, the equipment set check, the
// fund tabs' claims and the gift code that works once.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "EventServicePacks.h"
#include "PlayerState.h"

namespace {

using Json = nlohmann::json;

const std::filesystem::path kEvents = std::filesystem::path(KESTROW_DATA_DIR) / "devserver/events";

class EventServicePacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        kept = devserver::PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(kept, nullptr) << error;
        packs = std::make_unique<devserver::EventServicePacks>(kEvents, kept);
    }
    static int Status(const std::string& reply) { return Json::parse(reply).value("status", -1); }
    std::shared_ptr<devserver::PlayerState> kept;
    std::unique_ptr<devserver::EventServicePacks> packs;
};

TEST_F(EventServicePacksTest, TheBossKeepsItsHealthFallsAndRisesAgainAfterItsReward) {
    Json boss = Json::parse(packs->Detail(3, 321));
    EXPECT_EQ(boss["totalHit"], 250);
    EXPECT_EQ(boss["sum"], 30);
    EXPECT_EQ(boss["urlNext"], "");
    EXPECT_EQ(Status(packs->BossReward(321)), 1);
    // Six hits of 5 hammers each; the seventh cannot be paid.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Status(packs->Hit(321)), 0) << i;
    EXPECT_EQ(packs->BossLost(321), 550);
    EXPECT_EQ(kept->Consumable(14), 0);
    EXPECT_EQ(Status(packs->Hit(321)), 1);
    EXPECT_EQ(Json::parse(packs->Detail(3, 321))["sum"], 0);
    // Another boss event keeps its own health.
    EXPECT_EQ(packs->BossLost(999), 250);
}

TEST_F(EventServicePacksTest, ADownedBossGivesItsRewardOnceAndStandsAgain) {
    for (int i = 0; i < 6; ++i) packs->Hit(321);
    // Down only at 1000: top the hammers up and hit on.
    kept->GrantEventReward({3, 1, 14, 100});
    while (packs->BossLost(321) < 1000) ASSERT_EQ(Status(packs->Hit(321)), 0);
    EXPECT_EQ(Status(packs->Hit(321)), 1);
    EXPECT_NE(Json::parse(packs->Detail(3, 321))["urlNext"], "");
    const int64_t gems = kept->Gem();
    EXPECT_EQ(Status(packs->BossReward(321)), 0);
    EXPECT_EQ(kept->Gem(), gems + 50);
    EXPECT_EQ(packs->BossLost(321), 0);
    EXPECT_EQ(Status(packs->BossReward(321)), 1);
}

TEST_F(EventServicePacksTest, ExchangesPayPerTimeAndCountAgainstWhatIsLeft) {
    const struct {
        int row;
        int64_t times;
        int status;
        int64_t souls;  // after
    } cases[] = {
        {1, 3, 0, 440},                  // 3 x 20, no limit
        {2, 6, 1, 440},                  // 5 left
        {2, 5, 0, 240},                  // 5 x 40
        {2, 1, 1, 240},                  // none left
        {3, 1, 0, 140},                  // 100
        {9, 1, 1, 140},                  // no such row
        {1, 0, 1, 140}, {1, 8, 1, 140},  // 160 souls needed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " x" + std::to_string(c.times));
        EXPECT_EQ(Status(packs->Exchange(320, c.row, c.times)), c.status);
        EXPECT_EQ(kept->Consumable(11), c.souls);
    }
    const Json detail = Json::parse(packs->Detail(4, 320));
    EXPECT_EQ(detail["list"][0]["remain"], -1);
    EXPECT_EQ(detail["list"][1]["remain"], 0);
    EXPECT_EQ(detail["list"][2]["remain"], 0);
}

TEST_F(EventServicePacksTest, AnEquipmentExchangeTakesOnlyOneOfTheRowsSets) {
    EXPECT_EQ(Status(packs->ExchangeEquip(318, 1, "[6,101,1]")), 1);
    EXPECT_EQ(Status(packs->ExchangeEquip(318, 1, "[6,201,1,6,202,1,6,203,1,6,204,1]")), 0);
    EXPECT_EQ(Status(packs->ExchangeEquip(318, 1, "[6,101,1,6,102,1,6,103,1,6,104,1]")), 0);
    EXPECT_EQ(Status(packs->ExchangeEquip(318, 1, "[6,101,1,6,102,1,6,103,1,6,104,1]")), 1);  // 2 left
    EXPECT_EQ(kept->Consumable(12), 200);
}

TEST_F(EventServicePacksTest, FundTabsClaimReachedRowsOnce) {
    const Json tab = Json::parse(packs->FundStatus(401));
    EXPECT_EQ(tab["status"], 0);
    EXPECT_EQ(tab["accumulatedRewardList"].size(), 2u);
    EXPECT_EQ(Status(packs->FundClaim(401, 2)), 2);
    EXPECT_EQ(Status(packs->FundClaim(401, 1)), 0);
    EXPECT_EQ(Status(packs->FundClaim(401, 1)), 3);
    EXPECT_EQ(Json::parse(packs->FundStatus(401))["accumulatedRewardList"][0]["urlNext"], "");
    EXPECT_EQ(Status(packs->FundStatus(999)), 2);
}

TEST_F(EventServicePacksTest, TheGiftCodeWorksOnce) {
    const int64_t gems = kept->Gem();
    EXPECT_EQ(Status(packs->GiftCode("KESTROW 2027")), 0);
    EXPECT_EQ(kept->Gem(), gems + 100);
    EXPECT_EQ(Json::parse(packs->GiftCode("KESTROW 2027"))["desc"], "This gift code has been used");
    EXPECT_EQ(Status(packs->GiftCode("kestrow 2027")), 3);
    EXPECT_EQ(kept->Gem(), gems + 100);
    // The codes are not part of the detail the client reads.
    EXPECT_FALSE(Json::parse(packs->Detail(24, 322)).contains("standInCodes"));
}

}  // namespace
