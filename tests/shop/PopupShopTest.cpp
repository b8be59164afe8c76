// The currency shop through its widgets and the real network controller: reading 128, the pages and
// arrows, the cache and its falling countdowns, the tabs of ShowUp, buying one or several pieces and
// refreshing.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/ScreenBoxes.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/TabManager.h"
#include "requests/DataSender.h"
#include "shop/PopupBuy.h"
#include "shop/PopupShop.h"
#include "shop/ShopItem.h"
#include "shop/ShopTestSupport.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

using shoptest::Vectors;

const std::string kShop = "Canvas/PopupShop(Clone)/Content/";
const std::string kCells = kShop + "Scroll/ContainShop/";

// A slot that sells goodsCount of the soul for price gems.
std::vector<int64_t> Slot(int64_t id, int64_t left, int64_t price, int64_t goodsKey = shoptest::kSoul) {
    // The -1 parts the price from the goods: 2 and price before it, then 3, 1, the key and a count
    // of 10. The first two numbers are the slot's id and the pieces left.
    return {id, left, 2, price, -1, 3, 1, goodsKey, 10};
}

Vectors List(int64_t shopId, int64_t countdown, size_t slots, bool refresh = true) {
    Vectors v{{shopId, countdown}};
    // A head with these two numbers offers a refresh for 20 gems; a head of two numbers offers
    // none.
    if (refresh) v[0].insert(v[0].end(), {2, 20});
    // Slot ids run from 1 across all pages, and each slot has one piece left at 50 gems.
    for (size_t i = 0; i < slots; ++i) v.push_back(Slot(static_cast<int64_t>(i + 1), 1, 50));
    return v;
}

class PopupShopTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        PopupShop::RegisterTemplate();
    }

    // Opens the shop and lets its first request go.
    PopupShop* Open(int shopId = PopupShop::SHOP_PELK) {
        PopupShop* shop = PopupShop::ShowUp(shopId);
        RunFor(0.3f);
        return shop;
    }
    void DeliverList(const Vectors& v) { Deliver(DataSender::SHOP_REQUEST_DATA_NEW, shoptest::ListBytes(v)); }
    bool CellShown(int i) { return Shows(kCells + "ShopItem" + std::to_string(i)); }
    // Counts the active cells of one page. Cells that exist but are hidden don't count, so the
    // result is the number of slots on the current page.
    int ShownCells() {
        int n = 0;
        for (int i = 0; i < PopupShop::ITEM_PER_PAGE; ++i) n += CellShown(i);
        return n;
    }
};

TEST_F(PopupShopTest, ReadsTheListReply) {
    struct Case {
        const char* what;
        Vectors vectors;
        int shopId;
        int countdown;
        int64_t refreshCost;  // -1: no refresh
        size_t slots;
        int skipped;
        int64_t firstPrice;  // -1: no price
        int64_t firstGoodsNumber;
    };
    // Without a -1, price and goods are both read from the same numbers, so {7, 2, 3, 1, 11, 100}
    // gives 100 for each. With two of them the first one splits, and the goods still count 4. When
    // the -1 follows the pieces left, the price is empty but the slot is kept. A slot with two
    // models, or with just an id, is skipped and counted. With no vectors at all the shop id is
    // -1.
    const Case cases[] = {
        {"free refresh", {{1, 0, 2, 20}, Slot(5, 1, 50)}, 1, 0, 20, 1, 0, 50, 10},
        {"no free refresh", {{1, -1, 2, 30}, Slot(5, 1, 50)}, 1, -1, 30, 1, 0, 50, 10},
        {"countdown", {{16, 120, 2, 20}}, 16, 120, 20, 0, 0, -1, 0},
        {"head of id and countdown only", {{10, 0}, Slot(5, 1, 50)}, 10, 0, -1, 1, 0, 50, 10},
        {"split at the first -1", {{1, 0}, {7, 1, 2, 50, -1, 3, 1, 11, 4, -1}}, 1, 0, -1, 1, 0, 50, 4},
        {"no -1: price and goods from the same numbers",
         {{1, 0}, {7, 2, 3, 1, 11, 100}},
         1,
         0,
         -1,
         1,
         0,
         100,
         100},
        {"a slot of two models is skipped",
         {{1, 0}, {7, 1, 2, 50, -1, 3, 1, 11, 1, 3, 1, 12, 1}, Slot(8, 1, 60)},
         1,
         0,
         -1,
         1,
         1,
         60,
         10},
        {"a slot without a price", {{1, 0}, {9, 1, -1, 3, 1, 11, 5}}, 1, 0, -1, 1, 0, -1, 5},
        {"a slot of one number", {{1, 0}, {9}}, 1, 0, -1, 0, 1, -1, 0},
        {"no vectors", {}, -1, 0, -1, 0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PopupShop::ShopList list = PopupShop::ReadShopList(c.vectors);
        EXPECT_EQ(list.shopId, c.shopId);
        EXPECT_EQ(list.countdown, c.countdown);
        // The refresh cost is optional, and -1 in the table means that it is absent. That differs
        // from a countdown of -1, which is a real value and comes with a cost of 30.
        EXPECT_EQ(list.refreshCost ? list.refreshCost->m_Number : -1, c.refreshCost);
        ASSERT_EQ(list.slots.size(), c.slots);
        EXPECT_EQ(list.skippedSlots, c.skipped);
        // With no slots there is no first one to look at.
        if (c.slots == 0) continue;
        // After a skipped slot this is the next good one: in the case of two models it is slot 8,
        // with its price of 60.
        const ShopItemInfo& first = list.slots[0];
        EXPECT_EQ(first.m_ShopId, c.shopId);
        EXPECT_EQ(first.m_ItemConsumeCost ? first.m_ItemConsumeCost->m_Number : -1, c.firstPrice);
        auto goods = first.m_ObjModel.As<ItemConsumable>();
        ASSERT_TRUE(goods);
        EXPECT_EQ(goods->m_Number, c.firstGoodsNumber);
    }
}

TEST_F(PopupShopTest, ShowUpBuildsTheStandardTabsAndLoadsTheWantedOne) {
    struct Case {
        int wanted;
        int activeTab;
        int64_t requested;
    };
    // Shop 3 has no tab, so the first tab opens and shop 1 is asked for. The other two show that a
    // tab's index differs from its shop id: 16 is tab 1 and 10 is tab 2.
    const Case cases[] = {{3, 0, 1}, {PopupShop::SHOP_VEXCOIN, 1, 16}, {PopupShop::SHOP_SEALEDLAND, 2, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        PopupShop* shop = Open(c.wanted);
        ASSERT_TRUE(shop);
        ASSERT_EQ(shop->m_LstTabShopInfo.size(), 3u);
        EXPECT_EQ(shop->m_LstTabShopInfo[0].m_ShopId, 1);
        EXPECT_EQ(shop->m_LstTabShopInfo[1].m_ShopId, 16);
        EXPECT_EQ(shop->m_LstTabShopInfo[2].m_ShopId, 10);
        EXPECT_EQ(shop->m_TabManager->m_CurrentTabIdActive, c.activeTab);
        EXPECT_EQ(shop->m_ShopId, c.requested);
        const auto sent = TakeSent();
        // Exactly one request: opening on a later tab must not also load the first one.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, DataSender::SHOP_REQUEST_DATA_NEW);
        EXPECT_EQ(sent[0].second, std::vector<int64_t>{c.requested});
        // Removed at once, since the next round's shop takes the same path on the canvas.
        engine::DestroyImmediate(shop->sceneObject());
    }
}

// The three tabs lie side by side on the screen, and a tap reaches each one whichever was chosen
// before it (stacked on one spot, the last built would take every tap).
TEST_F(PopupShopTest, TheTabsLieApartOnTheScreenAndEachTakesATapAfterAnother) {
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    RunFrames(2);
    const std::string bar = kShop + "TabBar/";
    const std::vector<std::pair<std::string, int>> tabs = {{"Tab1", 0}, {"Tab16", 1}, {"Tab10", 2}};
    for (size_t i = 0; i < tabs.size(); ++i) {
        engine::SceneObject* tab = Find(bar + tabs[i].first);
        ASSERT_NE(tab, nullptr) << tabs[i].first;
        const screenboxes::Box box = screenboxes::BoxOf(*tab);
        EXPECT_TRUE(screenboxes::OnScreen(box)) << tabs[i].first << " " << box;
        // Each tab is compared only with those before it, so each pair is checked once.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(screenboxes::Overlap(box, screenboxes::BoxOf(*Find(bar + tabs[j].first))))
                << tabs[i].first << " over " << tabs[j].first;
    }
    // Starting from tab 0, this order makes each of the six changes from one tab to another once:
    // 0 to 2, 2 to 0, 0 to 1, 1 to 2, 2 to 1 and 1 to 0.
    for (int t : {2, 0, 1, 2, 1, 0}) {
        SCOPED_TRACE(tabs[t].first);
        EXPECT_TRUE(Click(bar + tabs[t].first));
        EXPECT_EQ(shop->m_TabManager->m_CurrentTabIdActive, tabs[t].second);
    }
}

// Each tab names its shop in both of its looks, and the currency counter of the open shop lies clear
// of the tabs and of the goods.
TEST_F(PopupShopTest, TheTabsNameTheirShopsAndTheCounterLiesClearOfTabsAndGoods) {
    UseWords({{"LBL_POPUP_SHOP_TITLE_MARKET", "Market"},
              {"LBL_POPUP_SHOP_TITLE_VEXCOIN", "VexCoin"},
              {"LBL_POPUP_SHOP_TITLE_SEALEDLAND", "Sealed land"}});
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    // Eight slots fill the page, so the counter is measured against goods in all eight places.
    DeliverList(List(1, 0, 8));
    RunFrames(2);
    const std::string bar = kShop + "TabBar/";
    const std::vector<std::pair<std::string, std::string>> names = {
        {"Tab1", "Market"}, {"Tab16", "VexCoin"}, {"Tab10", "Sealed land"}};
    // Gives an empty string when the object or its text isn't there, so a wrong path fails the
    // comparison instead of crashing.
    auto textOf = [this](const std::string& path) {
        engine::SceneObject* o = Find(path);
        engine::Text* text = o ? o->Get<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    };
    for (const auto& [tab, name] : names) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(textOf(bar + tab + "/On/Text"), name);
        EXPECT_EQ(textOf(bar + tab + "/Off/Text"), name);
    }
    engine::SceneObject* counter = Find(kShop + "GroupAsset/FieldGem");
    ASSERT_NE(counter, nullptr);
    // The counter must really be shown, or its lying clear of the tabs would mean nothing.
    ASSERT_TRUE(counter->activeInHierarchy());
    const screenboxes::Box box = screenboxes::BoxOf(*counter);
    EXPECT_TRUE(screenboxes::OnScreen(box)) << box;
    for (const auto& [tab, name] : names)
        EXPECT_FALSE(screenboxes::Overlap(box, screenboxes::BoxOf(*Find(bar + tab)))) << "over " << tab;
    for (int i = 0; i < PopupShop::ITEM_PER_PAGE; ++i) {
        const std::string cell = kCells + "ShopItem" + std::to_string(i);
        EXPECT_FALSE(screenboxes::Overlap(box, screenboxes::BoxOf(*Find(cell)))) << "over " << cell;
    }
}

TEST_F(PopupShopTest, PagesOfEightWithArrowsOnlyWhereThereIsAPage) {
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    // 17 slots make pages of 8, 8 and 1.
    DeliverList(List(1, 0, 17));
    EXPECT_EQ(shop->m_NumPage, 3);
    EXPECT_EQ(ShownCells(), 8);
    EXPECT_FALSE(Shows(kShop + "ButtonPrevious"));
    EXPECT_TRUE(Shows(kShop + "ButtonNext"));

    ASSERT_TRUE(Press(kShop + "ButtonNext"));
    EXPECT_EQ(ShownCells(), 8);
    EXPECT_TRUE(Shows(kShop + "ButtonPrevious"));
    ASSERT_TRUE(Press(kShop + "ButtonNext"));
    // Pages count from 0, so this is the last of three. Its first cell shows slot 2 * 8 + 1 = 17.
    EXPECT_EQ(shop->m_CurPageIdx, 2);
    EXPECT_TRUE(CellShown(0));
    EXPECT_EQ(ShownCells(), 1);
    EXPECT_FALSE(Shows(kShop + "ButtonNext"));
    EXPECT_EQ(shop->m_ContainShop->GetChild(0)->Get<ShopItem>()->m_ShopItemInfo.m_ShopItemId, 17);

    // Paging past either end does nothing.
    shop->OnClickNextPgae(true);
    EXPECT_EQ(shop->m_CurPageIdx, 2);

    // An empty list: no page, no cell, no arrow, and the page index stays 0.
    DeliverList(List(1, 0, 0));
    EXPECT_EQ(shop->m_NumPage, 0);
    // The index stood at 2 when the empty list came, so the reply itself must bring it back.
    EXPECT_EQ(shop->m_CurPageIdx, 0);
    EXPECT_EQ(ShownCells(), 0);
    EXPECT_FALSE(Shows(kShop + "ButtonPrevious"));
    EXPECT_FALSE(Shows(kShop + "ButtonNext"));
    shop->OnClickNextPgae(true);
    EXPECT_EQ(shop->m_CurPageIdx, 0);
}

TEST_F(PopupShopTest, CachedListsAnswerTabsAndTheirCountdownsStopAtTen) {
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    // 25 seconds for shop 1 here and 8 for shop 16 below, one on each side of the limit of 10.
    DeliverList(List(1, 25, 3));
    TakeSent();
    // The second argument is the tab's index: 1 is shop 16, which has no cached list yet and so
    // must be asked for.
    shop->OnTabActive(0, 1);
    RunFor(0.3f);
    EXPECT_EQ(TakeSent().size(), 1u);
    DeliverList(List(16, 8, 2));

    // Longer than both countdowns. The 25 falls to 10 and stops there; the 8 is already below the
    // limit and doesn't fall at all.
    RunFor(30.5f);
    EXPECT_EQ(shop->CachedCountdown(1), 10);
    EXPECT_EQ(shop->CachedCountdown(16), 8);

    // Back to the first tab: shown from the cache, nothing asked.
    shop->OnTabActive(0, 0);
    RunFor(0.3f);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(ShownCells(), 3);
    // The countdown on screen starts from the cached value, not from the 25 first delivered.
    EXPECT_EQ(shop->m_TextCountdown->GetTimeLeft(), 10);

    // A purchase and a refresh ask again.
    for (int reply : {DataSender::SHOP_BUY, DataSender::SHOP_REFRESH}) {
        SCOPED_TRACE(reply);
        // Even an empty reply makes the list of the open shop stale: the cache is passed over and
        // shop 1 is asked for again.
        Deliver(reply, shoptest::NumbersBytes({}));
        RunFrames(3);
        const auto sent = TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, DataSender::SHOP_REQUEST_DATA_NEW);
        EXPECT_EQ(sent[0].second, std::vector<int64_t>{1});
    }
}

TEST_F(PopupShopTest, RefreshAsksAndSendsWhetherItIsFree) {
    UseWords({{"LBL_REFRESH", "Refresh"}});
    struct Case {
        int64_t countdown;
        bool iconShown;
        bool countdownShown;
        float waitBefore;
        int64_t isFree;
        const char* caption;  // a free refresh names itself, a paid one shows its price
    };
    // A countdown of 0 is free at once, and -1 is paid with no countdown shown. 120 is paid while
    // it runs, and after 125 seconds the same button sends a free refresh. The caption is checked
    // before the wait, so the last case still expects the price.
    const Case cases[] = {{0, false, false, 0, 1, "Refresh"},
                          {-1, true, false, 0, 0, "20"},
                          {120, true, true, 0, 0, "20"},
                          {120, true, true, 125, 1, "20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.countdown) + " after " + std::to_string(c.waitBefore));
        PopupShop* shop = Open();
        ASSERT_TRUE(shop);
        DeliverList(List(1, c.countdown, 1));
        EXPECT_FALSE(Shows(kShop + "TextNote"));
        EXPECT_TRUE(Shows(kShop + "ButtonRefresh"));
        EXPECT_EQ(Shows(kShop + "ButtonRefresh/IconCost"), c.iconShown);
        EXPECT_EQ(shop->m_TextCostRefresh->text(), c.caption);
        EXPECT_EQ(Shows(kShop + "GroupRefresh"), c.countdownShown);
        if (c.waitBefore > 0) RunFor(c.waitBefore);
        // Drops the requests made by opening, so just the refresh is left to count.
        TakeSent();
        ASSERT_TRUE(Press(kShop + "ButtonRefresh"));
        // The refresh button only opens a question; the request goes out once its first button is
        // pressed.
        ASSERT_TRUE(Press("Canvas/PopupMessage(Clone)/Content/ButtonAction1"));
        RunFrames(2);
        const auto sent = TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, DataSender::SHOP_REFRESH);
        // The shop's id, then 1 for a free refresh or 0 for a paid one.
        EXPECT_EQ(sent[0].second, (std::vector<int64_t>{1, c.isFree}));
        engine::DestroyImmediate(shop->sceneObject());
    }
}

// After a refresh reply the next list plays the refresh effect once on every shown cell, and only then;
// a cell loads the effect a frame after it starts, or when a refresh comes first.
TEST_F(PopupShopTest, ARefreshFlashesEveryShownCellOnce) {
    // Registered before a shop opens, because the cells look the effect up under this name when
    // they load it. One bone and one animation named Cast, a second long, are enough to see it
    // play.
    engine::Resources::Register<engine::SkeletonData>(
        std::string(ShopItem::kRefreshSpine) + "_SkeletonData",
        engine::SkeletonJson::Read(
            R"({"bones": [{"name": "root"}], "animations": [{"name": "Cast", "duration": 1}]})",
            "Refresh_item"));
    // Names the animation on track 0, but only while its object is visible. The effect may not be
    // loaded yet, so each step can be null, and the answer is then empty.
    const auto playing = [this](int cell) -> std::string {
        engine::SceneObject* go = Find(kCells + "ShopItem" + std::to_string(cell) + "/SpineEffect");
        auto* skeleton = go ? go->Get<engine::CanvasSkeleton>() : nullptr;
        engine::TrackEntry* entry =
            skeleton && skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
        return entry && go->activeInHierarchy() ? entry->animationName() : std::string();
    };
    for (const bool listFirst : {true, false}) {
        SCOPED_TRACE(listFirst ? "a list before the refresh" : "the refresh before any list");
        // The second round runs no frames after opening, so the refresh reply arrives before the
        // cells have loaded the effect by themselves.
        PopupShop* shop = listFirst ? Open() : PopupShop::ShowUp(PopupShop::SHOP_PELK);
        ASSERT_TRUE(shop);
        if (listFirst) {
            DeliverList(List(1, 0, 3));
            RunFrames(2);
            for (int i = 0; i < 3; ++i) {
                auto* cell = Find(kCells + "ShopItem" + std::to_string(i))->Get<ShopItem>();
                EXPECT_TRUE(cell->EffectLoaded()) << i;
                // Loaded but silent: an ordinary list must not start the effect.
                EXPECT_EQ(playing(i), "") << i;
            }
        }
        // The refresh reply and the list come with no frame between them or before the check, so
        // the one-second animation can't have ended yet.
        Deliver(DataSender::SHOP_REFRESH, shoptest::NumbersBytes({}));
        DeliverList(List(1, 0, 3));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(playing(i), "Cast") << i;
        EXPECT_EQ(Find(kCells + "ShopItem0/SpineEffect")->transform()->localScale().x, 0.88f);
        engine::DestroyImmediate(shop->sceneObject());
    }
}

TEST_F(PopupShopTest, AHeadWithoutACostShowsTheNoteAndNoRefresh) {
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    // The last argument leaves the cost out, so the head is just {1, 0}.
    DeliverList(List(1, 0, 1, false));
    EXPECT_TRUE(Shows(kShop + "TextNote"));
    EXPECT_FALSE(Shows(kShop + "ButtonRefresh"));
}

TEST_F(PopupShopTest, ASingleBuyGoesAtOnceOrThroughTheConfirmation) {
    PopupBuy::RegisterTemplate();
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    DeliverList({{1, 0}, Slot(4, 1, 50), Slot(5, 1, 60)});
    TakeSent();

    ShopItem* first = shop->GetFirstShopItem();
    ASSERT_TRUE(first);
    // Only this cell skips the confirmation. The second cell keeps its setting and opens the
    // popup.
    first->needConfirm = false;
    ASSERT_TRUE(Press(kCells + "ShopItem0/ButtonPrice"));
    RunFrames(1);
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // A buy sends the shop's id, the slot's id and the number of pieces: one piece of slot 4 in
    // shop 1.
    EXPECT_EQ(sent[0], (std::pair<int, std::vector<int64_t>>{DataSender::SHOP_BUY, {1, 4, 1}}));

    ASSERT_TRUE(Press(kCells + "ShopItem1/ButtonPrice"));
    RunFrames(1);
    // Opening the confirmation sends nothing; the request waits for its button.
    EXPECT_TRUE(TakeSent().empty());
    ASSERT_TRUE(Shows("Canvas/PopupBuy(Clone)"));
    EXPECT_EQ(TextOf("Canvas/PopupBuy(Clone)/Content/TextPrice"), "60");
    EXPECT_EQ(TextOf("Canvas/PopupBuy(Clone)/Content/ItemBuyInfo/TextName"), "Soul");
    ASSERT_TRUE(Press("Canvas/PopupBuy(Clone)/Content/Button0"));
    RunFrames(2);
    sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::pair<int, std::vector<int64_t>>{DataSender::SHOP_BUY, {1, 5, 1}}));
    EXPECT_FALSE(Shows("Canvas/PopupBuy(Clone)"));
}

TEST_F(PopupShopTest, GoodsThatAreNotAnItemConfirmWithTheirCellAndName) {
    PopupBuy::RegisterTemplate();
    // A hero in the goods is named by the id of the player's copy.
    auto hero = dbfixture::AddHero(7, 5, HeroFaction::ABYSS, "Sable");
    // The copy's id, 77, differs from the numbers it was made with, so a lookup by any of those
    // wouldn't find it.
    hero->m_HeroId = 77;
    PlayerInventory::GetInstance().AddHeroModel(hero);
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    // Goods 5, 77 name the hero by that id. The hero is already in the inventory when this list is
    // read.
    DeliverList({{1, 0}, {4, 1, 2, 900, -1, 5, 77}});
    TakeSent();
    ASSERT_TRUE(shop->GetFirstShopItem()->m_ShopItemInfo.m_ObjModel.Hero());
    ASSERT_TRUE(Press(kCells + "ShopItem0/ButtonPrice"));
    RunFrames(1);
    ASSERT_TRUE(Shows("Canvas/PopupBuy(Clone)"));
    EXPECT_EQ(TextOf("Canvas/PopupBuy(Clone)/Content/ItemBuyInfo/TextName"), "Sable");
    EXPECT_EQ(TextOf("Canvas/PopupBuy(Clone)/Content/ItemBuyInfo/TextDesc"), "");
    EXPECT_EQ(TextOf("Canvas/PopupBuy(Clone)/Content/TextPrice"), "900");
    ASSERT_TRUE(Press("Canvas/PopupBuy(Clone)/Content/Button0"));
    RunFrames(2);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::pair<int, std::vector<int64_t>>{DataSender::SHOP_BUY, {1, 4, 1}}));
}

TEST_F(PopupShopTest, SoldOutAndPricelessSlotsAreNotBought) {
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    // The first slot has no pieces left, the second has nothing before its -1 and so no price.
    DeliverList({{1, 0}, Slot(4, 0, 50), {9, 1, -1, 3, 1, 11, 5}});
    TakeSent();
    EXPECT_TRUE(Shows(kCells + "ShopItem0/PriceInactive"));
    EXPECT_FALSE(Shows(kCells + "ShopItem0/ButtonPrice"));
    // The price button is hidden, so the purchase is called directly: the method has to refuse by
    // itself.
    shop->m_ContainShop->GetChild(0)->Get<ShopItem>()->PurchaseItem();
    EXPECT_EQ(Toast::LastText(), "Sold out");

    EXPECT_EQ(TextOf(kCells + "ShopItem1/ButtonPrice/TextPrice"), "????");
    EXPECT_FALSE(Find(kCells + "ShopItem1/ButtonPrice/IconPrice")->Get<engine::Image>()->sprite());
    // A slot without a price keeps a live button, and pressing it gives only the toast.
    ASSERT_TRUE(Press(kCells + "ShopItem1/ButtonPrice"));
    EXPECT_EQ(Toast::LastText(), "No price");
    RunFrames(1);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(PopupShopTest, TheAffordableCountIsWorkedOutIn64BitsAndCapped) {
    struct Case {
        int64_t owned;
        int64_t unitPrice;
        int maxCanBuy;
        int limit;
    };
    // 1000 at 300 each buys 3, and 200 buys none. A price of 0 gives 0 rather than a division by
    // zero. Kept in 32 bits, 2^33 would become 0, yet the cap of 5 must come out. 3 * 2^31 is more
    // than an int holds, so it is capped before the result is narrowed. 2^31 + 600 is 2147484248,
    // and divided by 300 that is 7158280, rounded down.
    const Case cases[] = {
        {1000, 300, 5, 3},
        {200, 300, 5, 0},
        {1000, 0, 5, 0},
        {0, 300, 5, 0},
        {int64_t{1} << 33, 1, 5, 5},              // a balance above 2^31
        {int64_t{3} << 31, 1, INT_MAX, INT_MAX},  // more than an int can count
        {(int64_t{1} << 31) + 600, 300, 9999999, 7158280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owned) + " / " + std::to_string(c.unitPrice));
        EXPECT_EQ(ShopItem::AffordableLimit(c.owned, c.unitPrice, c.maxCanBuy), c.limit);
    }
}

TEST_F(PopupShopTest, SeveralPiecesOpenTheQuantityPopupLimitedByTheBalance) {
    GameContext& context = GameContext::GetIntance();
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    // Five pieces are left at 300 gems each. More than one piece leads to the quantity popup
    // instead of the plain confirmation.
    DeliverList({{1, 0}, {4, 5, 2, 300, -1, 3, 1, 11, 10}});
    TakeSent();

    // Less than the price of one piece: refused by a toast, with no popup to open.
    context.m_Gem = 200;
    ASSERT_TRUE(Press(kCells + "ShopItem0/ButtonPrice"));
    EXPECT_EQ(Toast::LastText(), "Not enough");
    EXPECT_FALSE(Shows("Canvas/PopupBuyItem(Clone)"));

    // 1000 / 300 gives 3, below the five pieces left, so the balance sets the limit.
    context.m_Gem = 1000;
    ASSERT_TRUE(Press(kCells + "ShopItem0/ButtonPrice"));
    RunFrames(1);
    auto* popup = Find("Canvas/PopupBuyItem(Clone)")->Get<PopupBuyItem>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_Limit, 3);
    popup->SetNumberPurchase(3);
    popup->ButtonBuyClick();
    RunFrames(2);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // The last number is now the chosen quantity, 3.
    EXPECT_EQ(sent[0], (std::pair<int, std::vector<int64_t>>{DataSender::SHOP_BUY, {1, 4, 3}}));
}

TEST_F(PopupShopTest, ABuyReplyIsAppliedShownAndItsCloseRunsTheCallback) {
    PopupShop* shop = Open();
    ASSERT_TRUE(shop);
    int completed = 0;
    // Counts the calls. The callback waits for the reveal to be closed, not for the reply.
    shop->m_BuyCompleteCb = [&] { ++completed; };
    Deliver(DataSender::SHOP_BUY, shoptest::NumbersBytes({3, 1, 11, 510, 10}));
    RunFrames(2);
    ASSERT_TRUE(Shows("Canvas/PopupShowBonusEffect(Clone)"));
    auto* reveal = Find("Canvas/PopupShowBonusEffect(Clone)")->Get<PopupShowBonusEffect>();
    reveal->SkipAnim();
    reveal->ButtonCloseClick();
    EXPECT_EQ(completed, 1);

    // An empty reward shows nothing and runs nothing.
    Deliver(DataSender::SHOP_BUY, shoptest::NumbersBytes({}));
    RunFrames(2);
    EXPECT_EQ(completed, 1);
}

}  // namespace
