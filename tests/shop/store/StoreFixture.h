#pragma once
// The store screens over the real network controller and a scripted desktop store: the pack shop's and
// loader's templates, the store answers a test chooses, and readers of the message box and toasts.
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/popups/PanelLoading.h"
#include "frame/popups/PopupMessage.h"
#include "home/HomeFixture.h"
#include "platform/ScriptedInAppPurchasing.h"
#include "shop/store/PanelLoadStoreProducts.h"
#include "shop/store/PopupShopFish.h"
#include "shop/store/StoreTemplates.h"

namespace storetest {

class StoreFixture : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        PanelLoading::RegisterTemplates();
        StoreTemplates::RegisterAll();
        store = std::make_shared<platform::ScriptedInAppPurchasing>();
        platform::InAppPurchasing::Set(store);
        AcceptEveryBatch();
    }
    void UseStore(const std::string& storeEntry) {
        std::string error;
        ASSERT_TRUE(store->LoadScript(R"({"Store": )" + storeEntry + "}", &error)) << error;
    }
    // The newest message box's text; "" when none is open.
    static std::string Message() {
        auto boxes = engine::SceneObject::FindAll<PopupMessage>();
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
            if (!(*it)->sceneObject()->IsDestroying() && (*it)->m_TextMessage)
                return (*it)->m_TextMessage->text();
        return "";
    }
    static int MessageCount() {
        int n = 0;
        for (auto* box : engine::SceneObject::FindAll<PopupMessage>())
            n += !box->sceneObject()->IsDestroying();
        return n;
    }

    std::shared_ptr<platform::ScriptedInAppPurchasing> store;
};

}  // namespace storetest
