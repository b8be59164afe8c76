// The shop button: which shop it opens, its icon, and the arena badge decided after its first frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "frame/FrameTestScene.h"
#include "frame/gates/GoToShop.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/SpriteTable.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

class GoToShopTest : public frametest::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // The scene supplies the "Canvas" object that MakeButton looks up as the parent of its
        // buttons.
        Load("Home2Scene");
    }
    // Returns the button before any frame has run, so a test can still change its fields before it
    // starts. A non-empty shops list makes the button open those shops in place of its single
    // type.
    GoToShop* MakeButton(ShopType type, std::vector<ShopType> shops = {}) {
        engine::SceneObject* button =
            engine::SceneObject::CreateUi("ShopButton", engine::SceneObject::Find("Canvas"));
        engine::SceneObject* badge = engine::SceneObject::CreateUi("Notify", button);
        // Starts hidden, so a visible badge can only be the button's own decision.
        badge->SetActive(false);
        auto* shop = button->Add<GoToShop>();
        shop->m_ShopType = type;
        shop->m_lstShop = std::move(shops);
        shop->m_Notify = engine::Ref<engine::SceneObject>(badge);
        shop->m_iconShop = engine::Ref<engine::Image>(button->Add<engine::Image>());
        return shop;
    }
    static void OwnArenaCoins(int64_t number) {
        auto coin = std::make_shared<ItemConsumable>();
        coin->m_ItemKey = GoToShop::kArenaCoinItemKey;
        coin->m_Number = number;
        PlayerInventory::GetInstance().SetItemConsumableModels({coin});
    }
    static PopupShop* OpenShop() {
        auto shops = engine::SceneObject::FindAll<PopupShop>();
        // Gives null for no popup and also for more than one, so a click that opened two would
        // fail the test as well.
        return shops.size() == 1 ? shops.front() : nullptr;
    }
};

TEST_F(GoToShopTest, ArenaBadgeShowsAbove199Coins) {
    // The limit lies between 199 and 200 coins: 200 shows the badge and 199 does not. The market
    // row shows that coins count only for the arena shop, as even 5000 leave its badge hidden.
    struct Case {
        ShopType type;
        int64_t coins;
        bool badge;
    };
    const Case cases[] = {
        {ShopType::SHOP_ARENA, 200, true},
        {ShopType::SHOP_ARENA, 199, false},
        {ShopType::SHOP_MARKET, 5000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        OwnArenaCoins(c.coins);
        GoToShop* shop = MakeButton(c.type);
        // One frame would be too few: the badge is decided only at the end of the frame in which
        // the button starts.
        RunFrames(2);  // start, then the end of that frame
        EXPECT_EQ(shop->m_Notify->activeSelf(), c.badge);
        engine::DestroyImmediate(shop->sceneObject());
    }
}

TEST_F(GoToShopTest, IconIsTheShopsSpriteWhenThereIsOne) {
    auto table = std::make_shared<SpriteTable>();
    // The shop type's number is the index into the table. The guild shop is 4 and takes "shop_4";
    // six sprites end at index 5, so a type beyond that gets no sprite and must not read past the
    // end.
    for (int i = 0; i < 6; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->SetName("shop_" + std::to_string(i));
        table->dictSprite.push_back(sprite);
    }
    GoToShop* guild = MakeButton(ShopType::SHOP_GUILD);
    guild->m_lstIconShop = table;
    GoToShop* vuzivadida = MakeButton(ShopType::SHOP_VUZIVADIDA);  // past the table's end
    vuzivadida->m_lstIconShop = table;
    RunFrames(2);
    ASSERT_TRUE(guild->m_iconShop->sprite());
    EXPECT_EQ(guild->m_iconShop->sprite()->name(), "shop_4");
    EXPECT_FALSE(vuzivadida->m_iconShop->sprite());
}

TEST_F(GoToShopTest, ListedShopsTakeNoIconNorBadge) {
    // With 500 coins and a sprite at every index from 0 to 5, an arena button without a list would
    // get both badge and icon. The list alone must hold them back.
    OwnArenaCoins(500);
    auto table = std::make_shared<SpriteTable>();
    for (int i = 0; i < 6; ++i) table->dictSprite.push_back(std::make_shared<engine::Sprite>());
    GoToShop* shop = MakeButton(ShopType::SHOP_ARENA, {ShopType::SHOP_GUILD, ShopType::SHOP_ARENA});
    shop->m_lstIconShop = table;
    RunFrames(3);
    EXPECT_FALSE(shop->m_Notify->activeSelf());
    EXPECT_FALSE(shop->m_iconShop->sprite());
}

TEST_F(GoToShopTest, ClickOpensTheShopOrExactlyTheListedShops) {
    struct Case {
        GoToShop* button;
        std::vector<int> tabs;
    };
    // The arena shop is 5, which is not among the standard tabs 1, 16 and 10, so those open with 1
    // selected. The listed guild and arena shops give exactly tabs 4 and 5, in list order, with 4
    // selected.
    const Case cases[] = {
        // A shop outside the standard tabs opens them on the first one.
        {MakeButton(ShopType::SHOP_ARENA), {1, 16, 10}},
        {MakeButton(ShopType::SHOP_MARKET, {ShopType::SHOP_GUILD, ShopType::SHOP_ARENA}), {4, 5}},
    };
    for (const Case& c : cases) {
        // No frame has run, so a click has to work without the button's Start.
        c.button->OnClick();
        PopupShop* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        std::vector<int> tabs;
        for (const auto& tab : shop->m_LstTabShopInfo) tabs.push_back(tab.m_ShopId);
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(shop->m_ShopId, c.tabs.front());
        // Closes the popup at once, because the next case expects to find exactly one.
        engine::DestroyImmediate(shop->sceneObject());
    }
}

}  // namespace
