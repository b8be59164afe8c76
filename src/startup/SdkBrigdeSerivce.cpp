/*
 * Carries calls to the publisher SDK and brings its answers back. Outgoing methods wrap their
 * arguments and go through CallSdkBridge, while login and logout only store a callback and await
 * the answer. Awake registers a receiver that passes each answer to HandleNativeMessage, which
 * parses it and calls the callback stored under the action's name. There is one slot per action,
 * so a new request replaces a callback still waiting there.
 */
#include "startup/SdkBrigdeSerivce.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "platform/PublisherSdk.h"

namespace {

// The slot shared by Api, which fills it, and OnDestroy, which empties it. Being a function-local
// static, it is constructed on first use, whatever the order in which other globals start.
engine::Ref<SdkBrigdeSerivce>& Bridge() {
    static engine::Ref<SdkBrigdeSerivce> bridge;
    return bridge;
}

// Reads 1, 1.0 and "1" as 1; a fraction is cut off. A boolean, null, array or object gives
// nullopt.
std::optional<int> StatusOf(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number()) return static_cast<int>(value.get<double>());
    if (value.is_string()) {
        try {
            size_t used = 0;
            const std::string& s = value.get_ref<const std::string&>();
            const int v = std::stoi(s, &used);
            // std::stoi stops at the first character that is no digit, so "1x" gives 1 with used =
            // 1 against a size of 2 and is refused. A text without a leading number, or one too
            // large for int, throws and ends as nullopt too.
            if (used == s.size()) return v;
        } catch (...) {
        }
    }
    return std::nullopt;
}

}  // namespace

// For example, Login;{"status":"1","user":{"id":7}} gives the name "Login", the state 1, and in
// Data "status" as 1 and "user" as the text {"id":7}.
std::optional<SdkBridgeMessage> SdkBridgeMessage::Parse(const std::string& content) {
    const size_t split = content.find(';');
    if (split == std::string::npos) return std::nullopt;
    const nlohmann::json o = engine::ReadJson(content.substr(split + 1));
    if (!o.is_object()) return std::nullopt;
    SdkBridgeMessage message;
    message.ActionName = content.substr(0, split);
    // Strings are taken without their quotes; any other value is stored as its JSON text, so a
    // null becomes the text "null".
    for (const auto& [key, value] : o.items())
        message.Data[key] = value.is_string() ? value.get<std::string>() : value.dump();
    // A missing or unreadable status leaves 0, which IsSuccess reports as a failure.
    if (auto it = o.find("status"); it != o.end()) message.ActionState = StatusOf(*it).value_or(0);
    return message;
}

SdkBrigdeSerivce* SdkBrigdeSerivce::Api() {
    if (!Bridge()) {
        engine::SceneObject* go = engine::SceneObject::Create(GoName);
        // Keeps the object across scene loads, so callbacks still waiting for an answer are not
        // lost with the scene that asked.
        engine::DontDestroyOnLoad(go);
        Bridge() = engine::Ref<SdkBrigdeSerivce>(go->Add<SdkBrigdeSerivce>());
    }
    return Bridge().get();
}

void SdkBrigdeSerivce::Awake() {
    engine::Ref<SdkBrigdeSerivce> self(this);
    // The receiver can outlive this object, so it holds a Ref and tests it for each message
    // instead of using a bare this.
    platform::PublisherSdk::Current().SetReceiver([self](const std::string& content) {
        if (self) self->HandleNativeMessage(content);
    });
}

void SdkBrigdeSerivce::OnDestroy() {
    // Only the current bridge clears the slot and the receiver; the end of any other instance must
    // not cut off the one in use.
    if (Bridge().get() == this) {
        Bridge() = {};
        platform::PublisherSdk::Current().SetReceiver({});
    }
}

void SdkBrigdeSerivce::CallSdkBridge(const std::string& method, const std::vector<platform::SdkArg>& args) {
    // A std::exception from the SDK call ends here as a log line, so callers are not told of the
    // failure. A callback stored before the call stays in its slot.
    try {
        platform::PublisherSdk::Current().CallStatic(method, args);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(GoName) + ":CallSdkBridge: error:: " + e.what());
    }
}

void SdkBrigdeSerivce::DoLogin(SdkCallback onLoginCallBack) {
    // Stored before Await, so that an answer arriving at once already finds it. The awaited name
    // must equal the one in the routes of HandleNativeMessage.
    _sdkLoginCallback = std::move(onLoginCallBack);
    platform::PublisherSdk::Current().Await("Login");
}

void SdkBrigdeSerivce::DoLogout(SdkCallback onLogoutCallBack) {
    _sdkLogoutCallback = std::move(onLogoutCallBack);
    platform::PublisherSdk::Current().Await("Logout");
}

void SdkBrigdeSerivce::DoPaymentIAP(const std::string& userName, const std::string& product_id,
                                    const std::string& server, const std::string& orderId,
                                    const std::string& orderInfo, const std::string& amount,
                                    const std::string& character, const std::string& extraInfo,
                                    SdkCallback onPaymentIAPCallback) {
    using platform::SdkText;
    // Stored before the call for the same reason: the SDK may answer while the call is still
    // running.
    _sdkPaymentIAPCallback = std::move(onPaymentIAPCallback);
    // The arguments are matched by position, so their order is part of the contract with the SDK's
    // method.
    CallSdkBridge("PaymentIAP",
                  {SdkText(userName), SdkText(product_id), SdkText(server), SdkText(orderId),
                   SdkText(orderInfo), SdkText(amount), SdkText(character), SdkText(extraInfo)});
}

void SdkBrigdeSerivce::TrackingAppOpen(const std::string& /*serverId*/, const std::string& roleId,
                                       const std::string& roleName) {
    // The server id is not passed on; the SDK gets the role's id and name.
    CallSdkBridge("wimoTrackingAppOpen", {platform::SdkText(roleId), platform::SdkText(roleName)});
}

void SdkBrigdeSerivce::TrackingEvent(int type, const std::string& level) {
    CallSdkBridge("AFTrackingEvent", {platform::SdkInt(type), platform::SdkText(level)});
}

void SdkBrigdeSerivce::TrackingEventCustom(const std::string& /*eventName*/, const std::string& jsonContent) {
    engine::Debug::LogError("json content send to wimo  :  " + jsonContent);
    // Only the JSON is sent; the event name does not go with it.
    CallSdkBridge("AFTrackingEventCustom", {platform::SdkText(jsonContent)});
}

void SdkBrigdeSerivce::FisebaseTrackingEvent(const std::string& eventName, const std::string& jsonContent) {
    CallSdkBridge("FirebaseTrackingEvent", {platform::SdkText(eventName), platform::SdkText(jsonContent)});
}

void SdkBrigdeSerivce::TrackingScreenOnFisebase(const std::string& screenName,
                                                const std::string& classOveride) {
    CallSdkBridge("TrackingScreenOnFirebase",
                  {platform::SdkText(screenName), platform::SdkText(classOveride)});
}

void SdkBrigdeSerivce::UserPropertiesOnFirebase(const std::string& name, const std::string& value) {
    CallSdkBridge("UserPropertiesOnFirebase", {platform::SdkText(name), platform::SdkText(value)});
}

void SdkBrigdeSerivce::DoShowDialog(const std::string& content) {
    CallSdkBridge("ShowDialogMsg", {platform::SdkText(content)});
}

void SdkBrigdeSerivce::ShareLinkToFacebook(const std::string& link) {
    // Sent as a URI argument, not as text, and so is the video path below.
    CallSdkBridge("ShareLinkToFacebook", {platform::SdkUri(link)});
}

void SdkBrigdeSerivce::ShareVideoToFacebook(const std::string& videoPath) {
    CallSdkBridge("ShareVideoToFacebook", {platform::SdkUri(videoPath)});
}

void SdkBrigdeSerivce::HandleNativeMessage(const std::string& content) {
    // The name only: the JSON may carry an access token.
    engine::Debug::Log("--- Handle native message:" + content.substr(0, content.find(';')));
    auto message = SdkBridgeMessage::Parse(content);
    if (!message) {
        engine::Debug::LogError("---- SDK message dropped: no \"Action;{...}\" form");
        return;
    }
    engine::Debug::Log("---- Action name:" + message->ActionName);
    // Maps each action name to the member that holds its callback; a new kind of answer needs a
    // row here and a slot in the class. Names are compared exactly, case included, and a name
    // without a row is ignored.
    const struct {
        const char* name;
        SdkCallback SdkBrigdeSerivce::*callback;
    } routes[] = {
        {"Login", &SdkBrigdeSerivce::_sdkLoginCallback},
        {"Payment", &SdkBrigdeSerivce::_sdkPaymentCallback},
        {"PaymentIAP", &SdkBrigdeSerivce::_sdkPaymentIAPCallback},
        {"Logout", &SdkBrigdeSerivce::_sdkLogoutCallback},
        {"SharePhotoToFacebook", &SdkBrigdeSerivce::_sdkSharePhoToCallback},
    };
    for (const auto& route : routes) {
        if (message->ActionName != route.name) continue;
        SdkCallback& stored = this->*route.callback;
        // An empty slot means that nobody asked or that the answer has already been delivered, so
        // a second "Login" answer ends here.
        if (!stored) {
            if (message->ActionName == "Login") engine::Debug::Log("------ ERROR : Null _sdkLoginCallback");
            return;
        }
        // Cleared before the call, so a callback may store its successor.
        SdkCallback callback = std::move(stored);
        // A moved-from std::function is left in an unspecified state and may still test as filled,
        // so this null is what makes the callback one-shot.
        stored = nullptr;
        callback(message->IsSuccess(), message->Data);
        return;
    }
}
