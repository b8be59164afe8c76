#pragma once
// Text pieces the models share.
#include <string>

namespace model_text {

// <color="colour">text</color>
std::string StringColor(const std::string& text, const std::string& color);
// The shortest form that reads back as the same single-precision value ("12.5", "10", "0.7").
std::string FloatText(float value);

}  // namespace model_text
