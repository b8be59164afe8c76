/*
 * Provides the SDK in use and its scripted form, which plays back canned answers from a JSON
 * object keyed by method or action name. Loading builds a map of entries; CallStatic and Await
 * record what was asked and pass the name to Answer, which picks the next text and posts it to the
 * main thread for the receiver. A call therefore returns before its answer arrives.
 */
#include "platform/PublisherSdk.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Files.h"
#include "engine/JsonReader.h"
#include "engine/MainThread.h"
#include "engine/SettingsStore.h"
#include "platform/ServiceSlot.h"

namespace platform {

using Slot = ServiceSlot<PublisherSdk, ScriptedPublisherSdk>;

PublisherSdk& PublisherSdk::Current() { return Slot::Current(); }
void PublisherSdk::Set(std::shared_ptr<PublisherSdk> sdk) { Slot::Set(std::move(sdk)); }

// Without a configured path the script stays empty and calls are only recorded. A refused script
// is logged and leaves the form usable in the same way.
ScriptedPublisherSdk::ScriptedPublisherSdk() {
    const std::string path = engine::SettingsStore::Current().GetString(KEY_SCRIPT_FILE, "");
    if (path.empty()) return;
    std::string error;
    if (!LoadScriptFile(path, &error)) engine::Debug::LogError("---- Publisher SDK script refused: " + error);
}

bool ScriptedPublisherSdk::LoadScriptFile(const std::string& path, std::string* error) {
    std::string why;
    // On failure the reader's reason in why is passed on, if the caller gave a place for it.
    auto bytes = engine::Files::ReadRegular(path, kMaxScriptBytes, why);
    if (!bytes) {
        if (error) *error = why;
        return false;
    }
    return LoadScript(std::string(bytes->begin(), bytes->end()), error);
}

bool ScriptedPublisherSdk::LoadScript(const std::string& jsonText, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    const nlohmann::json root = engine::ReadJson(jsonText);
    if (!root.is_object()) return fail("the script is no JSON object");
    // Entries are gathered in a local map and moved into m_script only after the last one passes,
    // so a refused script leaves the earlier one in force.
    std::map<std::string, Entry> script;
    for (const auto& [name, value] : root.items()) {
        // The store's desktop form reads its own entry of the same file.
        if (name == kStoreEntry) continue;
        Entry entry;
        if (value.is_string()) {
            entry.answers.push_back(value.get<std::string>());
        } else if (value.is_array()) {
            // An empty list is accepted and gives an entry that never answers.
            for (const auto& a : value) {
                if (!a.is_string()) return fail("answers of " + name + " are not all texts");
                entry.answers.push_back(a.get<std::string>());
            }
        } else if (value.is_object() && value.contains("error") && value["error"].is_string()) {
            entry.error = value["error"].get<std::string>();
        } else {
            return fail("the entry " + name + " is no text, list of texts or {\"error\": text}");
        }
        script[name] = std::move(entry);
    }
    m_script = std::move(script);
    return true;
}

void ScriptedPublisherSdk::Answer(const std::string& name) {
    auto it = m_script.find(name);
    if (it == m_script.end() || it->second.answers.empty()) return;
    Entry& entry = it->second;
    // The last answer repeats once the list runs out: with "a" and "b", three requests give "a",
    // "b", "b". The text is copied because the script may be reloaded before the posted task runs.
    const std::string answer = entry.answers[std::min(entry.next, entry.answers.size() - 1)];
    ++entry.next;
    // Later, on the main thread, as the device's SDK answers; the receiver in use then takes it.
    // A weak handle: the form may be replaced before the frame comes.
    std::weak_ptr<Receiver> receiver = m_receiver;
    engine::MainThread::Post([receiver, answer] {
        // The receiver is looked up when the task runs, and the answer is dropped if it is gone or
        // holds no function.
        if (auto r = receiver.lock(); r && *r) (*r)(answer);
    });
}

void ScriptedPublisherSdk::CallStatic(const std::string& method, const std::vector<SdkArg>& args) {
    // Recorded before the error check, so a call that throws is still listed.
    calls.push_back({method, args});
    auto it = m_script.find(method);
    if (it != m_script.end() && !it->second.error.empty()) throw SdkCallError(it->second.error);
    Answer(method);
}

bool ScriptedPublisherSdk::CanAnswer(const std::string& action) const {
    auto it = m_script.find(action);
    // An entry that only scripts an error has no answers, so this is false for it.
    return it != m_script.end() && !it->second.answers.empty();
}

void ScriptedPublisherSdk::Await(const std::string& action) {
    awaited.push_back(action);
    Answer(action);
}

}  // namespace platform
