/*
 * Registers the upgrade popups' templates and the two coloured stat labels, and works out node
 * paths for tabs built inside other templates. Registration stores builders under a path, so
 * RegisterAll has to run before anything looks those paths up.
 */
#include "heroes/info/HeroUpgradeTemplates.h"

#include <vector>

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "heroes/info/HeroPointSlide.h"
#include "heroes/info/PopupHeroAwakenResult.h"
#include "heroes/info/PopupHeroUpMax.h"
#include "heroes/info/PopupHeroUpTier.h"
#include "heroes/info/PopupHeroUpTierResult.h"

namespace HeroUpgradeTemplates {

namespace {

// Green rising, red falling; the label moves that far while it fades.
void RegisterPointSlide(const char* path, float move, engine::Color color) {
    // Move and colour are captured by value, as the builder outlives this call.
    engine::Templates::Register(path, [move, color](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 32});
        b.Add<engine::Text>([color](engine::Text& text) {
            text.SetFontSize(24);
            text.SetColor(color);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            text.SetRaycastTarget(false);
        });
        b.Add<HeroPointSlide>([move](HeroPointSlide& slide) { slide.m_Move = move; });
        b.Ref(&HeroPointSlide::m_TextPoint, "");
    });
}

}  // namespace

std::string PathOf(const engine::TreeBuilder& b) {
    std::vector<const engine::SceneObject*> chain;
    // Climbs from the current node and stops at the object without a parent, so the root's name is
    // left out. The chain runs from leaf to root and is read backwards below: for Tabs under the
    // root and Level under Tabs, the result is "Tabs/Level/".
    for (const engine::SceneObject* o = b.object(); o && o->parent(); o = o->parent()) chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += (*it)->name() + "/";
    return path;
}

void RegisterAll() {
    PopupHeroUpMax::RegisterTemplate();
    PopupHeroUpTier::RegisterTemplate();
    PopupHeroUpTierResult::RegisterTemplate();
    PopupHeroAwakenResult::RegisterTemplate();
    RegisterPointSlide(kPointSlideUpPath, 60, {0.2f, 0.9f, 0.3f, 1});
    RegisterPointSlide(kPointSlideDownPath, -60, {0.95f, 0.25f, 0.2f, 1});
}

}  // namespace HeroUpgradeTemplates
