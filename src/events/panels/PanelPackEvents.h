#pragma once
// The event panels that sell or reward: the top-racing table (template 1), the pack list (9), the single
// pack (109), the growth fund (5), the month card (10), the hero lottery (302) and the first purchase
// (602). A purchase goes through the publisher's payment with the pack's data escaped; after a success
// the buying panels ask for the reward push (116) 1 s later, then every 2 s, until it comes or 60 s pass.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"
#include "shop/store/RewardPushPoll.h"

namespace engine {
class Image;
class SceneObject;
class ScrollView;
class Text;
}  // namespace engine
class BoxGameEventInfo;
class GameAccumulatedEvent;
class GameFirstPurchaseEvent;
class GameGrowthFundEvent;
class GameItem;
class GameMonthCardEvent;
class GamePackValueEvent;
class GameTopRacingEvent;
class PackItem;
class VerticalPoolGroup;

namespace PackPanels {
constexpr float kSubListHeight = 235;
constexpr const char* kButtonOn = "Images/Common/btn_yellow_md";
constexpr const char* kButtonOff = "Images/Common/button_gray";
constexpr const char* kDefaultPackBgr = "Images/GameEvent/bgr_event_pack";
constexpr const char* kItemCellPath = "Prefabs/ItemInfo/GameItem";
// The store's localized price of a product; nullopt for an unknown one.
std::string LocalizedPriceOr(const std::string& productId, const std::string& fallback);
// Pays productId with the escaped pack data; onSuccess after the publisher reports success.
void Pay(const std::string& productId, const std::string& packData, std::function<void()> onSuccess);
// A button's look: enabled with the yellow skin, else disabled and gray.
void SetButtonOn(engine::SceneObject* button, bool on);
// The horizontal position that centres a row narrower than its viewport; 0 when it scrolls.
float CentredX(float viewportWidth, float contentWidth);
}  // namespace PackPanels

// A panel that polls the reward push after a payment.
class PurchasePanel : public MonoEventHandler {
public:
    void StartUpdateBonus() { m_Poll.Start(); }
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    RewardPushPoll m_Poll;
};

class PanelTopRacingEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelTopRacingEvent";
    void LoadEventData(std::shared_ptr<GameTopRacingEvent> gameEvent, bool isPopup);
    void CloseClick();

    engine::Ref<BoxGameEventInfo> m_BoxEventInfo;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_BgrPopup;
    std::shared_ptr<GameTopRacingEvent> m_GameEvent;
    bool m_InitPool = false;
};

class PanelPackValueEvent : public PurchasePanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelPackValueEvent";
    void LoadEventData(std::shared_ptr<GamePackValueEvent> gameEvent, bool isRefresh);
    void UpdateEventData(std::shared_ptr<GamePackValueEvent> gameEvent);
    // data = [purchase payload, product id].
    void ItemBuyClick(const std::vector<std::string>& data);
    void CloseClick();

    engine::Ref<BoxGameEventInfo> m_BoxEventInfo;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_BgrPopup;
    std::shared_ptr<GamePackValueEvent> m_GameEvent;
    bool m_InitPool = false;
};

class PanelOnePackEvent : public PurchasePanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelOnePackEvent";
    static constexpr float kItemWidth = 100;
    void LoadEventData(std::shared_ptr<GamePackValueEvent> gameEvent, bool isRefresh);
    void ItemBuy();
    void CloseClick();

    engine::Ref<engine::Text> m_TxtLimit;
    engine::Ref<engine::Text> m_TxtLabel;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::Image> m_ImageBgr;
    std::shared_ptr<GamePackValueEvent> m_GameEvent;
    std::shared_ptr<PackItem> m_Reward;
    std::string productId;
    std::vector<engine::Ref<GameItem>> listGoReward;
};

class PanelGrowthFundEvent : public PurchasePanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelGrowthFundEvent";
    void LoadEventData(std::shared_ptr<GameGrowthFundEvent> gameEvent, bool isFresh, bool ButtonActive);
    void BuyClickCB();

    engine::Ref<BoxGameEventInfo> m_BoxEventInfo;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_ButtonBuy;
    std::shared_ptr<GameGrowthFundEvent> m_GameEvent;
    bool m_InitPool = false;
};

class PanelMonthCardEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelMonthCardEvent";
    void LoadEventData(std::shared_ptr<GameMonthCardEvent> gameEvent, bool isPopup);
    void ActionClick();

    engine::Ref<engine::Text> m_TextLabel;
    engine::Ref<engine::Text> m_Price;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Image> m_Background;
    engine::Ref<engine::SceneObject> m_Action;
    std::shared_ptr<GameMonthCardEvent> m_GameEvent;
};

class PanelHeroLotteryEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelHeroLotteryEvent";
    void LoadEvent(std::shared_ptr<GameAccumulatedEvent> gameEvent, bool reload);

    engine::Ref<BoxGameEventInfo> m_BoxEventInfo;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    std::shared_ptr<GameAccumulatedEvent> m_GameEvent;
    bool m_InitPool = false;
};

class PanelFirstPurchaseEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelFirstPurchaseEvent";
    static constexpr const char* kItemCellPath = "Prefabs/GameEvent/GameItemEvent";
    static constexpr float kItemWidth = 100;
    void LoadEventData(std::shared_ptr<GameFirstPurchaseEvent> gameEvent, bool isPopup);
    void ActionClick();

    engine::Ref<engine::Text> m_TextLabel;
    engine::Ref<engine::Image> m_Background;
    engine::Ref<engine::SceneObject> m_Action;
    engine::Ref<engine::SceneObject> m_TfRewards;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    std::shared_ptr<GameFirstPurchaseEvent> m_GameEvent;
};
