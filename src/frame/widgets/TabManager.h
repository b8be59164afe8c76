#pragma once
// A tab bar: one tab shown selected at a time; a press selects the tab and tells the owning screen.
// In toggle mode (m_AllowAllTabOff) a press flips the pressed tab and switches every other one off,
// and pressing the selected tab leaves none selected (reported as -9999).
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/InterfaceRef.h"
#include "frame/widgets/ITabListener.h"
#include "frame/widgets/TabButton.h"

class TabManager : public engine::Behaviour {
public:
    // Reported in toggle mode when no tab is left selected.
    static constexpr int kNoTab = -9999;

    // In display order (the template's, or SetListButtonTab's).
    std::vector<engine::Ref<TabButton>> m_LstButtonTab;
    InterfaceRef<ITabListener> m_Listener;
    std::function<void(int)> m_TabClickCb;
    // Runs when the active tab is pressed again (normal mode).
    std::function<void()> m_TabAllClick;
    // -1: none.
    int m_CurrentTabIdActive = -1;
    // The bar's own id, handed to the listener.
    int m_TabId = 0;
    bool m_AllowAllTabOff = false;

    // Replaces the buttons (any list of TabButton or derived pointers or Refs) and binds them to this bar.
    template <class List>
    void SetListButtonTab(const List& lstButton) {
        std::vector<engine::Ref<TabButton>> buttons;
        for (const auto& b : lstButton) buttons.emplace_back(b);
        SetButtons(std::move(buttons));
    }
    void OnTabClick(int buttonTabId);
    // Shows the tab as active without any callback (a screen's initial tab).
    void SetTabActive(int buttonTabId);
    // No active tab, every button on; no callbacks.
    void SetAllActive();
    // No active tab, every button visible and off; no callbacks.
    void ResetTab();
    // Hides the buttons at these positions of m_LstButtonTab (from 0); others stay as they are.
    void HideTabButton(const std::vector<int>& lstHideButtonIndex);
    // Every tab's Button becomes non-interactable (screens that need them back re-enable them).
    void DisableAllTabButton();
    void SetActionTabAllClick(std::function<void()> callback) { m_TabAllClick = std::move(callback); }

    // Binds the template's buttons.
    void Start() override;
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

private:
    void SetButtons(std::vector<engine::Ref<TabButton>> buttons);
    void BindButtons();
    void Report(int buttonTabId);
};
