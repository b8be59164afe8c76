#pragma once
// One card of the Zirurer hub.
#include <string>

class CardZirurerData {
public:
    int m_CardId = 1;
    std::string m_StrTitle;
    std::string m_NameAtlas;
    std::string m_NameImg;
    // The text before the countdown.
    std::string m_StrTimeCaption;
    // The campaign level the mode needs.
    int m_LvRequire = 11;
    // Seconds until the mode opens or closes.
    int m_TimeCountDown = 111;
    bool m_Locked = false;
};
