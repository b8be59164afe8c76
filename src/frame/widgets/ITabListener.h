#pragma once
// The screen that owns a tab bar.

class ITabListener {
public:
    virtual ~ITabListener() = default;
    // tabId: the bar's own id (a screen may own several bars); buttonTabId: the tab now selected, or
    // -9999 when a toggle-mode bar switched every tab off.
    virtual void OnTabActive(int tabId, int buttonTabId) = 0;
};
