#pragma once
// An HTTP server on 127.0.0.1 (a free port) for the benches that talk to one: routes set by the caller,
// served on a thread of its own until destruction.
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace bench {

class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes) {
        addRoutes(m_server);
        m_server.set_tcp_nodelay(true);  // as the stand-in server: no wait for delayed acknowledgements
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        m_server.stop();
        m_thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:PORT", no trailing "/".
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace bench
