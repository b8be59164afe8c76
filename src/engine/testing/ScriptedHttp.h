#pragma once
// A fake HTTP transport for tests: installed while alive, it records every request and answers only
// what the test tells it to. An answer given now completes its request at the next WebRequest::PollAll.
// Engine::Shutdown puts the curl transport back, so make it after the fixture's SetUp (in the test
// body or a derived SetUp), not as a member built before it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/HttpTransport.h"

namespace engine::testing {

class ScriptedHttp final : public HttpTransport {
public:
    struct Request {
        uint64_t id = 0;
        std::string method;
        std::string url;
        HttpHeaders headers;
        Bytes body;
        double timeoutSeconds = 0;
        bool answered = false;  // replied, failed or aborted
        bool aborted = false;

        // Value of a header (name compared case-insensitively); empty when absent.
        std::string header(std::string_view name) const;
        bool hasHeader(std::string_view name) const;
        std::string bodyText() const { return std::string(body.begin(), body.end()); }
    };
    using Predicate = std::function<bool(const Request&)>;

    ScriptedHttp();
    ~ScriptedHttp() override;
    ScriptedHttp(const ScriptedHttp&) = delete;
    ScriptedHttp& operator=(const ScriptedHttp&) = delete;

    // Every request started while installed, in send order (indexes used below).
    const std::vector<Request>& Requests() const { return m_requests; }
    size_t Count() const { return m_requests.size(); }
    const Request& At(size_t index) const;
    // Indexes of requests not yet answered, in send order.
    std::vector<size_t> Pending() const;

    // Answers one request; a wrong index or an answered request is a test failure.
    void Reply(size_t index, int status, std::string_view body = {});
    void Reply(size_t index, int status, Bytes body);
    void Fail(size_t index, std::string error = "Couldn't connect to server");
    // Answers the first unanswered request matching pred; false (and a test failure) when none does.
    bool Reply(const Predicate& pred, int status, std::string_view body = {});
    bool Fail(const Predicate& pred, std::string error = "Couldn't connect to server");

    // Queued answers for requests started later whose URL starts with urlPrefix: the first queued
    // answer that matches is used; it serves `times` requests (0 = every one).
    void QueueReply(std::string urlPrefix, int status, std::string_view body = {}, int times = 1);
    void QueueFail(std::string urlPrefix, std::string error = "Couldn't connect to server", int times = 1);

    // HttpTransport
    void Start(const HttpRequestInfo& request) override;
    void Poll(std::vector<HttpOutcome>& finished) override;
    HttpProgress Progress(uint64_t) const override { return {}; }
    void Abort(uint64_t id) override;

private:
    struct Queued {
        std::string prefix;
        HttpOutcome outcome;
        int remaining;  // 0 = unlimited
    };
    bool Answer(size_t index, HttpOutcome outcome);
    std::vector<Request> m_requests;
    std::vector<HttpOutcome> m_ready;
    std::vector<Queued> m_queued;
};

}  // namespace engine::testing
