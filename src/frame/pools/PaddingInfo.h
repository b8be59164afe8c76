#pragma once
// The safe area's distance from each screen edge, in canvas units (Utils::CalculateSafePadding).
#include <string>

class PaddingInfo {
public:
    PaddingInfo() = default;
    PaddingInfo(float left, float right, float top, float bottom)
        : m_Left(left), m_Right(right), m_Bottom(bottom), m_Top(top) {}

    float m_Left = 0;
    float m_Right = 0;
    float m_Bottom = 0;
    float m_Top = 0;
    // The screen, the safe area and the insets in pixels, one per line.
    std::string m_StrDebug;
};
