#pragma once
// One queued web-service GET: its service id and the complete URL with its query.
#include <string>

class HttpRequestData {
public:
    HttpRequestData() = default;
    HttpRequestData(int serviceId, std::string urlRequest);

    int m_ServiceId = -1;
    std::string m_UrlRequest;
};
