#pragma once
// The token packs: the store items of the static store table bought through the in-app store, whose
// controller StaticData keeps for later popups. A paid pack stays pending with the store until the
// game server's reward (a 116 reply with a reward) arrives; it is asked for as the store screen does.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "platform/InAppPurchasing.h"
#include "shop/store/PendingPurchases.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine
class ItemIAPModel;
class PanelLoading;

class PopupBenefitPelk : public BasePopup, public platform::StoreListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Benefit/PopupBenefitPelk";
    static constexpr float kStoreCheckDelay = 10;
    // The neutral text of the toast that asks the player to sign in to the device's app store.
    static constexpr const char* kKeySignInAppStore = "MSG_IAP_SIGN_IN_APP_STORE";
    // What a paid pack says until the server grants it.
    static constexpr const char* kKeyPaymentReceived = "MSG_IAP_PAYMENT_RECEIVED";
    static constexpr int EVENT_REWARD_PUSH = 116;

    static PopupBenefitPelk* ShowUp();
    static void RegisterTemplate();

    void Awake() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void OnInitialized(std::shared_ptr<platform::StoreController> controller,
                       std::shared_ptr<platform::StoreExtensionProvider> extensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(std::shared_ptr<platform::Product> product,
                          platform::PurchaseFailureReason reason) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;

    void InitializePurchasing();
    static bool IsInitialized();
    void Fill(const std::vector<std::shared_ptr<ItemIAPModel>>& items);
    void IapClick(const std::string& id);
    void BuyProductID(const std::string& productId);

    engine::Ref<engine::SceneObject> m_Container;
    std::shared_ptr<const engine::Template> m_TmpItemIAP;
    engine::Ref<PanelLoading> m_PanelLoading;
    std::vector<std::shared_ptr<ItemIAPModel>> m_ItemIAPs;
    // Paid packs waiting for the server's 116 reward.
    PendingPurchases m_PendingPurchases;

private:
    bool LoadingShown() const;
    void ShowLoading(bool on);
    void InitFailed(platform::InitializationFailureReason reason);
    void Reload();
    // The check 10 s after waking; a timer of this popup, so it ends when the popup goes.
    void CheckStore();
};
