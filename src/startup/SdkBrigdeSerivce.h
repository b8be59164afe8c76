#pragma once
// The client side of the publisher's device SDK: the outgoing calls with their method names and
// arguments, and the SDK's answers "Action;JSON" dispatched to one-shot callbacks (each stored
// callback is called once, then cleared). The SDK is reached through platform::PublisherSdk.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace platform {
struct SdkArg;
}

class SdkBridgeMessage {
public:
    static constexpr int STATUS_SUSCCESS = 1;

    std::string ActionName;
    int ActionState = 0;
    std::map<std::string, std::string> Data;

    bool IsSuccess() const { return ActionState == STATUS_SUSCCESS; }

    // "Name;{...}" split at the first ";" only, so the JSON may hold ";" itself. nullopt for a text
    // without ";" or whose JSON part is no object. "status" (a number or its text) is the state; every
    // top-level member goes into Data as text ("status" too).
    static std::optional<SdkBridgeMessage> Parse(const std::string& content);
};

class SdkBrigdeSerivce : public engine::Behaviour {
public:
    using SdkCallback = std::function<void(bool isSuccess, const std::map<std::string, std::string>& data)>;

    enum TrackingEventType {
        AF_START_TRIAL = 0,
        AF_TUTORIAL_COMPLETION = 1,
        AF_LEVEL_ACHIEVED = 2,
        AF_ACHIEVEMENT_UNLOCKED = 3,
        AF_SPENT_CREDIT = 4,
    };

    // The publisher's bridge class.
    static constexpr const char* IdBundle = "com.publisher.sdk.SdkBridge";
    static constexpr const char* GoName = "SdkBrigde";
    static constexpr const char* FunctionCallback = "HandleNativeMessage";

    // The bridge; made (an object "SdkBrigde" kept across scene loads) on first use or after the
    // previous one was destroyed.
    static SdkBrigdeSerivce* Api();

    void Awake() override;
    void OnDestroy() override;

    void Init() {}
    void DoLogin(SdkCallback onLoginCallBack);
    void DoLogout(SdkCallback onLogoutCallBack);
    void DoPaymentIAP(const std::string& userName, const std::string& product_id, const std::string& server,
                      const std::string& orderId, const std::string& orderInfo, const std::string& amount,
                      const std::string& character, const std::string& extraInfo,
                      SdkCallback onPaymentIAPCallback);
    void TrackingAppOpen(const std::string& serverId, const std::string& roleId, const std::string& roleName);
    void TrackingEvent(int type, const std::string& level);
    void TrackingEventCustom(const std::string& eventName, const std::string& jsonContent);
    void FisebaseTrackingEvent(const std::string& eventName, const std::string& jsonContent);
    void TrackingScreenOnFisebase(const std::string& screenName, const std::string& classOveride);
    void UserPropertiesOnFirebase(const std::string& name, const std::string& value);
    void DoShowDialog(const std::string& content);
    void ShareLinkToFacebook(const std::string& link);
    void ShareVideoToFacebook(const std::string& videoPath);

    // An answer of the SDK.
    void HandleNativeMessage(const std::string& content);

    SdkCallback _sdkLoginCallback;
    SdkCallback _sdkPaymentCallback;
    SdkCallback _sdkPaymentIAPCallback;
    SdkCallback _sdkLogoutCallback;
    SdkCallback _sdkSharePhoToCallback;

private:
    void CallSdkBridge(const std::string& method, const std::vector<platform::SdkArg>& args);
};
