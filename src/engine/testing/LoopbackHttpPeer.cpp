/*
 * Runs a real httplib server on its own thread and sends every request it accepts to one handler,
 * which records it and looks up its route. The test thread and the server's workers share the
 * routes, the request list and the stop flag, all under one mutex. Delayed, silent and dripping
 * routes wait on a condition variable, so destruction can wake them before it joins the server
 * thread.
 */
#include "engine/testing/LoopbackHttpPeer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace engine::testing {

namespace {
// The four-iterator form of equal returns false for different lengths. The unsigned char casts
// matter because tolower is undefined for negative values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
    });
}
}  // namespace

// The first match wins when a header is repeated. An absent header and an empty one look the same
// here; hasHeader tells them apart.
std::string LoopbackRequest::header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return v;
    return {};
}

bool LoopbackRequest::hasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return SameName(h.first, name); });
}

// The stored query is raw and is decoded here: with "a=1&b=x%20y", the name "b" gives "x y".
std::string LoopbackRequest::param(std::string_view name) const {
    httplib::Params params;
    httplib::detail::parse_query_text(query, params);
    auto it = params.find(std::string(name));
    return it == params.end() ? std::string() : it->second;
}

// Lives on the heap at a fixed address, so the server's lambdas can hold references to it.
struct LoopbackHttpPeer::State {
    struct RouteEntry {
        Handler handler;
        RouteOptions options;
    };

    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable stopping;  // wakes delayed and silent routes
    bool stopped = false;
    std::map<std::pair<std::string, std::string>, RouteEntry> routes;
    std::vector<Request> requests;

    // A body with no end: the provider runs until the client goes or the peer stops.
    void Stream(httplib::Response& out, const RouteOptions& options) {
        out.status = 200;
        // The mode and interval are copied out because the provider runs after Handle has
        // returned, when the options it was given no longer exist.
        const bool drip = options.mode == Mode::Drip;
        const double interval = options.dripSeconds;
        out.set_chunked_content_provider(
            "application/octet-stream", [this, drip, interval](size_t, httplib::DataSink& sink) {
                static const std::string filler(64 * 1024, 'x');
                if (!sink.is_writable()) return false;
                if (!drip) return sink.write(filler.data(), filler.size());
                std::unique_lock lock(mutex);
                // Returns true only when the peer is stopping, which ends the body; a plain
                // timeout means the next byte is due.
                if (stopping.wait_for(lock, std::chrono::duration<double>(interval), [&] { return stopped; }))
                    return false;
                // The mutex is released before the write, so a slow client cannot hold up other
                // requests or the test.
                lock.unlock();
                return sink.write("x", 1);
            });
    }

    void Handle(const httplib::Request& in, httplib::Response& out) {
        Request r;
        r.method = in.method;
        r.path = in.path;
        // The query is cut from the raw target: "/a?x=1" has '?' at index 2, which leaves "x=1".
        auto q = in.target.find('?');
        if (q != std::string::npos) r.query = in.target.substr(q + 1);
        for (const auto& [n, v] : in.headers) {
            // Headers httplib adds for its own bookkeeping are not on the wire.
            if (n == "REMOTE_ADDR" || n == "REMOTE_PORT" || n == "LOCAL_ADDR" || n == "LOCAL_PORT") continue;
            r.headers.emplace_back(n, v);
        }
        r.body = in.body;

        std::unique_lock lock(mutex);
        // Recorded before the lookup, so requests that end in 404 or 503 are listed too.
        requests.push_back(r);
        auto it = routes.find({r.method, r.path});
        if (it == routes.end()) {
            out.status = 404;
            out.set_content("no route", "text/plain");
            return;
        }
        // A copy, because the waits below release the mutex and Route may replace the entry
        // meanwhile.
        RouteEntry route = it->second;
        if (route.options.delaySeconds > 0) {
            // Waiting releases the mutex, so other requests are served during the delay. Stopping
            // the peer cuts it short.
            stopping.wait_for(lock, std::chrono::duration<double>(route.options.delaySeconds),
                              [&] { return stopped; });
        }
        if (route.options.mode == Mode::Silence) {
            // Has no timeout: it returns only when the peer stops, so a silent route always goes
            // on to the 503 below.
            stopping.wait(lock, [&] { return stopped; });
        }
        if (stopped) {
            out.status = 503;
            return;
        }
        // The handler runs without the mutex, so it can call Route or Requests on this peer
        // without a deadlock.
        lock.unlock();

        if (route.options.mode == Mode::Drop) {
            // Promise a body, then close: the client sees the connection end mid-reply.
            out.status = 200;
            // The reply announces 16 bytes, but the provider fails at once and sends none of them.
            out.set_content_provider(16, "text/plain",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (route.options.mode == Mode::Flood || route.options.mode == Mode::Drip) {
            Stream(out, route.options);
            return;
        }
        // A route with an empty handler answers with the default reply, status 200 and an empty
        // body.
        Reply reply = route.handler ? route.handler(r) : Reply{};
        out.status = reply.status;
        for (const auto& [n, v] : reply.headers) out.set_header(n, v);
        out.set_content(reply.body, reply.contentType);
    }
};

LoopbackHttpPeer::LoopbackHttpPeer() : m_state(std::make_unique<State>()) {
    State& s = *m_state;
    // The same handler takes every path for each method below, so the choice of route is made in
    // the State's map and not by httplib.
    auto handler = [&s](const httplib::Request& in, httplib::Response& out) { s.Handle(in, out); };
    s.server.Get(".*", handler);
    s.server.Put(".*", handler);
    s.server.Post(".*", handler);
    s.server.Delete(".*", handler);
    s.server.Patch(".*", handler);
    // One request per connection: no idle keep-alive connection holds a worker when the peer stops.
    s.server.set_keep_alive_max_count(1);
    // Binding happens before the thread starts, so the port is already known when the constructor
    // returns.
    s.port = s.server.bind_to_any_port("127.0.0.1");
    // No thread is started after a failed bind, which is why the destructor checks joinable.
    if (s.port <= 0) {
        ADD_FAILURE() << "LoopbackHttpPeer: cannot bind 127.0.0.1";
        return;
    }
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    // stop() is a no-op until the accept loop runs, so wait for it before anyone can stop.
    while (!s.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The order matters: waiting handlers are woken first, because the join cannot finish while a
// worker is still blocked in one. The flag is set under the mutex so that a handler about to wait
// cannot miss the wake-up.
LoopbackHttpPeer::~LoopbackHttpPeer() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopped = true;
    }
    m_state->stopping.notify_all();
    m_state->server.stop();
    if (m_state->thread.joinable()) m_state->thread.join();
}

std::string LoopbackHttpPeer::url() const { return "http://127.0.0.1:" + std::to_string(m_state->port); }

int LoopbackHttpPeer::port() const { return m_state->port; }

// May be called while the server runs. A request that has already copied its route keeps the old
// one.
void LoopbackHttpPeer::Route(std::string method, std::string path, Handler handler, RouteOptions options) {
    std::lock_guard lock(m_state->mutex);
    m_state->routes[{std::move(method), std::move(path)}] = {std::move(handler), options};
}

void LoopbackHttpPeer::Route(std::string method, std::string path, int status, std::string body,
                             RouteOptions options) {
    Route(
        std::move(method), std::move(path),
        [status, body = std::move(body)](const Request&) {
            // The body is copied into each reply, so the route can serve any number of requests.
            return Reply{status, body};
        },
        options);
}

// Returns a copy, since server threads may add to the list at any time.
std::vector<LoopbackHttpPeer::Request> LoopbackHttpPeer::Requests() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

size_t LoopbackHttpPeer::RequestCount() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->requests.size();
}

}  // namespace engine::testing
