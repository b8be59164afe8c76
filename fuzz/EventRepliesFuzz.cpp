// What the event service sends: event details of every template, trip details, banner texts and URL
// templates. The first byte picks the reader (and, for details, the template id), the rest is its input.
#include <string>

#include "FuzzSupport.h"
#include "content/DbManager.h"
#include "events/EventUtils.h"
#include "events/GameEventData.h"
#include "events/GameEventInfo.h"
#include "events/HttpEventLoader.h"
#include "events/KvTextBannerData.h"
#include "events/LibEvent.h"
#include "state/context/GameContext.h"
#include "state/models/MonsterModel.h"

namespace {

constexpr int kTemplates[] = {0,  1,  2,  3,  4,   5,   6,   7,   8,   9,   10,  11,  12,  13, 14,
                              15, 16, 17, 24, 102, 104, 106, 109, 113, 114, 202, 206, 302, 602};
constexpr size_t kTemplateCount = sizeof(kTemplates) / sizeof(kTemplates[0]);

void Urls(const std::string& text) {
    // The input as a relative URL, as an absolute one and as a value put into placeholders.
    HttpEventLoader::GetUrlGetRewardExchangeItemEvent(text, 1, 2, 3);
    HttpEventLoader::GetUrlExchangeItemEvent(text, 1, text);
    HttpEventLoader::ResolveUrl(HttpEventLoader::URL_BASE, text);
    HttpEventLoader::ResolveUrl(text, "https://ev.test/x");
    EventUtils::ReplaceUrlEventParametersWithEventId(text, 4);
    LibEvent::ConvertUrlAllEvents(text, text, text, text, text, text, text);
    LibEvent::CovertUrlForSnowFlake(text, {1, 2});
    std::string url = "{code}{times}" + text + "{code}";
    HttpEventLoader::FillPlaceholders(url, {{"{code}", text}, {"{times}", "{code}"}});
    LibEvent::ConvertStringToArrayObject(text);
    LibEvent::ConvertStringToListObject(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    DbManager::ClearInstance();
    auto monster = std::make_shared<MonsterModel>();
    monster->m_MonsterId = 5;
    DbManager::GetInstance().m_ListMonsterModel.push_back(monster);
    GameContext& context = GameContext::GetIntance();
    context.m_UrlBase = "https://ev.test";
    context.m_Session = "session";
    HttpEventLoader::URL_BASE = "https://ev.test";

    const std::string text = fuzzsupport::Text(data + 1, size - 1);
    const unsigned pick = data[0];
    if (pick < kTemplateCount * 4) {
        HttpEventLoader::ParseEventData(kTemplates[pick % kTemplateCount], text);
    } else if (pick < kTemplateCount * 4 + 16) {
        TripInfo trip;
        HttpEventLoader::ParseTripEvent(text, trip);
        HttpEventLoader::ParseExchangeItemEvent(text);
    } else if (pick < kTemplateCount * 4 + 48) {
        for (const auto& line : KvEvent::KvTextBannerData::ParseTextBannerData(text)) line.PrintBannerData();
    } else {
        Urls(text);
    }
    fuzzsupport::Stop();
    return 0;
}
