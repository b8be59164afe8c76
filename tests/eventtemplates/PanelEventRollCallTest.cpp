// The roll-call panel of the special popup over its templates, tapped where a player taps: the days
// with their free and extra rewards, the locks and the purchase button by whether the pack is on sale,
// the payment (its extra information escaped) and the reload after a successful one, the scroll to the
// last checked-in day, and replies that are not the panel's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "eventtemplates/DailyPanelsTestSupport.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "eventtemplates/special/daily/CellRollCall.h"
#include "eventtemplates/special/daily/PanelEventRollCall.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/Toast.h"
#include "platform/PublisherPayment.h"
#include "shop/ItemIAPModel.h"
#include "state/cells/GameItem.h"

namespace {

using P = PanelEventRollCall;
// The event number is repeated inside kUrl and kRoot, so the three have to change together.
constexpr int kEvent = 5643;
constexpr int kDetailId = SpEventServiceDefine::SV_LOAD_EVENT_ROLL_CALL;
const std::string kUrl = "http://ev.test/events/kvdaily/rollcall/5643?userId=42";
const std::string kRoot = "Canvas/Event_5643/";

// A detail of `days` days whose first `received` days are checked in.
std::string Detail(bool onSale, int days, int received, const std::string& product = "kestrow.pack.15") {
    // The second reward counts as received only for a checked-in day of a bought pack.
    // Detail(true, 3, 2) marks received1 on days 1 and 2 and received2 on none; Detail(false, 3,
    // 2) marks both on those two days.
    std::string rows;
    for (int i = 0; i < days; ++i) {
        const bool got = i < received;
        rows += std::string(i ? "," : "") + R"({"thresholdDesc":"Day )" + std::to_string(i + 1) +
                R"(","reward1":")" + dailytest::kTwoOf10 + R"(","reward2":")" + dailytest::kFiveOf11 +
                R"(","received1":)" + (got ? "true" : "false") + R"(,"received2":)" +
                (got && !onSale ? "true" : "false") + "}";
    }
    // Whether the pack is on sale is carried by quUrlNext alone: filled means on sale, empty means
    // bought. The `data` value holds an equals sign, an ampersand and a space so that the payment
    // test can see them escaped.
    return R"({"title":"Roll call","desc":"Check in every day","image":"Images/Ev/rollcall",)"
           R"("quButtonLabel":"Bought","vipExp":300,"iapProductId":")" +
           product + R"(","data":"pack=7&user=a b","quUrlNext":")" + (onSale ? "rollcall/buy" : "") +
           R"(","list":[)" + rows + "]}";
}

// Builds the path from the object up to its root, putting each parent's name in front. List cells
// are created at run time, so a test cannot write their path down in advance the way it does with
// kRoot. A null object gives an empty path.
std::string PathOf(const engine::SceneObject* go) {
    std::string path;
    for (; go; go = go->parent()) path = go->name() + (path.empty() ? "" : "/" + path);
    return path;
}

class PanelEventRollCallTest : public dailytest::DailyPanelFixture {
protected:
    void SetUp() override {
        DailyPanelFixture::SetUp();
        // The panel's price label comes from this entry, found by the product id that Detail puts
        // into iapProductId. The ids here and the default in Detail have to agree.
        auto iap = std::make_shared<ItemIAPModel>();
        iap->productID = "kestrow.pack.15";
        iap->m_StrLocalizedPrice = "$14.99";
        DbManager::GetInstance().m_ListItemIAP.push_back(iap);
        DbManager::GetInstance().m_PrefixPackProductId = "kestrow.pack";
        DbManager::GetInstance().m_ListActiveIapProducts = {"kestrow.pack.15"};
        AddSprite(P::kButtonGrey);
        AddSprite("Images/Ev/rollcall");
        // The recorder keeps each order with its callback, so a test decides when a payment is
        // answered and how.
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
    }
    void TearDown() override {
        // The payment is set globally, so it is taken out again before the base fixture goes down,
        // and the next test does not inherit this recorder.
        platform::PublisherPayment::Set(nullptr);
        DailyPanelFixture::TearDown();
    }
    P* OpenWith(const std::string& detail) {
        P* panel = Open<P>(kEvent, kUrl);
        if (!panel) return nullptr;
        // Sent() hands over the requests made since it was last called and forgets them. After
        // this check, an empty Sent() in a test means that nothing new has gone out.
        EXPECT_EQ(Sent(), std::vector<std::string>{kUrl});
        Reply(kDetailId, detail, kUrl);
        RunFrames(2);
        return panel;
    }
    static std::vector<CellRollCall*> Cells(P* panel) {
        std::vector<CellRollCall*> out;
        for (CellRollCall* cell : panel->m_PoolItem->sceneObject()->FindAllInChildren<CellRollCall>(false))
            if (!cell->sceneObject()->IsDestroying()) out.push_back(cell);
        // Sorting by title puts the cells in day order whatever order the search finds them in. It
        // compares text, so it holds up to nine days: "Day 10" would come before "Day 2".
        std::sort(out.begin(), out.end(), [](CellRollCall* a, CellRollCall* b) {
            return a->m_TextTitle->text() < b->m_TextTitle->text();
        });
        return out;
    }
    static int ShownItems(const engine::SceneObject* row) {
        int n = 0;
        for (GameItem* item : row->FindAllInChildren<GameItem>(false)) n += !item->sceneObject()->IsDestroying();
        return n;
    }
    static float ContentY(P* panel) {
        return panel->m_PoolItem->m_ScrollRect->content->anchoredPosition().y;
    }

    std::shared_ptr<platform::RecordingPublisherPayment> payment;
};

TEST_F(PanelEventRollCallTest, NothingShowsBeforeTheDetailAndTheDetailIsAskedOnce) {
    P* panel = Open<P>(kEvent, kUrl);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Sent(), std::vector<std::string>{kUrl});
    EXPECT_FALSE(panel->m_GoBoxTop->activeSelf());
    EXPECT_FALSE(panel->m_GoScrollContainer->activeSelf());
    EXPECT_TRUE(log.Contains("------- Load event detail: " + kUrl));
    // Neither button does anything without data.
    EXPECT_FALSE(Click(kRoot + "BoxTop/ButtonPurchase"));
    panel->ButtonPurchaseClick();
    panel->ButtonHelpClick();
    RunFrames(1);
    EXPECT_TRUE(payment->calls.empty());
    EXPECT_EQ(HelpCount(), 0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PanelEventRollCallTest, TheButtonAndTheLocksFollowWhetherThePackIsOnSale) {
    const struct {
        const char* name;
        bool onSale;
        const char* button;
        const char* sprite;
        bool greyText;
        bool locks;
    } cases[] = {
        {"on sale", true, "$14.99", "", false, true},
        {"bought", false, "Bought", "button_gray", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        P* panel = OpenWith(Detail(c.onSale, 3, 2));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->m_GoBoxTop->activeSelf());
        EXPECT_TRUE(panel->m_GoScrollContainer->activeSelf());
        EXPECT_EQ(SpriteOf(panel->m_ImgTopBanner.get()), "rollcall");
        EXPECT_EQ(panel->m_TextVipExp->text(), "+300");
        EXPECT_EQ(panel->m_TextButtonAction->text(), c.button);
        EXPECT_EQ(SpriteOf(panel->m_ImageButtonPurchase.get()), c.sprite);
        // Compared exactly, so the components are written as the same 58 / 255 fractions and not
        // as rounded decimals.
        const engine::Color grey{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 1};
        EXPECT_EQ(panel->m_TextButtonAction->color() == grey, c.greyText);

        const auto cells = Cells(panel);
        ASSERT_EQ(cells.size(), 3u);
        for (size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            CellRollCall* cell = cells[i];
            EXPECT_EQ(cell->m_TextTitle->text(), "Day " + std::to_string(i + 1));
            EXPECT_EQ(ShownItems(cell->m_TfBonusContainer1.get()), 1);
            EXPECT_EQ(ShownItems(cell->m_TfBonusContainer2.get()), 1);
            // Two of the three days are checked in, so the third shows the uncovered state. The
            // second cover also needs the pack to be bought.
            EXPECT_EQ(cell->m_GoCoverReceived1->activeSelf(), i < 2);
            EXPECT_EQ(cell->m_GoCoverReceived2->activeSelf(), i < 2 && !c.onSale);
            EXPECT_EQ(cell->m_GoLockBonus2->activeSelf(), c.locks);
            EXPECT_EQ(cell->m_GoTagLockBonus2->activeSelf(), c.locks);
        }
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelEventRollCallTest, ALockedExtraRewardSaysHowToUnlockIt) {
    P* panel = OpenWith(Detail(true, 3, 1));
    ASSERT_NE(panel, nullptr);
    const auto cells = Cells(panel);
    ASSERT_FALSE(cells.empty());
    const int toasts = Toast::ShownCount();
    // Day 1 is already checked in, and its extra reward is still locked because that lock depends
    // on the pack and not on the day.
    EXPECT_TRUE(Click(PathOf(cells[0]->m_GoLockBonus2.get())));
    EXPECT_EQ(Toast::ShownCount() - toasts, 1);
    EXPECT_EQ(Toast::LastText(), "Buy the pack to unlock");
    EXPECT_TRUE(payment->calls.empty());
}

TEST_F(PanelEventRollCallTest, ABoughtPackOnlySaysSoAndStartsNoPayment) {
    OpenWith(Detail(false, 3, 3));
    const int toasts = Toast::ShownCount();
    // The button stays clickable after the purchase. The tap is answered with a toast and reaches
    // neither the payment nor the network.
    EXPECT_TRUE(Click(kRoot + "BoxTop/ButtonPurchase"));
    EXPECT_EQ(Toast::ShownCount() - toasts, 1);
    EXPECT_EQ(Toast::LastText(), P::kBoughtToast);
    EXPECT_TRUE(payment->calls.empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PanelEventRollCallTest, APaymentEscapesItsDataAndOnlyASuccessReloadsTheDetail) {
    const struct {
        const char* name;
        bool success;
        std::vector<std::string> reloads;
    } cases[] = {
        {"refused", false, {}},
        {"paid", true, {kUrl}},
    };
    P* panel = OpenWith(Detail(true, 3, 1));
    ASSERT_NE(panel, nullptr);
    // Both cases run on the same panel, so the second also proves that a refused payment leaves
    // the button working.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        payment->calls.clear();
        ASSERT_TRUE(Click(kRoot + "BoxTop/ButtonPurchase"));
        ASSERT_EQ(payment->calls.size(), 1u);
        EXPECT_EQ(payment->calls[0].order.productId, "kestrow.pack.15");
        // The equals signs become %3D, the ampersand %26 and the space %20, so the whole text
        // travels as a single value.
        EXPECT_EQ(payment->calls[0].order.extraInfo, "pack%3D7%26user%3Da%20b");
        EXPECT_TRUE(Sent().empty());
        // The answer is given by hand. Until this point no request may have gone out; afterwards a
        // refusal still sends nothing and a success asks for the detail once.
        payment->calls[0].callback(c.success, {});
        EXPECT_EQ(Sent(), c.reloads);
        // Either answer ends with a message box; the player closes it.
        for (auto* box : engine::SceneObject::FindAll<PopupMessage>()) engine::Destroy(box->sceneObject());
        RunFrames(2);
    }
    // The reloaded detail reports the pack bought: the locks go and the button turns grey.
    Reply(kDetailId, Detail(false, 3, 1), kUrl);
    RunFrames(1);
    EXPECT_EQ(panel->m_TextButtonAction->text(), "Bought");
    for (CellRollCall* cell : Cells(panel)) EXPECT_FALSE(cell->m_GoLockBonus2->activeSelf());
}

TEST_F(PanelEventRollCallTest, AnAnswerAfterThePanelIsGoneIsIgnored) {
    P* panel = OpenWith(Detail(true, 3, 1));
    ASSERT_TRUE(Click(kRoot + "BoxTop/ButtonPurchase"));
    ASSERT_EQ(payment->calls.size(), 1u);
    engine::Destroy(panel->sceneObject());
    RunFrames(1);
    // The recorder still holds the callback although its panel is destroyed. A late success must
    // neither reach into the dead panel nor send a reload.
    payment->calls[0].callback(true, {});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PanelEventRollCallTest, TheListScrollsToTheLastCheckedInDayPastTheFirst) {
    // With five days received the list moves to index 4. With one, the last received day is the
    // first row, which is at the top already, and with none there is nothing to scroll to, so both
    // stay at 0.
    const struct {
        int received;
        bool scrolls;
    } cases[] = {{5, true}, {1, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.received);
        P* panel = OpenWith(Detail(true, 7, c.received));
        ASSERT_NE(panel, nullptr);
        // Gives the scroll time to finish before the position is read.
        RunFor(1.0f);
        const float y = ContentY(panel);
        if (c.scrolls) {
            // Day 5 (index 4) starts four rows down.
            const float row = panel->m_PoolItem->m_CellSize.y + panel->m_PoolItem->m_Spacing.y;
            EXPECT_NEAR(y, 4 * row, 0.5f);
        } else {
            EXPECT_FLOAT_EQ(y, 0.0f);
        }
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelEventRollCallTest, OnlyTheAnswerToItsOwnLatestRequestIsTaken) {
    P* panel = Open<P>(kEvent, kUrl);
    ASSERT_NE(panel, nullptr);
    Sent();
    // These replies arrive while the panel's own request is still open, and each misses in one
    // respect: a spin's URL, another event's URL, or no URL at all. The panel must compare the URL
    // as well as the id, and leave m_EventData null.
    const struct {
        const char* name;
        int id;
        std::string url;
    } others[] = {
        {"a spin under the same id", SpEventServiceDefine::SV_MINIGAME_SPIN_START,
         "http://ev.test/events/spin/5622?userId=42"},
        {"another event's detail", kDetailId, "http://ev.test/events/kvdaily/rollcall/9999?userId=42"},
        {"a game action of that id", kDetailId, ""},
    };
    for (const auto& o : others) {
        SCOPED_TRACE(o.name);
        Reply(o.id, Detail(true, 3, 1), o.url);
        EXPECT_EQ(panel->m_EventData, nullptr);
        EXPECT_FALSE(panel->m_GoBoxTop->activeSelf());
    }
    // A network failure of its own request is taken: the late reply then no longer is.
    Fail(kDetailId, kUrl);
    Reply(kDetailId, Detail(true, 3, 1), kUrl);
    EXPECT_EQ(panel->m_EventData, nullptr);
    // Asked again, the answer is shown.
    panel->ReloadEventDetail();
    EXPECT_EQ(Sent(), std::vector<std::string>{kUrl});
    Reply(kDetailId, Detail(true, 3, 1), kUrl);
    ASSERT_NE(panel->m_EventData, nullptr);
    EXPECT_TRUE(panel->m_GoBoxTop->activeSelf());
}

TEST_F(PanelEventRollCallTest, ADetailIsReadLeniently) {
    // For the two unreadable bodies only `read` counts, since the loop moves on before the other
    // columns are compared. In the last case the bare 1 in the list is skipped, leaving one day,
    // and the text "12" is read as the number 12.
    const struct {
        const char* name;
        std::string body;
        bool read;
        size_t days;
        bool onSale;
        int vip;
    } cases[] = {
        {"not json", "{nope", false, 0, true, 10},
        {"an array", "[1,2]", false, 0, true, 10},
        {"empty object", "{}", true, 0, false, 0},
        {"days with odd rows", R"({"quUrlNext":"x","vipExp":"12","list":[1,{"thresholdDesc":"D","reward1":"junk"}]})",
         true, 1, true, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = P::ReadDetail(c.body);
        ASSERT_EQ(data.has_value(), c.read);
        if (!data) continue;
        EXPECT_EQ(data->m_ListRollCallItem.size(), c.days);
        EXPECT_EQ(data->m_IapEnable, c.onSale);
        EXPECT_EQ(data->m_VipExpGet, c.vip);
        for (const auto& day : data->m_ListRollCallItem) {
            // The row names no item, so its id stays at -1. Its junk reward yields an empty list
            // and does not make the whole detail unreadable.
            EXPECT_EQ(day->m_ItemId, -1);
            EXPECT_EQ(day->m_BonusExtraLocked, c.onSale);
            EXPECT_TRUE(day->m_Bonus1.ToListModelObject(false).empty());
        }
    }
}

}  // namespace
