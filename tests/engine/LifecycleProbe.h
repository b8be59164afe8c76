#pragma once
// A behaviour that writes each callback it gets into a shared journal as "tag.Callback".
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace lifecycle_test {

using Journal = std::vector<std::string>;

class Probe : public engine::Behaviour {
public:
    Probe() = default;
    // only: journal just these callbacks (empty: all).
    Probe(Journal* journal, std::string tag, std::vector<std::string> only_ = {})
        : only(std::move(only_)), m_journal(journal), m_tag(std::move(tag)) {}
    // For templates, which make components with their default constructor.
    static std::function<void(Probe&)> Into(Journal* journal, std::string tag) {
        return [journal, tag](Probe& p) {
            p.m_journal = journal;
            p.m_tag = tag;
        };
    }

    // Optional extra work in a callback, run after it is journaled.
    std::function<void()> onAwake, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    std::vector<std::string> only;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnRectTransformDimensionsChange() override { Note("Resized"); }

private:
    void Note(const char* what, const std::function<void()>& extra = {}) {
        if (m_journal && (only.empty() || std::find(only.begin(), only.end(), what) != only.end()))
            m_journal->push_back(m_tag + "." + what);
        if (extra) extra();
    }
    Journal* m_journal = nullptr;
    std::string m_tag;
};

}  // namespace lifecycle_test
