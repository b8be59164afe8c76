#pragma once
// The login box's social-network sign-in: hands its two callbacks to the platform's sign-in service,
// whose desktop form never calls either.
#include <functional>
#include <string>

#include "platform/SocialSignIn.h"

class FacebookHandler {
public:
    void InitFb();
    void LoginFb();
    void OnInitComplete() {}
    // The SDK hides the game while its own screen shows.
    void OnHideGame(bool isGameShown);
    void Start() {}
    void Update() {}

    platform::SocialSignIn::Success m_LoginFbSuccessCb;
    platform::SocialSignIn::Failure m_LoginFbFailCb;
};
