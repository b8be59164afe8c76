#pragma once
// The Easter pray panel (template 16): a carousel of three statues, the front one selected. A statue
// may be unlocked, refreshed or have its current reward exchanged, each when the server gives it the
// URL and for a price in event items; a tap on a statue opens every statue's possible rewards.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ItemConsumable;
class KvBoxEasterStatues;
class KvEasterStatue;

class KvEasterStatueData {
public:
    int m_StatueId = 0;  // its place in the reply's list
    std::string m_PathStatue;
    std::string m_Name;
    std::vector<int64_t> m_ListDataRandomReward;
    std::vector<int64_t> m_ListDataCurrentReward;
    std::string m_ActiveUrl;
    std::string m_RefreshUrl;
    std::string m_ExchangeUrl;
    std::vector<int64_t> m_ListDataExchangeCost;
    int m_Limit = 0;
    std::string m_LimitDesc;
};

class KvEasterPrayEventData {
public:
    std::string m_PathBgr;
    std::string m_Desc;
    std::shared_ptr<ItemConsumable> m_ItemConsumeMaterial1;
    std::shared_ptr<ItemConsumable> m_ItemConsumeMaterial2;
    std::shared_ptr<ItemConsumable> m_ItemConsumeCostActive;
    std::shared_ptr<ItemConsumable> m_ItemConsumeCostRefresh;
    std::vector<KvEasterStatueData> m_ListStatueData;
};

class KvEasterPrayEvent : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvEasterPrayEvent";

    static int SV_STARTER();
    static int SV_LOAD_EVENT_DETAIL() { return SV_STARTER() + 1; }
    static int SV_ACTIVE_STATUE() { return SV_STARTER() + 2; }
    static int SV_REFRESH_STATUE() { return SV_STARTER() + 3; }
    static int SV_EXCHANGE_ITEM_OF_STATUE() { return SV_STARTER() + 4; }

    // The detail record; an empty one (no statue) for a text that is not a JSON object.
    static std::shared_ptr<KvEasterPrayEventData> ParseEventDetail(const std::string& strJson);

    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void Start() override;

    void InitContent();
    void ReloadEvent();
    void LoadEventData(std::shared_ptr<KvEasterPrayEventData> data);
    void UpdateEventData(std::shared_ptr<KvEasterPrayEventData> data);
    void ButtonLeftClick();
    void ButtonRightClick();
    void ButtonHelpClick();
    void ButtonActiveClick();
    void ButtonRefreshClick();
    void ButtonExchangeClick();
    void OnStatueChanged(KvEasterStatue* statue);
    void OnStatueClicked(KvEasterStatue* statue);

    engine::Ref<engine::SceneObject> m_GoContent;
    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::Text> m_TextNumberItem1;
    engine::Ref<engine::Text> m_TextNumberItem2;
    engine::Ref<engine::Image> m_ImageIconItem1;
    engine::Ref<engine::Image> m_ImageIconItem2;
    engine::Ref<KvBoxEasterStatues> m_BoxStatues;
    engine::Ref<engine::SceneObject> m_GoButtonRefresh;
    engine::Ref<engine::SceneObject> m_GoButtonActive;
    engine::Ref<engine::SceneObject> m_GoButtonExchange;
    engine::Ref<engine::Image> m_ImageItemRefresh;
    engine::Ref<engine::Image> m_ImageItemActive;
    engine::Ref<engine::Image> m_ImageItemExchange;
    engine::Ref<engine::Text> m_TextItemRefreshCost;
    engine::Ref<engine::Text> m_TextItemActiveCost;
    engine::Ref<engine::Text> m_TextItemExchangeCost;
    engine::Ref<engine::Text> m_TextActionRefresh;
    engine::Ref<engine::Text> m_TextActionActive;
    engine::Ref<engine::Text> m_TextActionExchange;
    engine::Ref<engine::Text> m_TextLimit;
    std::shared_ptr<KvEasterPrayEventData> _eventData;
    bool _firstLoad = true;
    std::optional<KvEasterStatueData> _currentStatueData;  // the front statue's record

private:
    void ShowMaterials();
    // The price check, the confirmation and, on accept, the request.
    void Act(const std::string& url, const std::shared_ptr<ItemConsumable>& price, const char* confirmKey,
             int serviceId);
};
