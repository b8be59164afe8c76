#pragma once
// What carries WebRequests: curl multi in the app, a scripted fake or a loopback peer in tests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Types.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One request as handed to a transport; `id` grows with every Send, so it is the send order.
struct HttpRequestInfo {
    uint64_t id = 0;
    std::string method;  // "GET" or "PUT"
    std::string url;
    HttpHeaders headers;  // in the order set, names unique (case-insensitive)
    Bytes body;
    double timeoutSeconds = 0;  // whole exchange; 0 = none
};

// How a request ended. A reply of any status is a success; transportFailure means no reply.
struct HttpOutcome {
    uint64_t id = 0;
    bool transportFailure = false;
    std::string error;  // empty on success
    int status = 0;     // 0 on transport failure
    Bytes body;         // empty on transport failure
};

struct HttpProgress {
    uint64_t downloadedBytes = 0;
    int64_t expectedBytes = -1;  // -1 while unknown
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Begins the exchange; never blocks. Its outcome comes from a later Poll.
    virtual void Start(const HttpRequestInfo& request) = 0;
    // Non-blocking: moves the exchange forward and appends the ones that ended since the last call.
    virtual void Poll(std::vector<HttpOutcome>& finished) = 0;
    // Body bytes received so far by an exchange in flight.
    virtual HttpProgress Progress(uint64_t id) const = 0;
    // Ends an exchange in flight; its outcome is never reported.
    virtual void Abort(uint64_t id) = 0;
};

// Installs the transport new requests use (not owned; nullptr = the built-in curl transport).
// Requests in flight on the previous transport end as aborted transport failures.
void SetHttpTransport(HttpTransport* transport);
HttpTransport& CurrentHttpTransport();

}  // namespace engine
