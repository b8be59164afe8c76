#pragma once
// A real HTTP server on 127.0.0.1 for tests, on a free port chosen at construction. Routes are matched
// by method and exact path; every request is recorded before its route runs. A route can answer after
// a delay, drop the connection after the reply's headers (a transport failure for the client), never
// answer, flood (a chunked body of filler that never ends) or drip (a chunked body of one byte every
// dripSeconds, never ending). The destructor releases waiting routes and stops the server.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::testing {

struct LoopbackRequest {
    std::string method;
    std::string path;   // without the query
    std::string query;  // raw, without "?"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::string header(std::string_view name) const;  // case-insensitive; empty when absent
    bool hasHeader(std::string_view name) const;
    std::string param(std::string_view name) const;  // decoded query parameter; empty when absent
};

struct LoopbackReply {
    LoopbackReply(int status_ = 200, std::string body_ = {}, std::string contentType_ = "text/plain",
                  std::vector<std::pair<std::string, std::string>> headers_ = {})
        : status(status_),
          body(std::move(body_)),
          contentType(std::move(contentType_)),
          headers(std::move(headers_)) {}
    int status;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
};

enum class LoopbackMode { Answer, Drop, Silence, Flood, Drip };

struct LoopbackRouteOptions {
    double delaySeconds = 0;
    LoopbackMode mode = LoopbackMode::Answer;
    double dripSeconds = 1;
};

class LoopbackHttpPeer {
public:
    using Request = LoopbackRequest;
    using Reply = LoopbackReply;
    using Mode = LoopbackMode;
    using RouteOptions = LoopbackRouteOptions;
    using Handler = std::function<Reply(const Request&)>;

    LoopbackHttpPeer();
    ~LoopbackHttpPeer();
    LoopbackHttpPeer(const LoopbackHttpPeer&) = delete;
    LoopbackHttpPeer& operator=(const LoopbackHttpPeer&) = delete;

    // "http://127.0.0.1:PORT", no trailing "/".
    std::string url() const;
    int port() const;

    // Adds or replaces the route for (method, path); unrouted requests get 404 "no route".
    void Route(std::string method, std::string path, Handler handler, RouteOptions options = {});
    void Route(std::string method, std::string path, int status, std::string body, RouteOptions options = {});

    std::vector<Request> Requests() const;
    size_t RequestCount() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine::testing
