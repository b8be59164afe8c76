#pragma once
// The event host's item exchange panel (template 4): the banner with the event currency's count and a
// grid of offers. The first detail reply builds the grid; each later one (after an exchange) refreshes
// the banner's count and, when the number of offers is unchanged, every cell in place. An offer of
// remain 1 asks for a confirmation; any other asks for a quantity bounded by what the player can pay.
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
class KvCellItemExchange;

class KvItemExchangeEvent : public KvExchangeRoundTrip<KvItemExchangeEvent> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvItemExchangeEvent";
    static constexpr const char* kGridTemplatePath = "Prefabs/KvEvent/KvGridItemExchange";
    static constexpr int kQuantityLimit = 999;

    // The class's id block, taken at first use and kept for the run.
    static int SV_STARTER;
    static int SV_LOAD_EVENT_DETAIL;
    static int SV_EXCHANGE_ITEM;
    static void InitServiceIds();
    static int DetailId() { return SV_LOAD_EVENT_DETAIL; }
    static int ExchangeId() { return SV_EXCHANGE_ITEM; }
    static constexpr const char* kDetailName = "Item exchange";
    static constexpr bool kLogDetailAsError = false;

    KvItemExchangeEvent();

    // Nothing for a reply that is no JSON object.
    static std::optional<KvItemExchangeEventData> ParseEventDetail(const std::string& json);
    void SetDataEvent(const KvItemExchangeEventData& data);
    void UpdateDataEvent(const KvItemExchangeEventData& data);
    void ItemExchangeClick(const KvItemExchangeElement& element);
    void RequestExchangeItem(const KvItemExchangeElement& element, int number);

    engine::Ref<engine::SceneObject> m_TfScrollContent;
    std::shared_ptr<const engine::Template> m_PrefabCell;
    std::shared_ptr<const engine::Template> m_PrefabGrid;
    std::vector<engine::Ref<KvCellItemExchange>> _listGoCellItem;
    engine::Ref<KvBannerEvent> _bannerEvent;
    // The detail on show (the currency model of the banner and the quantity popup).
    KvItemExchangeEventData _data;

private:
    void RefreshFeat();
};
