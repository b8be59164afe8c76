#pragma once
// The event service's URLs and detail replies. A filled URL carries the session: none is ever logged.
// Every value put into a placeholder is URL-escaped (numbers are unchanged). A URL from the service
// is relative to the event root unless it begins with "http" (any letter case); the URL, a relative one
// once joined to the root, is used only when its scheme, host and port are the root's, and is
// otherwise refused: the builder logs it and returns the empty text, and nothing may be sent.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GameEventData;
class GameExchangeItemEvent;
class TripInfo;

class HttpEventLoader {
public:
    // Set from a successful account login ("apiEventRoot", "apiEventListUrl").
    static std::string URL_BASE;
    static std::string URL_EVENT_LIST;

    // The follow-up request of template 114's detail: the first sub-event of its fund.
    static constexpr int SERVICE_QUY_TRUONG_THANH_V2 = 615;

    // root + url for a relative url, url itself for an absolute one, when the result is on the root's
    // origin; "" (and a log line naming only the host) for anything elsewhere.
    static std::string ResolveUrl(const std::string& root, const std::string& url);
    // Every occurrence of each placeholder replaced, in order, by its escaped value.
    static void FillPlaceholders(std::string& url,
                                 const std::vector<std::pair<std::string_view, std::string>>& fills);

    static std::string GetUrlListEvents(int type);
    static std::string GetUrlEventDetail(const std::string& url, int eventId);
    static std::string GetUrlGetRewardEventCommon(const std::string& url, int eventId, int rowIndex);
    static std::string GetUrlGetReward7DaysLoginEvent(const std::string& url, int eventId, int rowIndex);
    static std::string GetUrlGetRewardAccumulatedEvent(const std::string& url, int eventId, int rowIndex);
    static std::string GetUrlGetRewardGrowthFundEvent(const std::string& url, int eventId, int rowIndex);
    static std::string GetUrlStrikeBattlegroundEvent(const std::string& url, int eventId, int campIndex);
    static std::string GetUrlGetRewardExchangeItemEvent(const std::string& url, int eventId, int rowIndex,
                                                        int numberBuy);
    static std::string GetUrlEventHitBoss(const std::string& url, int eventId);
    static std::string GetUrlExchangeItemEvent(const std::string& url, int eventId,
                                               const std::string& selectedItem);
    static std::string GetUrlBXHBattlegroundEvent(const std::string& url);
    static std::string GetUrlAccumulatedRewardsBattlegroundEvent(const std::string& url);
    static std::string GetUrlTripDetail(const std::string& url, int eventId);
    static std::string GetUrlMove(const std::string& url);
    static std::string GetRewardNodeTrip(const std::string& url);
    static std::string GetUrlInfoMission7DaysEvents(const std::string& url);
    static std::string GetUrlDiscountEvents(const std::string& url, int eventId);
    static std::string GetUrlBuyDiscount(const std::string& url, int eventId, int rowIndex);
    static std::string GetUrlEasterPray(const std::string& url);

    // The detail record of a template's reply; null for template 8 and every id without a parser.
    // Template 114 also asks for its first sub-event (615) when it has one.
    static std::shared_ptr<GameEventData> ParseEventData(int templateId, const std::string& json);
    // Kept beside the dispatch: no template id selects it.
    static std::shared_ptr<GameExchangeItemEvent> ParseExchangeItemEvent(const std::string& json);
    // Completes trip from its detail reply (8006) and returns it.
    static TripInfo& ParseTripEvent(const std::string& json, TripInfo& trip);
};
