#pragma once
// Text helpers the models share: translated labels, rich-text colour, stat numbers.
#include <cstdint>
#include <functional>
#include <string>

#include "state/HeroClass.h"
#include "state/HeroFaction.h"

namespace model_text {

// The text of a key in the current language.
std::string Tr(const std::string& key);
// Tests: the look-up Tr uses (null restores the default, which gives the key itself).
void SetTranslator(std::function<std::string(const std::string&)> translator);

// <color="colour">text</color>
std::string StringColor(const std::string& text, const std::string& color);
// The shortest form that reads back as the same single-precision value ("12.5", "10", "0.7").
std::string FloatText(float value);

// Server class and faction numbers; UNKNOWN outside their ranges.
HeroClass ParseClass(int64_t serverClass);
HeroFaction ParseFaction(int64_t serverFaction);

}  // namespace model_text
