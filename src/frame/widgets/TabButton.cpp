#include "frame/widgets/TabButton.h"

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "frame/sound/SoundManager.h"

void TabButton::SetOn(bool on) {
    m_IsOn = on;
    if (m_GoOn) m_GoOn->SetActive(on);
    if (m_GoOff) m_GoOff->SetActive(!on);
}

void TabButton::ButtonTabClick() {
    if (!m_TabClickCallback) return;
    SoundManager::GetInstance().PlaySound("_Sfx/click");
    // A copy: the bar may hand out new callbacks while it handles this one.
    auto callback = m_TabClickCallback;
    callback(m_ButtonTabId);
}

void TabButton::Awake() {
    auto* button = sceneObject()->Get<engine::Button>();
    if (!button) return;
    engine::Ref<TabButton> self(this);
    m_ClickListener = button->onClick.AddListener([self] {
        if (self) self->ButtonTabClick();
    });
}

void TabButton::OnDestroy() {
    if (auto* button = sceneObject()->Get<engine::Button>(); button && m_ClickListener)
        button->onClick.RemoveListener(m_ClickListener);
    m_ClickListener = 0;
}

std::unique_ptr<engine::Component> TabButton::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<TabButton>(*this);
    // The copy belongs to no bar until one takes it.
    copy->m_TabClickCallback = nullptr;
    copy->m_ClickListener = 0;
    map.Remap(copy->m_GoOn);
    map.Remap(copy->m_GoOff);
    return copy;
}
