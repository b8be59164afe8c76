#pragma once
// The event host popup. This form holds only the tab to show when the host opens.

class PopupGameEvents {
public:
    static int m_IdTab;
};
