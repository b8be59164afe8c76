#pragma once
// An httplib server of the stand-in routes, run in-process on a free loopback port for one test.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace e2e {

// An address on loopback with no listener: a port bound, never listened on, and closed, so a connection
// to it is refused at once (a socket left listening would take the connection and answer nothing).
inline std::string RefusingUrl() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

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
