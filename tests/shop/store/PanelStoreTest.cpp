// The store popup on its built-in template: cells from the store table, the top-up flags (7896) that
// mark month cards bought, the payment and the reward-push polling after it (116 at about 1 s, then
// every 2 s until a 116 reply or 60 s), the VIP pages, the top-up chooser and the first-purchase offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/DbManager.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/GameFirstPurchaseEvent.h"
#include "frame/TestWords.h"
#include "platform/PublisherPayment.h"
#include "shop/ItemIAPModel.h"
#include "shop/store/ItemIAP.h"
#include "shop/store/PanelBenefit.h"
#include "shop/store/PanelStore.h"
#include "shop/store/PopupFirstPurchase.h"
#include "shop/store/PopupNap.h"
#include "shop/store/PopupStoreAndBenefit.h"
#include "shop/store/StoreFixture.h"
#include "startup/TutorialManager.h"
#include "state/cells/GameItem.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"

namespace {

// Drives the store popup, the top-up chooser and the first-purchase offer with server replies
// injected by Deliver and payments recorded instead of made. The store tests start from the two
// tables loaded into the DbManager singleton, so ids, prices and VIP numbers in the checks trace
// back to the JSON here. Opening the store asks for the top-up flags, the delivered reply settles
// the cells, a click records a payment, and its callback starts the polling that RunFor moves
// along. GameContext and Constants hold static state shared between tests, which is why
// TAI_TRUC_TIEP is lowered again after use.
constexpr const char* kStoreTable =
    R"({"prefix_pack_android": "kestrow.pack", "prefix_month_android": "kestrow.mc",
  "iap_android": [
    {"idItem": 1, "valueIAP": 60, "typeItem": 0, "totalBonus": 6, "productID": "kestrow.pack.5", "pathIcon": "p1", "cost": "4.99", "desc": "Gems"},
    {"idItem": 0, "valueIAP": 300, "typeItem": 1, "totalBonus": 30, "productID": "kestrow.mc.10", "pathIcon": "p3", "cost": "9.99"},
    {"idItem": 2, "valueIAP": 1000, "typeItem": 2, "totalBonus": 100, "productID": "kestrow.mc.30", "pathIcon": "p4", "cost": "29.99"}]})";

// Three VIP levels; level 2 has no daily reward.
constexpr const char* kVipTable = R"([
  {"level": 1, "auto_battle": 5, "hand_of_midas": 10, "hero_storage": 5, "tavern_quest": 0, "event_raid_buy": 0, "point": 100, "bonus": [2, 100], "daily_bonus": [2, 10], "quick_auto": 0},
  {"level": 2, "auto_battle": 10, "hand_of_midas": 20, "hero_storage": 10, "tavern_quest": 1, "event_raid_buy": 2, "point": 200, "bonus": [2, 200], "daily_bonus": [], "quick_auto": 1},
  {"level": 3, "auto_battle": 15, "hand_of_midas": 30, "hero_storage": 15, "tavern_quest": 1, "event_raid_buy": 3, "point": 300, "bonus": [], "daily_bonus": [2, 30], "quick_auto": 2}])";

// Copies the characters as they are, with no terminating zero and no length in front, so a handler
// receives the bare JSON text.
engine::Bytes Json(const std::string& text) { return engine::Bytes(text.begin(), text.end()); }

// Adds both tables, three active products and a recording payment to the store fixture. The
// payment object is shared with PublisherPayment, so a test can read the recorded calls and answer
// one through its stored callback.
class PanelStoreTest : public storetest::StoreFixture {
protected:
    // The base SetUp comes first because it builds the environment the tables and words are put
    // into. If an ASSERT fails here, googletest skips the test body, so no test runs on a
    // half-loaded table.
    void SetUp() override {
        StoreFixture::SetUp();
        DbManager& db = DbManager::GetInstance();
        ASSERT_TRUE(db.LoadConfigIAPItem(kStoreTable));
        ASSERT_TRUE(db.LoadDbVipBenefit(kVipTable));
        // All three table ids are active, which is why the first test can expect exactly three
        // cells.
        db.m_ListActiveIapProducts = {"kestrow.pack.5", "kestrow.mc.10", "kestrow.mc.30"};
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
        // "Card " keeps its trailing space because the value follows it directly: 300 gives "Card
        // 300".
        UseWords({{"MISC_2_LBL_BOUGHT", "Bought"},
                  {"MSG_TITLE_CARD_MONTH", "Card "},
                  {"MSG_MISC_BENEFIT_AUTO_FIGHT", "Idle"},
                  {"MSG_MISC_BENEFIT_BUY_GOLD", "Gold"},
                  {"MSG_MISC_BENEFITSLOT_HERO", "Slots"},
                  {"MSG_MISC_BENEFIT_TAVERN", "Tavern"},
                  {"MSG_MISC_BENEFIT_X2_SPEED", "Speed"},
                  {"MSG_MISC_BENEFIT_TIMES_BUY", "Raid"},
                  {"MSG_MISC_BENEFIT_QUICK_AUTO", "Quick"},
                  {PanelStore::kKeyVnOperators, "viettel,vinaphone,mobifone"}});
    }
    // Two frames run before the popup is handed back, so tests see it after its first updates and
    // not as ShowUp left it.
    PopupStoreAndBenefit* Open() {
        PopupStoreAndBenefit* popup = PopupStoreAndBenefit::ShowUp("Store");
        RunFrames(2);
        return popup;
    }
    // Looks a cell up by product id so that tests don't depend on cell order. Empty entries are
    // skipped, and an id without a cell gives nullptr, so ask only for products that are in the
    // table and active.
    static ItemIAP* CellOf(PopupStoreAndBenefit* popup, const std::string& productId) {
        for (auto& cell : popup->panelStore->listItemIAP)
            if (cell && cell->m_iapModel->productID == productId) return cell.get();
        return nullptr;
    }

    std::shared_ptr<platform::RecordingPublisherPayment> payment;
};

// monCard100000 governs typeItem 1 and leaves typeItem 2 alone: with it true and monCard200000
// false, kestrow.mc.10 reads as bought while kestrow.mc.30 does not.
TEST_F(PanelStoreTest, TheSmallMonthCardBoughtMakesTypeOneCellsBoughtAndInert) {
    PopupStoreAndBenefit* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Looks at the newest request only, so the flags request has to be the last thing that opening
    // sends. The next step plays its answer by hand.
    ASSERT_EQ(http->Requests().back().url.find("topupInfo") != std::string::npos, true);
    Deliver(7896, Json(R"({"firstGoldTopup": true, "monCard100000": true, "monCard200000": false})"));
    EXPECT_TRUE(GameContext::GetIntance().m_FirstTimes);
    ASSERT_EQ(popup->panelStore->listItemIAP.size(), 3u);
    ItemIAP* card = CellOf(popup, "kestrow.mc.10");
    EXPECT_EQ(card->txt_Price->text(), "Bought");
    EXPECT_EQ(card->txt_TitleWeek->text(), "Card 300");
    EXPECT_EQ(card->txt_BonusWeek->text(), "30");
    // A card's cell moves to the child position of its id.
    EXPECT_EQ(card->sceneObject()->siblingIndex(), 0);
    // A bought card swallows the click: the call list stays empty, and the one call found further
    // down must come from the pack.
    card->ItemClick();
    EXPECT_TRUE(payment->calls.empty());
    ItemIAP* big = CellOf(popup, "kestrow.mc.30");
    EXPECT_NE(big->txt_Price->text(), "Bought");
    ItemIAP* pack = CellOf(popup, "kestrow.pack.5");
    EXPECT_EQ(pack->txt_Value->text(), "60");
    // The points equal valueIAP, 60; the totalBonus of 6 is not added.
    EXPECT_EQ(pack->txt_ExpVip->text(), "VIP EXP + 60");
    pack->ItemClick();
    ASSERT_EQ(payment->calls.size(), 1u);
    EXPECT_EQ(payment->calls[0].order.productId, "kestrow.pack.5");
}

// A successful payment has two effects on different clocks: one flags request at once, and asks
// for the reward at about 1, 3 and 5 s. The waits stop just beside those moments: 0.9 s gives
// none, 1.1 s one, 3.1 s two, 5.1 s three.
TEST_F(PanelStoreTest, APaymentAsksForFlagsAtOnceThenPollsTheRewardUntilItsReply) {
    PopupStoreAndBenefit* popup = Open();
    Deliver(7896, Json(R"({"firstGoldTopup": false})"));
    CellOf(popup, "kestrow.pack.5")->ItemClick();
    ASSERT_EQ(payment->calls.size(), 1u);
    // Opening has already sent a topupInfo request, so counting starts behind it and sees only
    // what the callback causes.
    const size_t before = http->Requests().size();
    payment->calls[0].callback(true, {});
    RunFrames(1);
    int topUps = 0;
    for (size_t i = before; i < http->Requests().size(); ++i)
        topUps += http->Requests()[i].url.find("topupInfo") != std::string::npos;
    EXPECT_EQ(topUps, 1);
    RunFor(0.9f);
    EXPECT_EQ(CountSent(116), 0);
    RunFor(0.2f);
    EXPECT_EQ(CountSent(116), 1);
    RunFor(2.0f);
    EXPECT_EQ(CountSent(116), 2);
    RunFor(2.0f);
    EXPECT_EQ(CountSent(116), 3);
    // The reply must end the polling. Without it the next six seconds would bring asks at about 7,
    // 9 and 11 s, and the count would be 6 instead of 3.
    Deliver(116, hometest::VectorBytes({{2, 900, 60}}));
    RunFor(6.0f);
    EXPECT_EQ(CountSent(116), 3);
}

// Covers the two ways polling stays bounded: a failed payment does not start it, and a started one
// gives up by itself when no 116 reply comes.
TEST_F(PanelStoreTest, PollingEndsAfterAMinuteWithoutAReplyAndAFailedPaymentDoesNotPoll) {
    PopupStoreAndBenefit* popup = Open();
    Deliver(7896, Json("{}"));
    CellOf(popup, "kestrow.pack.5")->ItemClick();
    // Five seconds after a success there would have been asks already, so a count of zero shows
    // that the failure started nothing.
    payment->calls[0].callback(false, {});
    RunFor(5);
    EXPECT_EQ(CountSent(116), 0);
    // Started directly, without a payment, so that the count below belongs to this one run.
    popup->panelStore->StartUpdateBonus();
    RunFor(70);
    // Asks at 1, 3, 5 and so on up to 59 s make 30. One either way is allowed because frames don't
    // land exactly on the second, and the 70 s run shows that nothing goes on past the minute.
    EXPECT_GE(CountSent(116), 29);
    EXPECT_LE(CountSent(116), 31);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "---- Reward push not received within 60 s: polling ended"));
}

// Level 0 has no row in the table, so the pages start at 1. The arrows disappear at the two ends,
// and a reward group is hidden when its list is empty: daily_bonus at level 2, bonus at level 3.
TEST_F(PanelStoreTest, VipPagesStepBetweenTheFirstAndLastLevelWithTheirGroupsAndSevenLines) {
    GameContext::GetIntance().m_LevelVIP = 0;
    PopupStoreAndBenefit* popup = Open();
    PanelBenefit* pages = popup->panelBenefit.get();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currLevelVIP, 1);
    EXPECT_EQ(pages->m_CurrLvlVIP->text(), "1");
    EXPECT_FALSE(pages->m_PrevBtn->activeSelf());
    EXPECT_TRUE(pages->m_GroupDailyBonus->activeSelf());
    // Level 1's bonus [2, 100] is a single pair, hence one child.
    EXPECT_EQ(pages->m_PanelBonus->childCount(), 1);
    // The numbers are level 1's row: 5, 10 and 5, then 0 for the tavern without a plus sign. The
    // speed line carries no number at all, and the last two keep their plus even at zero.
    EXPECT_EQ(pages->FormInfoTextBenefit(),
              "Idle <color=\"#9B492A\">+5%</color>\nGold <color=\"#9B492A\">+10%</color>\nSlots "
              "<color=\"#9B492A\">+5</color>\n"
              "Tavern <color=\"#9B492A\">0</color>\nSpeed\nRaid <color=\"#9B492A\">+0</color>\nQuick "
              "<color=\"#9B492A\">+0</color>");
    pages->NextClick();
    EXPECT_EQ(pages->currLevelVIP, 2);
    EXPECT_TRUE(pages->m_PrevBtn->activeSelf());
    EXPECT_TRUE(pages->m_NextBtn->activeSelf());
    EXPECT_FALSE(pages->m_GroupDailyBonus->activeSelf());
    pages->NextClick();
    EXPECT_FALSE(pages->m_NextBtn->activeSelf());
    EXPECT_FALSE(pages->m_GroupBonus->activeSelf());
    // A step past the last level must leave the page at 3. Going back, two clicks reach level 1
    // and the third must change nothing.
    pages->NextClick();
    EXPECT_EQ(pages->currLevelVIP, 3);
    pages->PrevClick();
    pages->PrevClick();
    pages->PrevClick();
    EXPECT_EQ(pages->currLevelVIP, 1);
    // Below the top level the next level's requirement shows; at it, the top mark.
    EXPECT_TRUE(popup->m_GroupReq->activeSelf());
    // m_LevelVIP is the player's own level, separate from the page being viewed. The popup does
    // not watch it, so UpdateInfoVIP is called to show the change.
    GameContext::GetIntance().m_LevelVIP = 3;
    popup->UpdateInfoVIP();
    EXPECT_FALSE(popup->m_GroupReq->activeSelf());
    EXPECT_TRUE(popup->m_GroupMax->activeSelf());
}

// A start level beyond the table is clamped to the last row, so 9 opens page 3.
TEST_F(PanelStoreTest, AVipLevelPastTheTableShowsTheLastPageAndAnEmptyTableNoArrows) {
    PopupStoreAndBenefit* popup = Open();
    PanelBenefit* pages = popup->panelBenefit.get();
    pages->InitPanel(9);
    EXPECT_EQ(pages->currLevelVIP, 3);
    EXPECT_EQ(pages->m_CurrLvlVIP->text(), "3");
    // Replaces the table while the popup is open, so the next InitPanel has no levels to clamp to.
    ASSERT_TRUE(DbManager::GetInstance().LoadDbVipBenefit("[]"));
    pages->InitPanel(2);
    EXPECT_FALSE(pages->m_PrevBtn->activeSelf());
    EXPECT_FALSE(pages->m_NextBtn->activeSelf());
    // With no levels both steps must leave the page number at 1 and the text empty, without
    // reading a row that isn't there.
    pages->NextClick();
    pages->PrevClick();
    EXPECT_EQ(pages->currLevelVIP, 1);
    EXPECT_EQ(pages->FormInfoTextBenefit(), "");
}

// An operator matches when its name contains one of the comma-separated entries, whatever the
// case: "Viettel Mobile" matches viettel. An empty name matches none.
TEST_F(PanelStoreTest, OperatorNamesComeFromTheTextsAndTheLevelGatesPurchases) {
    const std::pair<const char*, bool> cases[] = {
        {"Viettel Mobile", true}, {"MOBIFONE", true}, {"Other Net", false}, {"", false}};
    for (const auto& [sim, expected] : cases) EXPECT_EQ(PanelStore::isVnOperator(sim), expected) << sim;
    // With this flag up, a name refused just above is accepted.
    Constants::TAI_TRUC_TIEP = true;
    EXPECT_TRUE(PanelStore::isVnOperator("Other Net"));
    Constants::TAI_TRUC_TIEP = false;
    // The limit is inclusive: 1000 may still purchase, 1001 may not.
    Constants::level = 1000;
    EXPECT_TRUE(PanelStore::checkConditionPurchase());
    Constants::level = 1001;
    EXPECT_FALSE(PanelStore::checkConditionPurchase());
}

// The four entries are title and link pairs covering the link forms: "0" and "" both count as no
// link, one is https and one plain http.
class PopupNapTest : public storetest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        GameContext::GetIntance().listShowBuyIAP = {
            {"Card", "0"}, {"Web", "https://pay.test/top"}, {"Plain", "http://pay.test/top"}, {"Store", ""}};
    }
    // The first callback counts clicks that go to in-app purchase, the second copies the link it
    // is given and relies on the pointer being set. Both capture the fixture, so counts and links
    // add up over several popups in one test.
    PopupNap* Open() {
        return PopupNap::ShowYoursefl([this](const std::string*) { ++iap; },
                                      [this](const std::string* link) { links.push_back(*link); });
    }
    // Reads titles from the laid-out children and not from the source list, so the check covers
    // order as well as filtering.
    std::vector<std::string> Titles(PopupNap* nap) {
        std::vector<std::string> titles;
        for (int i = 0; i < nap->parent->childCount(); ++i)
            titles.push_back(nap->parent->GetChild(i)->Get<ItemNap>()->title->text());
        return titles;
    }
    ItemNap* Row(PopupNap* nap, int i) { return nap->parent->GetChild(i)->Get<ItemNap>(); }

    int iap = 0;
    std::vector<std::string> links;
};

TEST_F(PopupNapTest, RowsKeepTheLoginOrderAndADirectDownloadBuildDropsThoseWithoutALink) {
    PopupNap* nap = Open();
    EXPECT_EQ(Titles(nap), (std::vector<std::string>{"Card", "Web", "Plain", "Store"}));
    Row(nap, 0)->BuyClick();
    EXPECT_EQ(iap, 1);
    RunFor(1);
    // Raised before the popup opens, because the rows are chosen while it is built.
    Constants::TAI_TRUC_TIEP = true;
    nap = Open();
    EXPECT_EQ(Titles(nap), (std::vector<std::string>{"Web", "Plain"}));
    Constants::TAI_TRUC_TIEP = false;
}

TEST_F(PopupNapTest, OnlyAnHttpsLinkIsHandedOn) {
    PopupNap* nap = Open();
    Row(nap, 1)->BuyClick();
    EXPECT_EQ(links, (std::vector<std::string>{"https://pay.test/top"}));
    RunFor(1);
    nap = Open();
    Row(nap, 2)->BuyClick();
    // The list still holds the link from the first popup, so a size of 1 means the http row added
    // nothing.
    EXPECT_EQ(links.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "---- Top-up link refused: only https links open"));
    // Without a link callback the link opens through the device, https only.
    RunFor(1);
    nap = PopupNap::ShowYoursefl({}, {});
    // Called directly because no row carries such a scheme. It must leave no trace in OpenedUrls,
    // which ends up with the https link alone.
    nap->NapUrlClick("javascript:alert(1)");
    nap->NapUrlClick("https://pay.test/ok");
    EXPECT_EQ(engine::Application::OpenedUrls(), (std::vector<std::string>{"https://pay.test/ok"}));
}

class PopupFirstPurchaseTest : public storetest::StoreFixture {};

TEST_F(PopupFirstPurchaseTest, ThreeTiersShowTheirRewardsAndThePurchaseButtonOpensTheStore) {
    UseWords({{"MISC_2_LBL_DAY_2", "Day"}, {"LBL_ACTION_STORE", "Store"}});
    GameFirstPurchaseEvent event;
    // Rewards are flat lists of pairs: [2, 100] makes one cell, [1, 500, 2, 50] makes two. The
    // unreadable third text must give an empty list instead of failing, and a fourth tier goes
    // beyond the three that are shown.
    for (const char* reward : {"[2, 100]", "[1, 500, 2, 50]", "not json", "[2, 1]"}) {
        accumulatedRewardList tier;
        tier.m_Reward = reward;
        event.lstAcc.push_back(tier);
    }
    PopupFirstPurchase* popup = PopupFirstPurchase::ShowUp(event);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textDay1->text(), "Day 1");
    EXPECT_EQ(popup->textDay3->text(), "Day 3");
    EXPECT_EQ(popup->m_ListReward1.size(), 1u);
    EXPECT_EQ(popup->m_ListReward2.size(), 2u);
    EXPECT_TRUE(popup->m_ListReward3.empty());
    RunFrames(2);
    popup->ButtonPurchaseClick();
    // The wait lets the offer finish closing, so that the last check finds the store alone.
    RunFor(1);
    auto* store = engine::SceneObject::FindFirst<PopupStoreAndBenefit>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->currAction, "Store");
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupFirstPurchase>(), nullptr);
}

// ShowUp returns nullptr while a tutorial is current, so its callers have to allow for no popup.
TEST_F(PopupFirstPurchaseTest, NothingOpensWhileATutorialRuns) {
    TutorialManager& tutorials = TutorialManager::GetInstance();
    tutorials.m_DicTutData[70] = {std::make_shared<TutorialAction>(6)};
    tutorials.SetCurrentTutorial(70);
    EXPECT_EQ(PopupFirstPurchase::ShowUp(GameFirstPurchaseEvent{}), nullptr);
}

}  // namespace
