/*
 * Keeps the buttons of a tab bar in step with the chosen tab and reports presses. BindButtons
 * gives each button a callback into OnTabClick, which updates the looks and then calls Report for
 * the listener and the callback. Changes made from code, such as SetTabActive, set the looks
 * without reporting. m_CurrentTabIdActive holds the selection in normal mode, while toggle mode
 * relies on each button's own m_IsOn.
 */
#include "frame/widgets/TabManager.h"

#include <string>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"

void TabManager::Start() { BindButtons(); }

void TabManager::SetButtons(std::vector<engine::Ref<TabButton>> buttons) {
    m_LstButtonTab = std::move(buttons);
    BindButtons();
}

void TabManager::BindButtons() {
    // A button may outlive the bar, so its callback holds a Ref and does nothing once the bar is
    // gone.
    engine::Ref<TabManager> self(this);
    for (auto& button : m_LstButtonTab)
        if (button)
            button->m_TabClickCallback = [self](int id) {
                if (self) self->OnTabClick(id);
            };
}

void TabManager::Report(int buttonTabId) {
    if (ITabListener* listener = m_Listener.get()) listener->OnTabActive(m_TabId, buttonTabId);
    if (m_TabClickCb) {
        // The copy keeps the running function alive if it replaces m_TabClickCb during the call.
        auto callback = m_TabClickCb;
        callback(buttonTabId);
    }
}

void TabManager::OnTabClick(int buttonTabId) {
    engine::Debug::Log("------- On button tab click: " + std::to_string(buttonTabId));
    // Over a copy: a listener may replace the buttons while it hears the press.
    const auto buttons = m_LstButtonTab;
    // With buttons 1, 2 and 3 and 2 on, pressing 3 switches 1 and 2 off, turns 3 on and reports 3;
    // pressing 3 again turns it off and reports kNoTab. m_CurrentTabIdActive is not touched in
    // this mode.
    if (m_AllowAllTabOff) {
        // Each button with the pressed id flips and reports as it is reached, before later buttons
        // are switched off.
        for (const auto& button : buttons) {
            if (!button) continue;
            if (button->m_ButtonTabId != buttonTabId) {
                button->SetOn(false);
            } else if (button->m_IsOn) {
                button->SetOn(false);
                Report(kNoTab);
            } else {
                button->SetOn(true);
                Report(buttonTabId);
            }
        }
        return;
    }
    // A repeated press changes no look and is not reported to the listener or m_TabClickCb.
    if (buttonTabId == m_CurrentTabIdActive) {
        if (m_TabAllClick) {
            auto callback = m_TabAllClick;
            callback();
        }
        return;
    }
    // The id and the looks are settled before the report, so a listener that calls SetTabActive in
    // response has the last word.
    m_CurrentTabIdActive = buttonTabId;
    for (const auto& button : buttons)
        if (button) button->SetOn(button->m_ButtonTabId == buttonTabId);
    Report(buttonTabId);
}

void TabManager::SetTabActive(int buttonTabId) {
    m_CurrentTabIdActive = buttonTabId;
    for (auto& button : m_LstButtonTab)
        if (button) button->SetOn(button->m_ButtonTabId == buttonTabId);
}

void TabManager::SetAllActive() {
    m_CurrentTabIdActive = -1;
    for (auto& button : m_LstButtonTab)
        if (button) button->SetOn(true);
}

void TabManager::ResetTab() {
    // With no current tab, the next press of a tab counts as a change and is reported, even if it
    // is the tab that was active before.
    m_CurrentTabIdActive = -1;
    for (auto& button : m_LstButtonTab)
        if (button) button->sceneObject()->SetActive(true);
    for (auto& button : m_LstButtonTab)
        if (button) button->SetOn(false);
}

void TabManager::HideTabButton(const std::vector<int>& lstHideButtonIndex) {
    for (int index : lstHideButtonIndex) {
        // Positions outside the list are skipped, so a caller may pass indices that a shorter bar
        // does not have.
        if (index < 0 || index >= static_cast<int>(m_LstButtonTab.size())) continue;
        if (auto& button = m_LstButtonTab[index]) button->sceneObject()->SetActive(false);
    }
}

void TabManager::DisableAllTabButton() {
    for (auto& button : m_LstButtonTab)
        if (button)
            if (auto* b = button->sceneObject()->Get<engine::Button>()) b->SetInteractable(false);
}

std::unique_ptr<engine::Component> TabManager::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<TabManager>(*this);
    // The copy's screen wires its own callbacks.
    copy->m_Listener = nullptr;
    copy->m_TabClickCb = nullptr;
    copy->m_TabAllClick = nullptr;
    // The list was copied with the source's references, so each one goes through the map to reach
    // the copy's own button. TabButton::Clone drops the bar callback, so those buttons stay silent
    // until the copy binds them.
    for (auto& button : copy->m_LstButtonTab) map.Remap(button);
    return copy;
}
