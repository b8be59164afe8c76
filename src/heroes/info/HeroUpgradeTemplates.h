#pragma once
// The built-in templates of the level, tier and awakening popups and of the stat labels, and the small
// builders the level and awakening tabs share.
#include <string>

namespace engine {
class TreeBuilder;
}

namespace HeroUpgradeTemplates {

// The rising and falling stat labels the hero screen's picture block places.
inline constexpr const char* kPointSlideUpPath = "Prefabs/HeroInfo/HeroPointSlideUp";
inline constexpr const char* kPointSlideDownPath = "Prefabs/HeroInfo/HeroPointSlideDown";

// PopupHeroUpMax, PopupHeroUpTier, PopupHeroUpTierResult, PopupHeroAwakenResult and the two labels.
void RegisterAll();

// The path of the object being built from its template's root, with a trailing "/" ("" at the root),
// so a tab built inside another template wires its own widgets.
std::string PathOf(const engine::TreeBuilder& b);

}  // namespace HeroUpgradeTemplates
