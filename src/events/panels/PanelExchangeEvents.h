#pragma once
// The exchange panels: items for equipment sets (template 11), an event currency for items in a list
// (104) or in a grid with quantity purchase (4). An exchange is 8002; the panel then reloads its own
// event with 8004 to the detail URL it was given and refills itself. A panel takes only the replies to
// the URLs it asked.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
class ScrollView;
}  // namespace engine
class BoxGameEventInfo;
class ExchangeGemItem;
class GameEventData;
class GameExchangeEquipEvent;
class GameExchangeGemEvent;
class GridPoolGroup;
class VerticalPoolGroup;

// The exchange-and-reload behaviour the three panels share.
class ExchangePanel : public MonoEventHandler {
public:
    static constexpr float kSubWidth = 670;
    static constexpr float kSubHeight = 235;
    static constexpr int kNoLimit = 999;

    // Sends 8002 to a ready exchange URL (nothing for an empty one).
    void SendExchange(const std::string& url);
    // 8004 to m_UrlEventDetail.
    void ReloadEvent();
    void ButtonHelpClick();
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<BoxGameEventInfo> m_BoxEventInfo;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    std::string m_UrlEventDetail;
    bool m_InitPool = false;

protected:
    // The detail on show (for the reload's id and flags) and the template its reload is read with.
    virtual GameEventData* Shown() const = 0;
    virtual int ReloadTemplate() const = 0;
    // Refills from a reloaded detail; false when it is not of the panel's record kind.
    virtual bool Refill(std::shared_ptr<GameEventData> detail) = 0;
    void SubSize(engine::SceneObject* list, bool listHeightOnly);

private:
    std::vector<std::string> m_SentExchanges;
    std::string m_SentReload;
};

class PanelExchangeEquipEvent : public ExchangePanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelExchangeEquipEvent";
    void LoadEventData(const std::string& urlEventDetail, std::shared_ptr<GameExchangeEquipEvent> gameEvent);
    void LoadEvent(std::shared_ptr<GameExchangeEquipEvent> gameEvent, bool reload);
    void ChooseSet(const std::vector<int64_t>& data);

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    std::shared_ptr<GameExchangeEquipEvent> m_GameEvent;
    std::vector<int64_t> dataSetItemChoose;

protected:
    GameEventData* Shown() const override;
    int ReloadTemplate() const override { return 11; }
    bool Refill(std::shared_ptr<GameEventData> detail) override;
};

class PanelExchangeGemEvent : public ExchangePanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelExchangeGemEvent";
    static constexpr const char* kDefaultBgr = "Event/event_13";
    void LoadEventData(const std::string& urlEventDetail, std::shared_ptr<GameExchangeGemEvent> gameEvent,
                       bool isPopup);
    void LoadEvent(std::shared_ptr<GameExchangeGemEvent> gameEvent);
    void ItemBuyClick(const ExchangeGemItem& item);

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_BgrPopup;
    std::shared_ptr<GameExchangeGemEvent> m_GameEvent;

protected:
    GameEventData* Shown() const override;
    int ReloadTemplate() const override { return 104; }
    bool Refill(std::shared_ptr<GameEventData> detail) override;
};

class PanelExchangeItemEvent : public ExchangePanel {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelExchangeItemEvent";
    void LoadEventData(const std::string& urlEventDetail, std::shared_ptr<GameExchangeGemEvent> gameEvent);
    void LoadEvent(std::shared_ptr<GameExchangeGemEvent> gameEvent);
    // The row's click: price per exchange, remain (-1 = no limit of its own).
    void ItemExchange(const ExchangeGemItem& row, int64_t price, int remain);
    // The most the purchase popup offers: remain, or owned / price for no limit (999 when the price is
    // 0 or less).
    static int LimitOf(int64_t price, int remain, int64_t owned);

    engine::Ref<GridPoolGroup> m_PoolGroup;
    std::shared_ptr<GameExchangeGemEvent> m_GameEvent;

protected:
    GameEventData* Shown() const override;
    int ReloadTemplate() const override { return 104; }
    bool Refill(std::shared_ptr<GameEventData> detail) override;

private:
    void Confirm(const ExchangeGemItem& row, int count);
};
