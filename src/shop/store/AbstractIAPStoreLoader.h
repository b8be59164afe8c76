#pragma once
// Base of components that start the in-app store for a list of products and turn its answers into a
// few hooks. It never confirms a purchase: one the store delivers (again) stays pending with the store
// until the screen that waits for the game server's reward confirms it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "platform/InAppPurchasing.h"

class AbstractIAPStoreLoader : public engine::Behaviour, public platform::StoreListener {
public:
    // The delay between the store's answer and OnLoadProductSuccess.
    static constexpr float kLoadedReportDelay = 0.2f;

    // The failure text of a purchase failure reason, shared by the pack shop and the loader.
    static std::string ReasonText(platform::PurchaseFailureReason reason);

    void OnInitialized(std::shared_ptr<platform::StoreController> controller,
                       std::shared_ptr<platform::StoreExtensionProvider> extensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(std::shared_ptr<platform::Product> product,
                          platform::PurchaseFailureReason reason) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;

    virtual void OnLoadProductSuccess(const std::vector<std::shared_ptr<platform::Product>>& products) = 0;
    virtual void OnLoadProductFailed(const std::string& msg) = 0;
    virtual void OnPurchaseProductSuccess(const platform::PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseProductFailed(const std::string& productId, const std::string& reason) = 0;

    // Nothing when already initialised.
    void InitializeProducts(const std::vector<std::string>& lstProductId);
    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    void BuyProductID(const std::string& productId);

    std::shared_ptr<platform::StoreController> m_StoreController;
    std::shared_ptr<platform::StoreExtensionProvider> m_StoreExtensionProvider;
};
