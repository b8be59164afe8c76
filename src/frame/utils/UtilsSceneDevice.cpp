// Device and channel facts of Utils: the safe-area paddings, the operator's name, the channel code.
#include <cstdio>

#include "engine/Screen.h"
#include "frame/settings/SettingManager.h"
#include "frame/utils/UtilsScene.h"
#include "platform/MakerHelper.h"

namespace Utils {

namespace {

// A float as the general number format writes it: up to seven significant digits, "E" exponents.
std::string GeneralFloat(float value) {
    char buf[32];
    // %G drops trailing zeros and switches to an exponent for large or tiny values: 1234.5 stays
    // "1234.5", 12345678 becomes "1.234568E+07". The longest results fit the 32 bytes easily.
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    return buf;
}

}  // namespace

PaddingInfo CalculateSafePadding(engine::Vec2 canvasSize) {
    const int screenW = engine::Screen::width();
    const int screenH = engine::Screen::height();
    const engine::Rect safe = engine::Screen::safeArea();
    const float w = static_cast<float>(screenW);
    const float h = static_cast<float>(screenH);

    // Insets in screen pixels. The safe rectangle's y counts from the bottom edge, so y itself is
    // the bottom inset: with height 2400, y 60 and safe height 2240, bottom is 60 and top is 100.
    const float left = safe.x;
    const float right = w - safe.x - safe.width;
    const float bottom = safe.y;
    const float top = h - safe.y - safe.height;

    // Each inset becomes a share of the screen, then of the canvas: top 100 of 2400 on a canvas
    // 1920 high gives 80. Screen width and height are divisors and must not be zero. The argument
    // order is left, right, top, bottom.
    PaddingInfo info(canvasSize.x * (left / w), canvasSize.x * (right / w), canvasSize.y * (top / h),
                     canvasSize.y * (bottom / h));
    info.m_StrDebug = "ScreenW: " + std::to_string(screenW) + "\nScreenH: " + std::to_string(screenH) +
                      "\nRectSafeX: " + GeneralFloat(safe.x) + "\nRectSafeY: " + GeneralFloat(safe.y) +
                      "\nRectSafeW: " + GeneralFloat(safe.width) +
                      "\nRectSafeH: " + GeneralFloat(safe.height) +
                      "\n=============" + "\nPaddingLeft: " + GeneralFloat(left) +
                      "\nPaddingRight: " + GeneralFloat(right) + "\nPaddingTop: " + GeneralFloat(top) +
                      "\nPaddingBottom: " + GeneralFloat(bottom);
    return info;
}

std::string GetNetworkOperatorName() {
    try {
        // An absent name and any exception both become "", so callers need no error handling.
        return platform::MakerHelper::Current().getCarrierName().value_or("");
    } catch (...) {
        return "";
    }
}

std::string GetCp() { return SettingManager::GetCp(); }

}  // namespace Utils
