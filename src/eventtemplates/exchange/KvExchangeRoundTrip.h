#pragma once
// The round trip the exchange panels share: the detail request, a detail reply's first fill or (later)
// refresh, and an exchange reply's reward followed by a reload. A detail that is no JSON object is
// logged and changes nothing. Panel gives its two ids (DetailId, ExchangeId), kDetailName,
// kLogDetailAsError, ParseEventDetail, SetDataEvent and UpdateDataEvent.
#include <string>

#include "engine/Debug.h"
#include "eventtemplates/KvGameEventBehavior.h"
#include "eventtemplates/exchange/KvExchangeSupport.h"
#include "requests/DataSender.h"

class KvEventHeadlineInfo;

template <class Panel>
class KvExchangeRoundTrip : public KvGameEventBehavior {
public:
    void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) override {
        KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
        ReloadEvent();
    }

    void ReloadEvent() {
        const std::string url = DetailUrl();
        if (url.empty() || !m_DataSender) return;
        m_DataSender->RequestEvent(Panel::DetailId(), url);
    }

    void ProcessKEvent(int serviceId, const engine::Bytes* data) override {
        KvGameEventBehavior::ProcessKEvent(serviceId, data);
        Panel& panel = static_cast<Panel&>(*this);
        if (serviceId == Panel::DetailId()) {
            const std::string body = KvExchangeSupport::BodyOf(data);
            if (Panel::kLogDetailAsError)
                engine::Debug::LogError(body);
            else
                engine::Debug::Log(body);
            auto parsed = Panel::ParseEventDetail(body);
            if (!parsed) {
                engine::Debug::LogWarning(std::string("---- ") + Panel::kDetailName +
                                          " detail is no JSON object: ignored");
                return;
            }
            if (_firstLoad) {
                _firstLoad = false;
                panel.SetDataEvent(*parsed);
            } else {
                panel.UpdateDataEvent(*parsed);
            }
            return;
        }
        if (serviceId == Panel::ExchangeId()) {
            UpdateAndShowEventReward(KvExchangeSupport::BodyOf(data));
            ReloadEvent();
        }
    }

    bool _firstLoad = true;
};
