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
#include "eventtemplates/exchange/KvExchangeData.h"
#include "eventtemplates/exchange/KvExchangeRoundTrip.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine
class KvBannerEvent;
class KvCellEquipmentExchange;

class KvEquipmentExchangeEvent : public KvExchangeRoundTrip<KvEquipmentExchangeEvent> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvEquipmentExchangeEvent";

    static int SV_STARTER;
    static int SV_LOAD_EVENT_DETAIL;
    static int SV_EXCHANGE_EQUIPMENT;
    static void InitServiceIds();
    static int DetailId() { return SV_LOAD_EVENT_DETAIL; }
    static int ExchangeId() { return SV_EXCHANGE_EQUIPMENT; }
    static constexpr const char* kDetailName = "Equipment exchange";
    static constexpr bool kLogDetailAsError = true;

    KvEquipmentExchangeEvent();

    // Nothing for a reply that is no JSON object.
    static std::optional<KvEquipmentExchangeEventData> ParseEventDetail(const std::string& json);
    void SetDataEvent(const KvEquipmentExchangeEventData& data);
    void UpdateDataEvent(const KvEquipmentExchangeEventData& data);
    void EquipmentExchangeClick(const KvEquipmentExchangeElement& element);
    void RequestExchangeItem(const KvEquipmentExchangeElement& element);

    engine::Ref<engine::SceneObject> m_TfScrollContent;
    std::shared_ptr<const engine::Template> m_PrefabCell;
    std::vector<engine::Ref<KvCellEquipmentExchange>> _listGoCellItem;
    engine::Ref<KvBannerEvent> _bannerEvent;
};
