/*
 * Checks how the handler passes its two login callbacks to the sign-in service. With the default
 * desktop service neither callback runs; with a test service installed through Set, InitFb reaches
 * its Init and LoginFb its Login.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/EngineFixture.h"
#include "frame/settings/FacebookHandler.h"

namespace {

class FacebookHandlerTest : public engine::testing::EngineFixture {};

class AnsweringSignIn : public platform::SocialSignIn {
public:
    void Init() override { ++inits; }
    // Answers with success and then failure in one call, so a single LoginFb checks both callbacks
    // and gives "u1token no" in that order.
    void Login(Success onSuccess, Failure onFail) override {
        if (onSuccess) onSuccess("u1", "token");
        if (onFail) onFail("no");
    }
    int inits = 0;
};

TEST_F(FacebookHandlerTest, TheDesktopSignInNeverCallsBack) {
    FacebookHandler handler;
    int calls = 0;
    handler.m_LoginFbSuccessCb = [&](const std::string&, const std::string&) { ++calls; };
    handler.m_LoginFbFailCb = [&](const std::string&) { ++calls; };
    handler.InitFb();
    handler.OnInitComplete();
    handler.LoginFb();
    EXPECT_EQ(calls, 0);
}

TEST_F(FacebookHandlerTest, AnInstalledSignInGetsTheCallbacks) {
    auto service = std::make_shared<AnsweringSignIn>();
    platform::SocialSignIn::Set(service);
    FacebookHandler handler;
    std::string seen;
    handler.m_LoginFbSuccessCb = [&](const std::string& id, const std::string& token) { seen += id + token; };
    handler.m_LoginFbFailCb = [&](const std::string& error) { seen += " " + error; };
    handler.InitFb();
    handler.LoginFb();
    // One Init is expected after both calls: LoginFb does not initialise the service again.
    EXPECT_EQ(service->inits, 1);
    EXPECT_EQ(seen, "u1token no");
}

}  // namespace
