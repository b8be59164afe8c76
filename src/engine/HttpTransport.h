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
    double timeoutSeconds = 0;         // whole exchange; 0 = none
    double connectTimeoutSeconds = 0;  // until the connection stands; 0 = the transport's default
    // Ends the exchange when fewer than lowSpeedBytes a second arrive for lowSpeedSeconds; 0 = off.
    uint32_t lowSpeedBytes = 0;
    double lowSpeedSeconds = 0;
    // The most body bytes taken; a reply that passes it ends as a transport failure. 0 = no bound
    // (WebRequest always sets one).
    uint64_t maxBodyBytes = 0;
    // When set, the body streams into this file (made or truncated) instead of memory.
    std::string bodyFile;
};

// How a request ended. A reply of any status is a success; transportFailure means no reply.
struct HttpOutcome {
    uint64_t id = 0;
    bool transportFailure = false;
    std::string error;  // empty on success
    int status = 0;     // 0 on transport failure
    Bytes body;         // empty on transport failure, and when the body went to the request's bodyFile
    bool bodyInFile = false;
    bool bodyFileFailed = false;  // the transport failure is the body file's: it could not be written
    uint64_t bodyBytes = 0;       // the body's size, in memory or in the file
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

// The error of a reply that passed its request's bound.
std::string ReplyTooLarge(uint64_t maxBytes);
bool IsReplyTooLarge(const std::string& error);

// Installs the transport new requests use (not owned; nullptr = the built-in curl transport).
// Requests in flight on the previous transport end as aborted transport failures.
void SetHttpTransport(HttpTransport* transport);
HttpTransport& CurrentHttpTransport();

}  // namespace engine
