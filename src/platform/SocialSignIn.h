#pragma once
// Signing in through a social network: the network's SDK lies outside this client, so the desktop form
// signs nobody in and never answers. A platform bridge may Set a working service.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class SocialSignIn {
public:
    using Success = std::function<void(const std::string& userId, const std::string& accessToken)>;
    using Failure = std::function<void(const std::string& error)>;

    virtual ~SocialSignIn() = default;
    virtual void Init() = 0;
    virtual void Login(Success onSuccess, Failure onFail) = 0;

    static SocialSignIn& Current();
    // Null restores the desktop form.
    static void Set(std::shared_ptr<SocialSignIn> service);
};

class DesktopSocialSignIn final : public SocialSignIn {
public:
    void Init() override {}
    void Login(Success, Failure) override {}
};

}  // namespace platform
