#pragma once
// An httplib server of the stand-in routes, run in-process on a free loopback port for one test.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace e2e {

class InProcessServer {
public:
    // The routes are added before the server starts listening.
    void Start() {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A subclass whose handlers use its own members stops the server in its own destructor.
    void Stop() {
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    ~InProcessServer() { Stop(); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    int port() const { return m_port; }
    // Switches how the server ends the following replies (POST prefix + mode answers 204).
    void PostFault(const std::string& prefix, const std::string& mode) const {
        httplib::Client client("127.0.0.1", m_port);
        auto result = client.Post((prefix + mode).c_str());
        ASSERT_TRUE(result) << mode;
        ASSERT_EQ(result->status, 204) << mode;
    }

protected:
    httplib::Server m_server;

private:
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace e2e
