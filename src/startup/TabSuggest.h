#pragma once
// A topic cell of the suggestion popup: its label, a selected and an unselected look, and the topic id
// it reports when tapped.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class TabSuggest : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Suggest/TabSuggest";
    static void RegisterTemplate();

    void SetData(const std::string& label, int id);
    void SetOn(bool on);
    // The click callback with the topic id, when one is set.
    void ButtonTabClick();
    int GetIdTab() const { return m_ButtonTabId; }

    engine::Ref<engine::Text> m_Label;
    engine::Ref<engine::SceneObject> m_GoOn;
    engine::Ref<engine::SceneObject> m_GoOff;
    bool m_IsOn = false;
    std::function<void(int)> m_TabClickCallback;
    int m_ButtonTabId = -1;
};
