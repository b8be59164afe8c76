#include <gtest/gtest.h>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "frame/FrameTestScene.h"
#include "frame/popups/PanelLoadingInstant.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "platform/PublisherPayment.h"
#include "platform/PublisherTracking.h"
#include "shop/ItemIAPModel.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"

namespace {

using engine::LogType;
using engine::SceneObject;
using platform::RecordingPublisherPayment;
using platform::RecordingPublisherTracking;

class PaymentTest : public frametest::FrameFixture {
protected:
    // The recorders are installed as the active services before any purchase. The fixture keeps
    // its own pointers to them so that tests can read the recorded calls and answer them.
    void SetUp() override {
        FrameFixture::SetUp();
        PopupMessage::RegisterTemplate();
        Toast::RegisterTemplate();
        payment = std::make_shared<RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
        tracking = std::make_shared<RecordingPublisherTracking>();
        platform::PublisherTracking::Set(tracking);

        DbManager& products = DbManager::GetInstance();
        products.m_PrefixMonthProductId = "zentu.mc";
        products.m_PrefixPackProductId = "zentu.pack";
        // Active products are matched by the mapped id, but the price records below by the id the
        // caller passed. So store.gems100 is on sale as zentu.pack.gems100 while its cost comes
        // from the record named store.gems100.
        products.m_ListActiveIapProducts = {"zentu.mc.5", "zentu.pack.gems100"};
        products.m_ListItemIAP = {Product("zentu.mc.5", "129000"), Product("store.gems100", "")};

        GameContext& context = GameContext::GetIntance();
        context.m_WimoUsername = "pub_user";
        context.m_IdServer = "3";
        // The quotes in the name show whether the tracking text escapes it into valid JSON.
        context.m_Username = "Kitty \"K\"";
        context.m_UserId = 42;
        // Two levels with separate uses: this one is reported to tracking as 17, while
        // Constants::level is the one held against the purchase cap.
        context.m_PlayerLevel = 17;
        Constants::level = 5;

        Load("Home2Scene");
        // A clickable target under the canvas, used to show that the open panel stops clicks from
        // reaching it.
        SceneObject* button = SceneObject::CreateUi("Button", SceneObject::Find("Canvas"));
        button->Add<engine::Image>();
        button->Add<engine::Button>();
    }
    static std::shared_ptr<ItemIAPModel> Product(std::string id, std::string cost) {
        auto p = std::make_shared<ItemIAPModel>();
        p->productID = std::move(id);
        p->cost = std::move(cost);
        return p;
    }
    // Returns null until a purchase has created the panel. A hidden panel is still found, so tests
    // read m_OnShowing to tell the two states apart.
    PanelLoadingInstant* Panel() const {
        SceneObject* go = SceneObject::Find("PanelLoadingInstant");
        return go ? go->Get<PanelLoadingInstant>() : nullptr;
    }
    std::string MessageShown() const {
        auto* box = SceneObject::FindFirst<PopupMessage>();
        // The marker text keeps a missing box distinct from a box with an empty message.
        return box ? TextOf(box->sceneObject()->path() + "/Content/TextMessage") : "<none>";
    }
    // Plays the publisher's reply to the order with that index, counted from 0 in the order of the
    // calls. An index without an order throws instead of reading past the end.
    void Answer(size_t call, bool success, platform::PaymentData data) {
        payment->calls.at(call).callback(success, data);
    }

    std::shared_ptr<RecordingPublisherPayment> payment;
    std::shared_ptr<RecordingPublisherTracking> tracking;
};

TEST_F(PaymentTest, ProductIdsMapToThePurchasePrefixes) {
    // The part after the last dot is kept, or the whole id if it has no dot. Ids with thethang, mc
    // or month in them get the month prefix and the rest the pack prefix, while an empty id stays
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"store.thethang.30", "zentu.mc.30"},
        {"a.mc.5", "zentu.mc.5"},
        {"card.month.1", "zentu.mc.1"},
        {"store.gems100", "zentu.pack.gems100"},
        {"plain", "zentu.pack.plain"},
    };
    for (auto [input, mapped] : cases)
        EXPECT_EQ(DbManager::GetInstance().MapProductIdToPurchase(input), mapped) << input;
}

TEST_F(PaymentTest, AnEmptyProductOnlyLogs) {
    Utils::callWimoPaymentIAP("", "x");
    // The purchase stops at the log line, before the order and the panel, so an empty id leaves
    // nothing to close.
    EXPECT_TRUE(log.Contains(LogType::Error, "-------- Purchase product: "));
    EXPECT_TRUE(payment->calls.empty());
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(PaymentTest, AnInactiveProductShowsTheInvalidMessageAndNoPanel) {
    MiscData::m_MsgInvalidIap = "Not on sale";
    // The id maps to zentu.pack.other, which is not among the active products, so the text set
    // above is shown in place of an order.
    Utils::callWimoPaymentIAP("store.other", "x");
    EXPECT_TRUE(log.Contains(LogType::Info, "-------- Map to new product: zentu.pack.other"));
    EXPECT_EQ(MessageShown(), "Not on sale");
    EXPECT_TRUE(payment->calls.empty());
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(PaymentTest, AnAccountAboveTheLevelCapIsRefusedWithAToast) {
    // Just the account level changes; a.mc.5 maps to an active product, so the refusal can come
    // from the level alone.
    Constants::level = 1001;
    int toasts = Toast::ShownCount();
    Utils::callWimoPaymentIAP("a.mc.5", "x");
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_TRUE(payment->calls.empty());
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(PaymentTest, TheOrderGoesToThePublisherWhileThePanelBlocksTouches) {
    // Fixes the random draw that becomes the order's fourth field, so the whole order can be
    // compared at once.
    engine::Random::Script({123456});
    Utils::callWimoPaymentIAP("a.mc.5", "extra-1");
    ASSERT_EQ(payment->calls.size(), 1u);
    platform::PaymentOrder expected{"pub_user",   "zentu.mc.5", "3",           "123456",
                                    "zentu.mc.5", "0",          "Kitty \"K\"", "extra-1"};
    EXPECT_EQ(payment->calls[0].order, expected) << "no record for the unmapped id: amount 0";
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->m_OnShowing);
    EXPECT_FLOAT_EQ(Panel()->LOADING_TIME_OUT, 20);
    EXPECT_FALSE(Click("Canvas/Button"));

    // The record's cost, and an empty one, for the unmapped id.
    Utils::callWimoPaymentIAP("zentu.mc.5", "");
    EXPECT_EQ(payment->calls[1].order.amount, "129000");
    Utils::callWimoPaymentIAP("store.gems100", "");
    // A record with an empty cost passes it on unchanged; the 0 above appears just when no record
    // matches.
    EXPECT_EQ(payment->calls[2].order.amount, "");
    EXPECT_EQ(CountOf<PanelLoadingInstant>(), 1) << "the panel in the scene is reused";
}

TEST_F(PaymentTest, SuccessHidesThePanelShowsTheMessageRunsTheCallbackAndTracks) {
    int done = 0;
    Utils::callWimoPaymentIAP("zentu.mc.5", "", [&] { ++done; });
    Answer(0, true, {{"order", "A-1"}, {"message", "Thanks"}});
    EXPECT_TRUE(log.Contains(LogType::Info, "Mua goi thanh cong"));
    EXPECT_FALSE(Panel()->m_OnShowing);
    EXPECT_EQ(MessageShown(), "Thanks");
    EXPECT_EQ(done, 1);
    // Two events go out in this order: the product's custom event, then the first-purchase event
    // carrying the player level.
    ASSERT_EQ(tracking->calls.size(), 2u);
    EXPECT_EQ(tracking->calls[0].eventName, "goiqua_129k");
    EXPECT_EQ(tracking->calls[0].text,
              "{\"event\": \"goiqua_129k\", \"params\": {\"name\": \"Kitty \\\"K\\\"\",\"server\": \"3\"} }");
    EXPECT_EQ(tracking->calls[1].type, static_cast<int>(platform::PublisherEvent::ACHIEVEMENT_UNLOCKED));
    EXPECT_EQ(tracking->calls[1].text, "17");
    // The user id is saved on the device to mark that this user's first-purchase event was sent.
    EXPECT_EQ(SettingManager::LoadIntValue("DA_NAP_LAN_DAU", 0), 42);
}

TEST_F(PaymentTest, TheFirstPurchaseEventGoesOncePerUserOnThisDevice) {
    auto firstPurchaseEvents = [&] {
        int n = 0;
        for (const auto& c : tracking->calls)
            n += c.type == static_cast<int>(platform::PublisherEvent::ACHIEVEMENT_UNLOCKED);
        return n;
    };
    // One id is stored, that of the last user. User 42 sends once and not again, 43 sends and
    // replaces the id, and 42 then counts as new, which makes three.
    const std::pair<int, int> steps[] = {{42, 1}, {42, 1}, {43, 2}, {42, 3}};
    size_t call = 0;
    for (auto [user, expected] : steps) {
        GameContext::GetIntance().m_UserId = user;
        Utils::callWimoPaymentIAP("store.gems100", "");
        // Every purchase adds one recorded order, so the index moves on with each step.
        Answer(call++, true, {});
        EXPECT_EQ(firstPurchaseEvents(), expected) << user;
    }
    // Packs without a custom event: only the first-purchase events were sent.
    EXPECT_EQ(tracking->calls.size(), 3u);
}

TEST_F(PaymentTest, FailureLogsOnlyTheKeysAndShowsTheMessageOrTheErrorText) {
    int done = 0;
    Utils::callWimoPaymentIAP("zentu.mc.5", "", [&] { ++done; });
    // The reply's values may hold secrets such as this token, so the log may contain the key names
    // but not the values.
    Answer(0, false, {{"order_token", "SECRET-123"}, {"message", "Declined"}});
    EXPECT_TRUE(log.Contains(LogType::Info, "Mua goi that bai"));
    EXPECT_TRUE(log.Contains(LogType::Info, "Key = order_token"));
    EXPECT_FALSE(log.Contains("SECRET-123"));
    EXPECT_FALSE(Panel()->m_OnShowing);
    EXPECT_EQ(MessageShown(), "Declined");
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(tracking->calls.empty());

    // The old box has to be gone before the second failure, because MessageShown reads the first
    // box it finds and could return Declined again.
    engine::Destroy(SceneObject::FindFirst<PopupMessage>()->sceneObject());
    RunFrames(1);
    Utils::callWimoPaymentIAP("zentu.mc.5", "");
    // A reply without a message entry falls back to the translated payment error.
    Answer(1, false, {{"code", "7"}});
    EXPECT_EQ(MessageShown(), I2LanguagesHelper::GetTranslation("MISC_2_UTILS_MSG_ERROR_PAYMENT"));
}

TEST_F(PaymentTest, PurchasesInFlightKeepTheirOwnCallbacks) {
    std::vector<std::string> done;
    Utils::callWimoPaymentIAP("zentu.mc.5", "", [&] { done.push_back("first"); });
    Utils::callWimoPaymentIAP("store.gems100", "", [&] { done.push_back("second"); });
    // Answered in reverse to show that each order keeps its own callback; one shared slot would
    // run the wrong one.
    Answer(1, true, {});
    Answer(0, true, {});
    EXPECT_EQ(done, (std::vector<std::string>{"second", "first"}));
    ASSERT_FALSE(tracking->calls.empty());
    // The reply to order 1 has already used up the first-purchase event and its pack has no custom
    // event, so the custom event of order 0 comes last.
    EXPECT_EQ(tracking->calls.back().eventName, "goiqua_129k") << "the first purchase's product";
}

}  // namespace
