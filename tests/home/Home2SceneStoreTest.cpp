// The hub's way into the pack shop: at once when the store's products are known, else through the
// store-products loader, which opens the shop or says it is not available.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HubFixture.h"
#include "engine/Text.h"
#include "frame/popups/PopupMessage.h"
#include "platform/ScriptedInAppPurchasing.h"
#include "shop/store/PanelLoadStoreProducts.h"
#include "shop/store/PopupShopFish.h"
#include "shop/store/StoreTemplates.h"

namespace {

// Clicks the hub's pack-shop button against a scripted store and checks which of shop, loader or
// message ends up on screen. SetUp puts the scripted store in place of the platform's, and
// UseStore tells it how to answer. The products flag in the game context then decides whether the
// click goes straight to the shop or through the loader.
class Home2SceneStoreTest : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        StoreTemplates::RegisterAll();
        store = std::make_shared<platform::ScriptedInAppPurchasing>();
        platform::InAppPurchasing::Set(store);
    }
    void UseStore(const std::string& entry) { ASSERT_TRUE(store->LoadScript(R"({"Store": )" + entry + "}")); }
    static bool ShopOpen() { return engine::SceneObject::FindFirst<PopupShopFish>() != nullptr; }
    // A panel already marked for destruction can still be found, so it counts as closed here.
    static bool LoaderOpen() {
        auto* panel = engine::SceneObject::FindFirst<PanelLoadStoreProducts>();
        return panel && !panel->sceneObject()->IsDestroying();
    }
    static std::string Message() {
        auto* box = engine::SceneObject::FindFirst<PopupMessage>();
        return box && box->m_TextMessage ? box->m_TextMessage->text() : "";
    }

    std::shared_ptr<platform::ScriptedInAppPurchasing> store;
};

TEST_F(Home2SceneStoreTest, KnownProductsOpenThePackShopAtOnce) {
    Enter();
    GameContext::GetIntance().m_IsStoreProductsAvailable = true;
    ASSERT_TRUE(Click("Canvas/ButtonShopIAP"));
    RunFrames(1);
    EXPECT_TRUE(ShopOpen());
    EXPECT_FALSE(LoaderOpen());
}

TEST_F(Home2SceneStoreTest, TheLoaderOpensThePackShopWhenTheStoreAnswersOrStaysSilent) {
    // One store answers with a product, the other never does; both must end in the open shop.
    for (const char* entry : {R"({"initialize": "ok", "products": [{"id": "kestrow.pack.1", "price": "$1"}]})",
                              R"({"initialize": "silent"})"}) {
        SCOPED_TRACE(entry);
        Enter();
        UseStore(entry);
        GameContext::GetIntance().m_IsStoreProductsAvailable = false;
        ASSERT_TRUE(Click("Canvas/ButtonShopIAP"));
        RunFrames(2);
        EXPECT_TRUE(LoaderOpen());
        EXPECT_FALSE(ShopOpen());
        // The silent store gives no signal to end on, so the wait has to outlast the loader's own
        // patience. After two frames the loader was still up; after 10.5 seconds more it must have
        // given way to the shop.
        RunFor(10.5f);
        EXPECT_FALSE(LoaderOpen());
        EXPECT_TRUE(ShopOpen());
    }
}

TEST_F(Home2SceneStoreTest, AFailedLoadSaysThePackShopIsNotAvailable) {
    Enter();
    UseStore(R"({"initialize": "PurchasingUnavailable"})");
    ASSERT_TRUE(Click("Canvas/ButtonShopIAP"));
    RunFrames(3);
    EXPECT_FALSE(ShopOpen());
    EXPECT_EQ(Message(), "Fish shop is not avaiable in your country");
}

}  // namespace
