#pragma once
// The pack shop: premium packs for real money. The game server lists the packs and their buys left
// (620) and allows each purchase (621); the in-app store takes the payment; the server grants the pack
// (622), and only then is the purchase confirmed to the store.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "platform/InAppPurchasing.h"
#include "shop/store/PendingPurchases.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine
class ItemShopFish;
class ItemShopFishInfo;
class PanelLoading;

class PopupShopFish : public BasePopup, public platform::StoreListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupShopFish";
    static constexpr const char* PREFIX_IAP = "kestrow.pack";
    static constexpr int ACTION_LIST = 620;
    static constexpr int ACTION_CHECK = 621;
    static constexpr int EVENT_REWARD = 622;
    static constexpr int ACTION_REWARD_PUSH = 116;
    // A pack vector holds the item id, the pack number and the limit before its contents.
    static constexpr size_t kPackHead = 3;

    // "kestrow.pack." + 1, 3, 5, 10, 20, 30.
    static const std::vector<std::string>& ListProductId();
    static PopupShopFish* ShowUp();
    static void RegisterTemplate();

    void Start() override;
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

    void CloseShop();
    void RestorePurchases();
    void RequestShopItems();
    void BuyProductID(const std::string& productId);
    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

    engine::Ref<PanelLoading> m_PanelLoading;
    std::shared_ptr<platform::StoreController> m_StoreController;
    std::shared_ptr<platform::StoreExtensionProvider> m_StoreExtensionProvider;
    std::shared_ptr<const engine::Template> m_ItemTemplate;
    engine::Ref<engine::SceneObject> m_TfContainer;
    std::vector<std::shared_ptr<ItemShopFishInfo>> _listAllItemInfo;
    std::vector<engine::Ref<ItemShopFish>> _listItemShop;
    std::unordered_map<std::string, std::string> _dictProductPrice;
    std::shared_ptr<ItemShopFishInfo> _itemInTransaction;
    std::function<void()> m_CloseCb;
    // Paid packs waiting for the server's 622; while one waits, 116 gives the 622 a reply to come with.
    PendingPurchases m_PendingPurchases;

private:
    void OnPackList(const engine::Bytes* data);
    void OnCheck(const engine::Bytes* data);
    void OnReward(const engine::Bytes* data);
    void RebuildCells();
    void PackClick(const std::shared_ptr<ItemShopFishInfo>& pack);
    void ShowLoading(bool on);
    // Both init-failure forms: the panel goes and the player is told.
    void InitFailed(platform::InitializationFailureReason reason);

    // The wait for the store's first answer; the loading panel goes after 10 s without one.
    float m_StoreWait = -1;
};
