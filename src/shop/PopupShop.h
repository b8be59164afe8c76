#pragma once
// The tabbed currency shop. Each tab is one shop of the game server (128): its slots eight to a page,
// a refresh with a cost and a free-refresh countdown, and the player's stock of the tab's currency.
// Every list received while the popup is open stays cached, so switching tabs asks nothing; a purchase
// (121) or a refresh (122) asks for the list again.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/BasePopup.h"
#include "frame/widgets/ITabListener.h"
#include "shop/ShopItemInfo.h"
#include "shop/TabShop.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
class Transform;
}  // namespace engine
class ActionRepeatTimer;
class DotIndicator;
class ItemConsumable;
class ShopItem;
class TabManager;
class TextCountdown;

class PopupShop : public BasePopup, public ITabListener {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupShop";
    static constexpr int SHOP_PELK = 1;
    static constexpr int SHOP_CASINO = 2;
    static constexpr int SHOP_ALTAR = 3;
    static constexpr int SHOP_GUILD = 4;
    static constexpr int SHOP_ARENA = 5;
    static constexpr int SHOP_BRAVE_TRIAL = 6;
    static constexpr int SHOP_ALL_STARS = 7;
    static constexpr int SHOP_BIRD_FEATHER_HERO = 8;
    static constexpr int SHOP_BIRD_FEATHER_ARTIFACT = 9;
    static constexpr int SHOP_SEALEDLAND = 10;
    static constexpr int SHOP_VUZIVADIDA = 13;
    static constexpr int SHOP_VEXCOIN = 16;
    static constexpr int ITEM_PER_PAGE = 8;
    // A cached countdown stops falling here: the server prices a refresh asked in its last seconds.
    static constexpr int kCachedCountdownFloor = 10;

    // One 128 reply, read: the shop, its refresh rule and the slots that make one display model each.
    struct ShopList {
        int shopId = -1;
        int countdown = 0;                            // 0 free now, >0 seconds to a free refresh, -1 none
        std::shared_ptr<ItemConsumable> refreshCost;  // null: the shop offers no refresh
        std::vector<ShopItemInfo> slots;
        int skippedSlots = 0;
    };
    // Bounded reads: missing numbers read as 0; a slot of other than one display model is skipped.
    static ShopList ReadShopList(const std::vector<std::vector<int64_t>>& vectors);
    // "Shop " + id for shops without a name of their own.
    static std::string GetShopName(int shopId);

    static PopupShop* ShowUp();
    // The standard tabs (market, VexCoin, sealed land) with shopId wanted.
    static PopupShop* ShowUp(int shopId);
    // One tab per listed id, the first active.
    static PopupShop* ShowUp(const std::vector<int>& lstShopId);
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void OnTabActive(int tabId, int buttonTabId) override;

    void LoadShopData(int shopId);
    void ShowShopItems(const std::vector<std::vector<int64_t>>& list);
    void ShowPlayerAsset(int shopId);
    void FirstLoadShop(int page);
    void LoadPage(int pageIndex, bool refreshItem = false);
    void OnClickNextPgae(bool isNext);
    void ButtonRefreshClick();
    void ButtonCloseClick();
    void HideTab();
    // The cell of the container's first child; null (logged) without one.
    ShopItem* GetFirstShopItem();
    // The countdown cached for a shop; -1 when nothing is cached.
    int CachedCountdown(int shopId) const;

    int m_ShopId = -1;
    int m_NumPage = 1;
    int m_CurPageIdx = 0;
    bool m_IsFreeToRefresh = false;
    bool m_IsShopJustRefresh = false;
    std::vector<ShopItemInfo> m_LstShopItemData;
    std::vector<TabShopInfo> m_LstTabShopInfo;
    std::function<void()> m_LoadCompleteCb;
    std::function<void()> m_BuyCompleteCb;

    engine::Ref<engine::SceneObject> m_ContainShop;
    engine::Ref<engine::Text> m_TextNote;
    engine::Ref<engine::SceneObject> m_ButtonRefresh;
    engine::Ref<engine::Text> m_TextCostRefresh;
    engine::Ref<engine::Image> m_ImageIconCostRefresh;
    engine::Ref<engine::SceneObject> m_GoTextRefresh;
    engine::Ref<TextCountdown> m_TextCountdown;
    engine::Ref<engine::SceneObject> m_TfGroupAsset;
    // The currency fields in the order of the template (gem, VexCoin, soul coin, ...).
    std::vector<engine::Ref<engine::SceneObject>> m_Fields;
    engine::Ref<DotIndicator> m_dotIndicator;
    engine::Ref<engine::SceneObject> go_Previous;
    engine::Ref<engine::SceneObject> go_Next;
    engine::Ref<TabManager> m_TabManager;
    engine::Ref<engine::SceneObject> m_TabTemplate;
    engine::Ref<engine::SceneObject> m_TransformTabContainer;
    engine::Ref<engine::SceneObject> m_BtnBack;
    engine::Ref<engine::Image> iconBack;
    engine::Ref<engine::ScrollView> m_Scroll;

private:
    void BuildTabs(std::vector<TabShopInfo> tabs, int wantedShopId);
    void TickCachedCountdowns();
    void OnBuyReply(const engine::Bytes* data);
    engine::Routine RequestShopAfterDelay();
    engine::Routine ResetScrollAtEndOfFrame();

    std::map<int, std::vector<std::vector<int64_t>>> _cacheShopData;
    std::unique_ptr<ActionRepeatTimer> _timerCountDownCacheShop;
};
