// The real program's unattended road against the stand-in server whose guest logins fail: the auto-login
// presses the login again as a player would, and a walk whose hub never comes ends with a line saying so.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ClientWalk.h"
#include "StandInServer.h"
#include "engine/Shutdown.h"

namespace fs = std::filesystem;

// How the guest logins are answered before the stand-in's own route: the first ones by answers, in
// order, and every one when always is set.
struct AutoLoginFailingLogins {
    std::vector<std::string> answers;
    bool always = false;
    std::atomic<size_t> seen = 0;
};

class AutoLoginWalkE2ETest : public ::testing::Test {
protected:
    // A refusal the account service gives, and a body that is no JSON.
    static constexpr const char* kRefusal = R"({"status": 2, "desc": "The service is busy, try again"})";
    static constexpr const char* kGarbage = "<html>not json";

    void SetUp() override {
        m_home = fs::temp_directory_path() / ("kestrow-autologin-" + std::to_string(::getpid()));
        fs::remove_all(m_home);
        fs::create_directories(m_home);
    }
    void TearDown() override {
        fs::remove_all(m_home);
        engine::RunShutdownHooks();
    }

    // The walk of these lines over a stand-in whose guest logins fail as logins says.
    e2e::WalkRun Walk(const std::shared_ptr<AutoLoginFailingLogins>& logins,
                      const std::vector<std::string>& lines) {
        e2e::StandInServer server([logins](httplib::Server& s) {
            s.set_pre_routing_handler([logins](const httplib::Request& req, httplib::Response& res) {
                if (req.path != "/loginInstant") return httplib::Server::HandlerResponse::Unhandled;
                const size_t n = logins->seen++;
                if (!logins->always && n >= logins->answers.size())
                    return httplib::Server::HandlerResponse::Unhandled;
                res.set_content(logins->always ? std::string(kRefusal) : logins->answers[n],
                                "application/json");
                return httplib::Server::HandlerResponse::Handled;
            });
        });
        bool timedOut = false;
        e2e::WalkRun run = e2e::RunWalk(server, m_home, e2e::WriteWalkFile(m_home, lines), &timedOut);
        EXPECT_FALSE(timedOut) << "the walk did not end\n" << run.out;
        return run;
    }

    fs::path m_home;
};

TEST_F(AutoLoginWalkE2ETest, AGuestLoginThatFailsIsPressedAgainUntilTheHubComes) {
    auto logins = std::make_shared<AutoLoginFailingLogins>();
    logins->answers = {kRefusal, kGarbage};
    // The check line also shows how a line is echoed: its escape sequences as text.
    const e2e::WalkRun run = Walk(logins, {"check Hub\x1b[2J\x1b]0;title\x07"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(logins->seen.load(), 3u) << "two failed presses and the one that got in\n" << run.out;
    EXPECT_NE(run.out.find("scene: Home2Scene"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("walk: check Hub\\x1b[2J\\x1b]0;title\\x07\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << "no escape byte reaches the terminal";
    EXPECT_NE(run.out.find("walk: done"), std::string::npos) << run.out;
}

TEST_F(AutoLoginWalkE2ETest, AWalkWhoseHubNeverComesEndsWithItsLine) {
    auto logins = std::make_shared<AutoLoginFailingLogins>();
    logins->always = true;
    const e2e::WalkRun run = Walk(logins, {"check Hub"});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("walk: the home hub was not reached within 120 s\n"), std::string::npos)
        << run.out;
    // Pressed again every few seconds, not once and not at the frame rate.
    EXPECT_GE(logins->seen.load(), 3u) << run.out;
    EXPECT_LE(logins->seen.load(), 70u) << run.out;
    EXPECT_EQ(run.out.find("walk: check"), std::string::npos) << run.out;
}
