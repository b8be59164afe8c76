#include "state/ModelText.h"

#include <charconv>
#include <utility>

#include "engine/Shutdown.h"

namespace model_text {
namespace {

std::function<std::string(const std::string&)>& Translator() {
    static std::function<std::string(const std::string&)> translator;
    static const bool registered = [] {
        engine::RegisterShutdownHook([] { Translator() = nullptr; });
        return true;
    }();
    (void)registered;
    return translator;
}

}  // namespace

std::string Tr(const std::string& key) {
    auto& translator = Translator();
    return translator ? translator(key) : key;
}

void SetTranslator(std::function<std::string(const std::string&)> translator) {
    Translator() = std::move(translator);
}

std::string StringColor(const std::string& text, const std::string& color) {
    return "<color=\"" + color + "\">" + text + "</color>";
}

std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

HeroClass ParseClass(int64_t serverClass) {
    switch (serverClass) {
        case 1:
            return HeroClass::MAGE;
        case 2:
            return HeroClass::WARRIOR;
        case 3:
            return HeroClass::SUPPORT;
        case 4:
            return HeroClass::RANGER;
        case 5:
            return HeroClass::ASSASSIN;
        default:
            return HeroClass::UNKNOWN;
    }
}

HeroFaction ParseFaction(int64_t serverFaction) {
    switch (serverFaction) {
        case 1:
            return HeroFaction::SHADOW;
        case 2:
            return HeroFaction::ABYSS;
        case 3:
            return HeroFaction::FORTRESS;
        case 4:
            return HeroFaction::FOREST;
        case 5:
            return HeroFaction::DARK;
        case 6:
            return HeroFaction::LIGHT;
        default:
            return HeroFaction::UNKNOWN;
    }
}

}  // namespace model_text
