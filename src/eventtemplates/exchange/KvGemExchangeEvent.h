#pragma once
// The event host's gem exchange panel (template 104): the banner with the event currency's count and a
// list of offers, each with its whole reward list. Every exchange asks for a confirmation and takes one.
// The first detail reply builds the list; later ones refresh in place when the offer count is unchanged.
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
class KvCellGemExchange;

class KvGemExchangeEvent : public KvExchangeRoundTrip<KvGemExchangeEvent> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvGemExchangeEvent";

    static int SV_STARTER;
    static int SV_LOAD_EVENT_DETAIL;
    static int SV_EXCHANGE_ITEM;
    static void InitServiceIds();
    static int DetailId() { return SV_LOAD_EVENT_DETAIL; }
    static int ExchangeId() { return SV_EXCHANGE_ITEM; }
    static constexpr const char* kDetailName = "Gem exchange";
    static constexpr bool kLogDetailAsError = false;

    KvGemExchangeEvent();

    // Nothing for a reply that is no JSON object.
    static std::optional<KvGemExchangeEventData> ParseEventDetail(const std::string& json);
    void SetDataEvent(const KvGemExchangeEventData& data);
    void UpdateDataEvent(const KvGemExchangeEventData& data);
    void ItemExchangeClick(const KvGemExchangeElement& element);
    void RequestExchangeItem(const KvGemExchangeElement& element);

    engine::Ref<engine::SceneObject> m_TfScrollContent;
    std::shared_ptr<const engine::Template> m_PrefabCell;
    std::vector<engine::Ref<KvCellGemExchange>> _listGoCellItem;
    engine::Ref<KvBannerEvent> _bannerEvent;
    std::shared_ptr<ItemModel> _itemFeat;
};
