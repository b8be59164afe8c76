#pragma once
// One HTTP exchange, GET or PUT, carried by the current HttpTransport (curl multi by default).
// The frame's HTTP phase calls PollAll, which never blocks; a routine waits with `co_await request`.
//
// Outcome: a reply of any status (404 and 500 included) is a success with its body; no reply at all
// (refused, DNS, TLS, time-out, dropped connection, Abort) is a transport failure: status 0, no body,
// an error text. Redirects are not followed. A PUT carries exactly the given body and only the headers
// set here (no Content-Type, no Expect).
//
// Completion order: each PollAll marks what the transport reports finished; requests that finish
// in the same poll are marked in the order they were sent.
//
// Bounds: a body is taken up to maxBodyBytes (a default cap when 0); one that passes it ends as a
// transport failure at once, with one warning, and is never held beyond it. A body given a file streams
// there instead of memory; a request that fails leaves no such file behind.
//
// Dropping the last reference to a request in flight aborts it, so a routine that dies while waiting
// leaves nothing running.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/HttpTransport.h"
#include "engine/Types.h"

namespace engine {

class WebRequest {
    struct Token {};

public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Put(std::string url, Bytes body);

    WebRequest(Token, std::string method, std::string url, Bytes body);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Sets (or replaces, names compared case-insensitively) a request header; before Send only.
    void SetHeader(std::string name, std::string value);
    // The cap on a body when maxBodyBytes is 0.
    static constexpr uint64_t kDefaultMaxBodyBytes = 16u << 20;

    // Read at Send: time-out of the whole exchange in seconds (0 = none); of the connection alone
    // (0 = the transport's); the low-speed limit (fewer than lowSpeedBytes a second for lowSpeedSeconds
    // ends it; 0 = off); the bound on the body.
    double timeoutSeconds = 0;
    double connectTimeoutSeconds = 0;
    uint32_t lowSpeedBytes = 0;
    double lowSpeedSeconds = 0;
    uint64_t maxBodyBytes = 0;
    // Streams the body into path (made 0600 or truncated) instead of memory; before Send only.
    void SetBodyFile(std::string path);
    const std::string& bodyFile() const { return m_info.bodyFile; }

    // Hands the request to the transport; a second call only warns.
    void Send();
    // Ends the request now as a transport failure ("Request aborted"); nothing when already done.
    void Abort();

    bool isDone() const { return m_done; }
    bool IsTransportFailure() const { return m_transportFailure; }
    // The failure is the body file's (no room, no access), not the peer's.
    bool IsBodyFileFailure() const { return m_bodyFileFailure; }
    const std::string& error() const { return m_error; }
    int status() const { return m_status; }
    const Bytes& body() const { return m_body; }
    std::string text() const { return std::string(m_body.begin(), m_body.end()); }
    // 0..1 while the body arrives (0 while its size is unknown), 1 once done.
    float downloadProgress() const;
    // Body bytes received so far; the body's size once done (in memory or in the body file).
    uint64_t downloadedBytes() const;

    const std::string& method() const { return m_info.method; }
    const std::string& url() const { return m_info.url; }
    const HttpHeaders& headers() const { return m_info.headers; }

    // The frame's HTTP phase: non-blocking poll of the transport, marks finished requests.
    static void PollAll();
    static size_t InFlightCount();

private:
    friend struct WebRequestRegistry;
    void Finish(HttpOutcome outcome);

    HttpRequestInfo m_info;
    HttpTransport* m_transport = nullptr;  // set while in flight
    bool m_sent = false;
    bool m_done = false;
    bool m_transportFailure = false;
    bool m_bodyFileFailure = false;
    std::string m_error;
    int m_status = 0;
    Bytes m_body;
    uint64_t m_bodyBytes = 0;
};

}  // namespace engine
