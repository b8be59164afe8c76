#pragma once
// The event host's equipment exchange panel (template 11): the banner (picture and text lines) and a
// list of offers. The exchange asks for a confirmation and sends the offer's selected pieces as one
// JSON array text; an offer without a selection only toasts. The first detail reply builds the list;
// later ones refill every cell in place when the offer count is unchanged (so a choice does not outlive
// an exchange).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "eventtemplates/KvGameEventBehavior.h"
#include "eventtemplates/exchange/KvExchangeData.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine
class KvBannerEvent;
class KvCellEquipmentExchange;

class KvEquipmentExchangeEvent : public KvGameEventBehavior {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvEquipmentExchangeEvent";

    static int SV_STARTER;
    static int SV_LOAD_EVENT_DETAIL;
    static int SV_EXCHANGE_EQUIPMENT;
    static void InitServiceIds();

    KvEquipmentExchangeEvent();

    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override;
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    void ReloadEvent();

    // Nothing for a reply that is no JSON object.
    static std::optional<KvEquipmentExchangeEventData> ParseEventDetail(const std::string& json);
    void SetDataEvent(const KvEquipmentExchangeEventData& data);
    void UpdateDataEvent(const KvEquipmentExchangeEventData& data);
    void EquipmentExchangeClick(const KvEquipmentExchangeElement& element);
    void RequestExchangeItem(const KvEquipmentExchangeElement& element);

    engine::Ref<engine::SceneObject> m_TfScrollContent;
    std::shared_ptr<const engine::Template> m_PrefabCell;
    bool _firstLoad = true;
    std::vector<engine::Ref<KvCellEquipmentExchange>> _listGoCellItem;
    engine::Ref<KvBannerEvent> _bannerEvent;
};
