/*
 * Builds rich-text colour tags and compact number texts for the models.
 */
#include "state/ModelText.h"

#include <charconv>

namespace model_text {

std::string StringColor(const std::string& text, const std::string& color) {
    return "<color=\"" + color + "\">" + text + "</color>";
}

std::string FloatText(float value) {
    char buffer[32];
    // to_chars ignores the locale, so the decimal separator is always a point.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace model_text
