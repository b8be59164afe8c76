#pragma once
// One item exchange in a popup: the reward, its cost and the cost icon; the exchange is 8002, after
// which the item exchange panel it came from reloads. Opened by scripts (no screen of the client opens it).
#include <memory>

#include "engine/Ref.h"
#include "events/GameEventData.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GameItem;
class PanelExchangeItemEvent;
class TweenPopup;

class PopupItemExchangeDetail : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupItemExchangeDetail";

    static PopupItemExchangeDetail* ShowYourSelf(int eventId, PanelExchangeItemEvent* panelEvent,
                                                 const ItemExchangeReward& itemExchange);
    void Start() override;
    void fillData(int eventId, PanelExchangeItemEvent* panelEvent, const ItemExchangeReward& itemExchange);
    void buttonExchangeCLick();
    void buttonCloseClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<GameItem> m_ItemRewardScript;
    engine::Ref<engine::Text> m_TextCost;
    engine::Ref<engine::Image> m_ImageFeat;
    engine::Ref<TweenPopup> m_Tween;
    ItemExchangeReward m_ItemExchange;
    engine::Ref<PanelExchangeItemEvent> m_PanelEvent;
    int m_EventId = -1;

private:
    std::string m_SentUrl;
};
