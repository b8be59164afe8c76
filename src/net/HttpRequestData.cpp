/*
 * Moves the given id and URL into a plain record.
 */
#include "net/HttpRequestData.h"

#include <utility>

HttpRequestData::HttpRequestData(int serviceId, std::string urlRequest)
    : m_ServiceId(serviceId), m_UrlRequest(std::move(urlRequest)) {}
