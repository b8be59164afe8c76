#pragma once
// One tab of a tab bar: an on and an off look, and the id it reports when pressed. The press of the
// Button on the same object reaches ButtonTabClick; a button without a bar stays silent.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

class TabButton : public engine::Behaviour {
public:
    // Set per button in the template.
    int m_ButtonTabId = -1;
    engine::Ref<engine::SceneObject> m_GoOn;
    engine::Ref<engine::SceneObject> m_GoOff;
    bool m_IsOn = false;
    // Set by the bar.
    std::function<void(int)> m_TabClickCallback;

    // Shows the on look (and hides the off look), or the reverse.
    void SetOn(bool on);
    // With a bar: the click sound, then the bar hears m_ButtonTabId. Without one: nothing at all.
    void ButtonTabClick();

    void Awake() override;
    void OnDestroy() override;
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

private:
    engine::Event<>::Id m_ClickListener = 0;
};
