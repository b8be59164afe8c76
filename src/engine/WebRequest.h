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
    // Time-out of the whole exchange in seconds; 0 = none. Read at Send.
    double timeoutSeconds = 0;

    // Hands the request to the transport; a second call only warns.
    void Send();
    // Ends the request now as a transport failure ("Request aborted"); nothing when already done.
    void Abort();

    bool isDone() const { return m_done; }
    bool IsTransportFailure() const { return m_transportFailure; }
    const std::string& error() const { return m_error; }
    int status() const { return m_status; }
    const Bytes& body() const { return m_body; }
    std::string text() const { return std::string(m_body.begin(), m_body.end()); }
    // 0..1 while the body arrives (0 while its size is unknown), 1 once done.
    float downloadProgress() const;
    // Body bytes received so far; the body's size once done.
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
    std::string m_error;
    int m_status = 0;
    Bytes m_body;
};

}  // namespace engine
