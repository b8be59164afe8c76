/*
 * Exercises the event helpers: reward arrays turned into models, item rows, store prices, buy
 * replies, inventory changes and purchases. A base fixture registers the cell and popup templates
 * and loads the home scene; one derived fixture records payments instead of making them, and
 * another scripts the HTTP transport. Much of the state lives in singletons such as DbManager,
 * PlayerInventory and GameContext, so tests write the values they depend on before calling a
 * helper. Reward arrays are flat runs of numbers in which four, such as 3, 1, 10, 4, describe one
 * consumable with key 10 and amount 4.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "engine/Url.h"
#include "engine/testing/ScriptedHttp.h"
#include "events/EventUtils.h"
#include "events/GameItemWrapper.h"
#include "events/LibEvent.h"
#include "frame/FrameTestScene.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "lua/LuaLibrary.h"
#include "platform/PublisherPayment.h"
#include "shop/ItemIAPModel.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using engine::LogType;

class LibEventTest : public frametest::FrameFixture {
protected:
    // The base SetUp comes first, and the templates are in place before the scene loads. The
    // consumable keys 10, 11, 12 and 50 are the ones the tests below use in rewards, prices and
    // inventory counts.
    void SetUp() override {
        FrameFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        PopupBuyItem::RegisterTemplate();
        Toast::RegisterTemplate();
        eventtest::AddConsumables({10, 11, 12, 50});
        Load("Home2Scene");
    }
    // The hero is free-standing; it is in the inventory only if a test adds it there.
    static std::shared_ptr<HeroModel> Hero(int64_t id, int star) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_Star = star;
        return hero;
    }
    static std::shared_ptr<ItemIAPModel> Product(const char* id, const char* price = "", int type = 0) {
        auto p = std::make_shared<ItemIAPModel>();
        p->productID = id;
        p->m_StrLocalizedPrice = price;
        p->typeItem = type;
        return p;
    }
};

// Blocks start at 10100 and move on by 100 per call. The exact numbers mean that nothing in the
// fixture's setup may take a block first.
TEST_F(LibEventTest, ServiceBlocksFollowTheCallOrder) {
    EXPECT_EQ(EventUtils::GenServiceEventStarter(), 10100);
    EXPECT_EQ(EventUtils::GenServiceEventStarter(), 10200);
    EXPECT_EQ(EventUtils::GenServiceEventStarter(), 10300);
}

TEST_F(LibEventTest, StorePricesByIdThenBySuffix) {
    DbManager::GetInstance().m_ListItemIAP = {Product("com.kestrow.pack.gems100", "$1.99"),
                                              Product("com.kestrow.mc.30", "$4.99")};
    // A full id match wins; otherwise the part after the last dot is compared. So
    // store.old.gems100 finds the first product through gems100, and an id without a dot serves as
    // its own suffix. An id ending in a dot has an empty suffix and gets no price.
    const struct {
        const char* productId;
        const char* price;
    } cases[] = {
        {"com.kestrow.mc.30", "$4.99"},
        {"store.old.gems100", "$1.99"},
        {"gems100", "$1.99"},
        {"com.other.none", ""},
        {"trailing.", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventUtils::GetIapPriceLocalized(c.productId), c.price) << c.productId;
}

TEST_F(LibEventTest, OneConsumableOrABlankOne) {
    // The list {5, 77} below resolves to this hero, which gives the case of exactly one item that
    // is not a consumable.
    PlayerInventory::GetInstance().AddHeroModel(Hero(77, 3));
    const struct {
        std::vector<int64_t> list;
        int key;
        const char* logged;
    } cases[] = {
        {{3, 1, 10, 4}, 10, nullptr},
        {{}, -1, "------- There is more than one item in list bonus: 0"},
        {{3, 1, 10, 4, 3, 1, 11, 2}, -1, "------- There is more than one item in list bonus: 2"},
        {{5, 77}, -1, "------- Item return is not ItemConsumable"},
    };
    // The helper does not return null: on failure it gives a blank item with key and number -1 and
    // logs an error. Zero items and two items share one message, told apart by the count at its
    // end. Callers have to test the key, while callers of the script form have to test for null.
    for (const auto& c : cases) {
        log.Clear();
        auto item = LibEvent::ConvertListLongDataToOneItemConsumable(c.list);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_ItemKey, c.key);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(LogType::Error, c.logged)) << c.logged;
            EXPECT_EQ(item->m_Number, -1);
            // The script form gives none instead.
            EXPECT_EQ(LuaLibrary::ConvertListLongDataToOneItemConsumable(c.list), nullptr);
        }
    }
}

TEST_F(LibEventTest, RewardArraysBecomeModelsOrAnEmptyOne) {
    // An empty array is a valid reward with no models and stays silent. Empty text and a JSON
    // object are not arrays, so they log, yet the caller still gets a usable empty model.
    const struct {
        const char* json;
        size_t models;
        bool logsNull;
    } cases[] = {
        {"[]", 0, false},
        {"", 0, true},
        {"{\"a\": 1}", 0, true},
        {"[3, 1, 10, 4]", 1, false},
    };
    for (const auto& c : cases) {
        log.Clear();
        auto bm = LibEvent::ConverJsonArrayToBonusModel(c.json);
        ASSERT_NE(bm, nullptr) << c.json;
        EXPECT_EQ(bm->ToListModelObject(false).size(), c.models) << c.json;
        EXPECT_EQ(log.Contains("---- Null list json array input"), c.logsNull) << c.json;
    }
    // The unreadable third entry adds nothing and does not spoil the two before it.
    auto joined = LibEvent::ConverListJsonArrayToBonusModel({"[3, 1, 10, 4]", "[3, 1, 11, 2]", "bad"});
    EXPECT_EQ(joined->ToListModelObject(false).size(), 2u);
    // Items are summed over the models and the null entry is skipped: 2 + 0 + 1 = 3.
    EXPECT_EQ(LibEvent::GetNumberItemFromJsonArray(
                  {joined, nullptr, LibEvent::ConverJsonArrayToBonusModel("[3,1,12,1]")}),
              3);
    // The price is the amount, the last of the four numbers.
    EXPECT_EQ(LibEvent::GetPriceFromStringJson("[3, 1, 12, 9]"), 9);
}

TEST_F(LibEventTest, RowsReuseTheirCellsAndOnlyGrow) {
    engine::SceneObject* container = engine::SceneObject::CreateUi("Row");
    // Builds n consumables of one key with amounts 1 to n.
    auto models = [](int n) {
        std::vector<ModelObject> out;
        for (int i = 0; i < n; ++i) {
            auto item = std::make_shared<ItemConsumable>();
            item->m_ItemKey = 10;
            item->m_Number = i + 1;
            out.push_back(item);
        }
        return out;
    };
    std::vector<engine::Ref<GameItem>> cells;
    std::vector<engine::Ref<GameItemWrapper>> wrappers;
    EventUtils::FillListItemModelToListGameItem(models(5), cells, container, 0.5f);
    EventUtils::FillListItemModelToListGameItem2(models(5), wrappers, container, 0.5f);
    ASSERT_EQ(cells.size(), 5u);
    ASSERT_EQ(wrappers.size(), 5u);
    const GameItem* firstCell = cells[0].get();
    // Each step is models given, cells kept, cells active. Going from 5 to 3 hides two cells
    // instead of removing them, 7 adds two more, and 0 hides all seven. The vectors carry over
    // from step to step, so the order of the steps matters.
    const struct {
        int models;
        size_t cells;
        int shown;
    } steps[] = {{3, 5, 3}, {7, 7, 7}, {0, 7, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.models);
        EventUtils::FillListItemModelToListGameItem(models(step.models), cells, container, 0.5f);
        EventUtils::FillListItemModelToListGameItem2(models(step.models), wrappers, container, 0.5f);
        ASSERT_EQ(cells.size(), step.cells);
        ASSERT_EQ(wrappers.size(), step.cells);
        int shownCells = 0, shownWrappers = 0;
        for (auto& c : cells) shownCells += c->sceneObject()->activeSelf();
        for (auto& w : wrappers) shownWrappers += w->sceneObject()->activeSelf();
        EXPECT_EQ(shownCells, step.shown);
        EXPECT_EQ(shownWrappers, step.shown);
    }
    // The same pointer after three refills shows that cells are reused, not rebuilt.
    EXPECT_EQ(cells[0].get(), firstCell);
    // The seventh entry was created by growth, so it shows that late cells get the scale too. The
    // plain cell takes it as local scale, while the wrapper is measured by its own size.
    EXPECT_FLOAT_EQ(cells[6]->sceneObject()->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(wrappers[6]->sceneObject()->transform()->sizeDelta().x, 46.f);
    // Both rows share one container: 7 cells and 7 wrappers, hidden ones included.
    EXPECT_EQ(container->childCount(), 14);
}

TEST_F(LibEventTest, NarrowContentIsCentredAndCannotScroll) {
    engine::SceneObject* root = engine::SceneObject::CreateUi("Scroll");
    root->transform()->SetSizeDelta({500, 100});
    auto* scroll = root->Add<engine::ScrollView>();
    engine::SceneObject* content = engine::SceneObject::CreateUi("Content", root);
    content->transform()->SetSizeDelta({300, 100});
    scroll->content = content->transform();
    // Content of 300 in a view of 500 leaves 200 free, half of it on the left, hence x = 100. At
    // 800 the content overflows and scrolling comes back on.
    EventUtils::CenterContentToScrollView(scroll);
    EXPECT_FALSE(scroll->enabled());
    EXPECT_EQ(content->transform()->anchoredPosition(), (engine::Vec2{100, 0}));
    content->transform()->SetSizeDelta({800, 100});
    EventUtils::DisableScrollViewIfContentNotFull(scroll);
    EXPECT_TRUE(scroll->enabled());
    EventUtils::CenterContentToScrollView(nullptr);
}

TEST_F(LibEventTest, BuyRepliesShowOnlyWhatWasReceived) {
    // ShownCount is a running total, so toasts are compared with a baseline taken here.
    const int toasts = Toast::ShownCount();
    // Success with an empty detail, or with an empty reward array, must open no bonus popup and
    // show no toast. A frame runs before the search so that a popup opened late would still be
    // found.
    LibEvent::ParseDataBuyItem(R"({"status": 0, "desc": "", "detail": ""})", nullptr, 0);
    LibEvent::ParseDataBuyItem(R"({"status": 0, "detail": "[]"})", nullptr, 0);
    RunFrames(1);
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupShowBonusEffect>(), nullptr);
    EXPECT_EQ(Toast::ShownCount(), toasts);
    LibEvent::ParseDataBuyItem(R"({"status": 3, "desc": "<b>Sold out</b>"})", nullptr, 0);
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
}

TEST_F(LibEventTest, InventoryChangesAddOrRemoveByKind) {
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    inventory.SetNumberItemConsumable(50, 10);
    auto item = std::make_shared<ItemConsumable>();
    item->m_ItemKey = 50;
    item->m_Number = 7;
    // The count is reset to 10 in each pass: adding 7 gives 17, removing 7 gives 3. The empty
    // object next to the item is only logged and does not stop the item from being applied.
    for (bool add : {true, false}) {
        inventory.SetNumberItemConsumable(50, 10);
        LibEvent::SetItemAfterRequest({item, ModelObject()}, add);
        EXPECT_EQ(inventory.GetNumberItemConsumable(50), add ? 17 : 3);
    }
    EXPECT_TRUE(log.Contains("---- Invalid object set to GameItem"));
    LibEvent::SetItemAfterRequest({Hero(901, 4)}, true);
    EXPECT_NE(inventory.GetHeroModelById(901), nullptr);
    // This is a new object with the same id, so the removal matches by id and not by pointer.
    LibEvent::SetItemAfterRequest({Hero(901, 4)}, false);
    EXPECT_EQ(inventory.GetHeroModelById(901), nullptr);
}

TEST_F(LibEventTest, StarPreviewsScaleTheLastNumberByTheHeroCount) {
    // Two heroes with 3 stars, one with 5 and a null, which is skipped. The three reward arrays
    // belong to 3, 4 and 5 stars: 2 x 2 = 4 of key 10, nothing for 4 stars because no hero has
    // them, and 1 x 5 = 5 of key 12.
    const std::vector<std::shared_ptr<HeroModel>> heroes = {Hero(1, 3), Hero(2, 3), Hero(3, 5), nullptr};
    EXPECT_EQ(LibEvent::PreviewNumbersSnowFlake(heroes, "[3, 1, 10, 2]", "[3, 1, 11, 2]", "[3, 1, 12, 5]"),
              (std::vector<int64_t>{3, 1, 10, 4, 3, 1, 12, 5}));
    EXPECT_EQ(
        LibEvent::CaculaterPreviewBonusSnowFlake(heroes, "[3, 1, 10, 2]", "[3, 1, 11, 2]", "[3, 1, 12, 5]")
            .size(),
        2u);
    // An empty array or empty text adds nothing, even with two matching heroes.
    EXPECT_EQ(LibEvent::PreviewNumbersSnowFlake(heroes, "[]", "", "[3, 1, 12, 5]"),
              (std::vector<int64_t>{3, 1, 12, 5}));
    auto three = LibEvent::GetItemConsumableBonusSnowFlake(heroes, "[3, 1, 10, 2]");
    EXPECT_EQ(three->m_ItemKey, 10);
    EXPECT_EQ(three->m_Number, 4);
    // This form counts 3-star heroes, so a lone 4-star hero yields the blank item.
    EXPECT_EQ(LibEvent::GetItemConsumableBonusSnowFlake({Hero(1, 4)}, "[3, 1, 10, 2]")->m_ItemKey, -1);
}

TEST_F(LibEventTest, SmallHelpersKeepTheirContracts) {
    // The prefix is optional and spaces around the number are dropped, but the whole remainder has
    // to be a number that fits an int. So 12x gives nothing, and 99999999999 is too large.
    const struct {
        const char* input;
        std::vector<int> expected;
    } gotos[] = {
        {"goto:event: 12 ", {12}}, {"goto:event:-3", {-3}}, {"7", {7}},
        {"goto:event:abc", {}},    {"goto:event:", {}},     {"12x", {}},
        {"99999999999", {}},
    };
    for (const auto& c : gotos)
        EXPECT_EQ(LibEvent::ConvertStringToArrayObject(c.input), c.expected) << c.input;
    EXPECT_EQ(LibEvent::SplitStringByKey("a;b,c", ','), (std::vector<std::string>{"a", "b,c"}));
    // Empty input gives one empty piece, not an empty list.
    EXPECT_EQ(LibEvent::SplitStringByKey("", ','), (std::vector<std::string>{""}));
    const engine::Color colour = LibEvent::CreateNewColor(255, 128, 0, 255);
    EXPECT_FLOAT_EQ(colour.r, 1.f);
    EXPECT_NEAR(colour.g, 0.50196f, 1e-5);
    EXPECT_FLOAT_EQ(colour.b, 0.f);
    EXPECT_FLOAT_EQ(colour.a, 1.f);
    const std::string empty;
    EXPECT_TRUE(LibEvent::CheckNullString(nullptr));
    EXPECT_TRUE(LibEvent::CheckNullString(&empty));
    engine::SceneObject* parent = engine::SceneObject::CreateUi("P");
    engine::SceneObject* child = engine::SceneObject::CreateUi("C", parent);
    EXPECT_EQ(LibEvent::LoadGameObjectChild(parent, 0), child);
    // An index past the end or below zero gives null, so callers can probe for children.
    EXPECT_EQ(LibEvent::LoadGameObjectChild(parent, 1), nullptr);
    EXPECT_EQ(LibEvent::LoadGameObjectChild(parent, -1), nullptr);
    std::vector<std::shared_ptr<BonusModel>> list;
    LibEvent::AddItemToListBM(list, nullptr);
    LibEvent::AddItemToListBM(list, std::make_shared<BonusModel>());
    EXPECT_EQ(list.size(), 1u);
}

class EventPurchaseTest : public LibEventTest {
protected:
    // The recorder is installed after the base SetUp and kept as a member so that tests can read
    // its calls. The product lists hold an entry ending in 5, the pack that the tests buy.
    void SetUp() override {
        LibEventTest::SetUp();
        payment = std::make_shared<platform::RecordingPublisherPayment>();
        platform::PublisherPayment::Set(payment);
        DbManager& products = DbManager::GetInstance();
        products.m_PrefixPackProductId = "zentu.pack";
        products.m_ListActiveIapProducts = {"zentu.pack.5"};
        products.m_ListItemIAP = {Product("store.pack.5")};
        Constants::level = 5;
    }
    std::shared_ptr<platform::RecordingPublisherPayment> payment;
};

// The data holds an ampersand, a space and a hash, which change when escaped. A second pass would
// escape the percent signs again and no longer match EscapeURL, so equality proves exactly one
// pass on both the native and the script path.
TEST_F(EventPurchaseTest, EveryPurchasePathEscapesThePackDataOnce) {
    const std::string data = "pack=5&user=kit #1";
    int paid = 0;
    LibEvent::BuyPack(1, data, 5, [&paid] { ++paid; });
    LuaLibrary::BuyPack(1, data, 5, std::function<void()>([&paid] { ++paid; }));
    ASSERT_EQ(payment->calls.size(), 2u);
    for (const auto& call : payment->calls) {
        EXPECT_EQ(call.order.extraInfo, engine::EscapeURL(data));
        EXPECT_EQ(call.order.extraInfo, LibEvent::PaymentExtraInfo(data));
        // The test plays the payment platform by reporting success itself; only then may the
        // buyer's callback run, once per purchase.
        call.callback(true, {});
    }
    EXPECT_EQ(paid, 2);
}

TEST_F(EventPurchaseTest, NothingLeftOnlyToasts) {
    const int toasts = Toast::ShownCount();
    // The first argument is what is left to buy. At 0 no order reaches the recorder, and the
    // callback fails the test if it runs.
    LibEvent::BuyPack(0, "x", 5, [] { FAIL() << "no purchase"; });
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_TRUE(payment->calls.empty());
}

class BuyTurnTest : public LibEventTest {
protected:
    void SetUp() override {
        LibEventTest::SetUp();
        http = std::make_unique<engine::testing::ScriptedHttp>();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = "se ss";
        context.m_UrlBase = "https://ev.test";
    }
    // The scene goes down first, while the scripted transport still exists for anything in it that
    // holds a request.
    void TearDown() override {
        FrameFixture::TearDown();
        http.reset();
    }
    std::unique_ptr<engine::testing::ScriptedHttp> http;
};

TEST_F(BuyTurnTest, TheChosenTurnsAreCappedByWhatMayBeBought) {
    // 1000 units at 20 a turn pay for 50 turns, so money is not what limits the purchase. Five
    // turns are chosen but the limit passed to AddTurn is 3, and 3 is what the URL carries.
    PlayerInventory::GetInstance().SetNumberItemConsumable(12, 1000);
    auto* lib = engine::SceneObject::Create("Lib")->Add<LibEvent>();
    lib->AddTurn("/turn/{userId}/{eventId}/{times}/{sessionId}", "[3, 1, 12, 20]", 10, "max 10", 3, 88);
    RunFrames(1);
    auto* popup = engine::SceneObject::FindFirst<PopupBuyItem>();
    ASSERT_NE(popup, nullptr);
    popup->SetNumberPurchase(5);
    popup->ButtonBuyClick();
    RunFrames(1);
    ASSERT_EQ(http->Count(), 1u);
    // The space in the session arrives as %20, so placeholder values are escaped on their way into
    // the URL.
    EXPECT_EQ(http->At(0).url, "https://ev.test/turn/42/88/3/se%20ss");

    const int toasts = Toast::ShownCount();
    // With no URL to send to, the call ends in a toast.
    lib->AddTurn("", "[3, 1, 12, 20]", 10, "", 3, 88);
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
}

}  // namespace
