#pragma once
// The publisher's device SDK as the client reaches it: static calls on the publisher's bridge class
// (method name and arguments in order), and text answers "Action;JSON" that the SDK sends back later
// to the client's receiver. Some flows (login, logout) are started by the SDK's own screens, not by a
// call; Await tells the SDK which answer the client now waits for.
//
// The desktop form (ScriptedPublisherSdk) records every call and answers from a script of canned
// answers, a JSON object keyed by method or flow name:
//   {"Login": "Login;{\"status\":1,\"userid\":\"7\",\"username\":\"u\",\"accesstoken\":\"t\"}",
//    "PaymentIAP": ["PaymentIAP;{\"status\":0}", "PaymentIAP;{\"status\":1,\"message\":\"[]\"}"],
//    "AFTrackingEvent": {"error": "no such method"}}
// A text is the answer to every call of that name; a list gives one answer per call in turn (its last
// repeats); {"error": text} makes the call fail with that text. Answers reach the receiver on the main
// thread at the start of the next frame. The script file is named by the setting KEY_SCRIPT_FILE; its
// "Store" entry belongs to the in-app store's desktop form (ScriptedInAppPurchasing.h).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

struct SdkArg {
    enum class Kind { Text, Int, Uri };
    Kind kind = Kind::Text;
    std::string text;  // Text and Uri
    int number = 0;    // Int
    bool operator==(const SdkArg&) const = default;
};

inline SdkArg SdkText(std::string text) { return {SdkArg::Kind::Text, std::move(text), 0}; }
inline SdkArg SdkInt(int number) { return {SdkArg::Kind::Int, {}, number}; }
inline SdkArg SdkUri(std::string text) { return {SdkArg::Kind::Uri, std::move(text), 0}; }

// What a failing call throws (a missing class or method, an exception of the SDK).
class SdkCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PublisherSdk {
public:
    using Receiver = std::function<void(const std::string& content)>;
    static constexpr const char* KEY_SCRIPT_FILE = "key_publisher_sdk_script";
    // The largest script file read.
    static constexpr uint64_t kMaxScriptBytes = 1u << 20;
    // The entry of the same file that the in-app store's desktop form answers from.
    static constexpr const char* kStoreEntry = "Store";

    virtual ~PublisherSdk() = default;
    // Throws SdkCallError when the call fails.
    virtual void CallStatic(const std::string& method, const std::vector<SdkArg>& args) = 0;
    // The client waits for the answer of a flow the SDK runs by itself ("Login", "Logout").
    virtual void Await(const std::string& action) = 0;
    // Where answers go; one receiver at a time.
    virtual void SetReceiver(Receiver receiver) = 0;
    // Whether a flow the SDK runs by itself ("Login") can answer here, so the client offers it.
    virtual bool CanAnswer(const std::string& action) const = 0;

    static PublisherSdk& Current();
    // Null restores the desktop form.
    static void Set(std::shared_ptr<PublisherSdk> sdk);
};

class ScriptedPublisherSdk final : public PublisherSdk {
public:
    struct Call {
        std::string method;
        std::vector<SdkArg> args;
        bool operator==(const Call&) const = default;
    };

    // Reads the script file named by the setting, when there is one.
    ScriptedPublisherSdk();

    // Replaces the script; false (error set, script left as it was) when the text is no JSON object of
    // answers.
    bool LoadScript(const std::string& jsonText, std::string* error = nullptr);
    bool LoadScriptFile(const std::string& path, std::string* error = nullptr);

    void CallStatic(const std::string& method, const std::vector<SdkArg>& args) override;
    void Await(const std::string& action) override;
    void SetReceiver(Receiver receiver) override { *m_receiver = std::move(receiver); }
    // The script holds answers for it.
    bool CanAnswer(const std::string& action) const override;

    std::vector<Call> calls;  // in call order
    std::vector<std::string> awaited;

private:
    struct Entry {
        std::vector<std::string> answers;
        std::string error;
        size_t next = 0;
    };
    void Answer(const std::string& name);

    std::map<std::string, Entry> m_script;
    std::shared_ptr<Receiver> m_receiver = std::make_shared<Receiver>();
};

}  // namespace platform
