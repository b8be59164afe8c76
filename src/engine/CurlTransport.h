#pragma once
// The app's HTTP transport: libcurl's multi interface on a network thread of its own, many exchanges
// in flight. The thread waits in curl_multi_poll and is woken when a request is added or aborted; Poll
// only collects what it finished, so a reply is delivered in the first frame after it arrived.
// TLS is verified (curl's defaults); redirects are not followed.
#include <memory>

#include "engine/HttpTransport.h"

namespace engine {

class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Start(const HttpRequestInfo& request) override;
    void Poll(std::vector<HttpOutcome>& finished) override;
    HttpProgress Progress(uint64_t id) const override;
    void Abort(uint64_t id) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
