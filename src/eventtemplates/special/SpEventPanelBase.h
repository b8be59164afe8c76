#pragma once
// Base of the special-event popup's panels. The popup tells a new panel its event id, then its detail
// URL; a panel sends its requests with Send and takes a reply under a service id only when the reply
// answers the URL it sent last under that id (the ids repeat across panel kinds, and hidden panels stay
// registered).
#include <map>
#include <string>

#include "frame/base/MonoEventHandler.h"

class SpEventPanelBase : public MonoEventHandler {
public:
    // The record the server link hands out for a web request that failed on the way.
    static constexpr int kNetworkFailure = 7895;

    virtual void GetEventId(int eventId);
    virtual void LoadEventDetail(const std::string& url) = 0;
    // The panel's tab opened again.
    virtual void OnEventResume();

protected:
    // A web-service GET of url under serviceId, remembered as this panel's latest request of that id.
    void Send(int serviceId, const std::string& url);
    // Whether the reply being handed out answers this panel's latest request under serviceId (for a
    // network failure, 7895, pass FailedServiceId of its data: it carries the failed request's URL).
    bool IsMyReply(int serviceId) const;
    // The service id a network-failure record (7895) names; -1 when data is no such record.
    static int FailedServiceId(const engine::Bytes* data);
    // The request under serviceId is answered: a later reply with the same URL is no longer taken.
    void Answered(int serviceId);

private:
    std::map<int, std::string> m_AskedUrls;
};
