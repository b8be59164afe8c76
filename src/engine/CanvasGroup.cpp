/*
 * Combines group settings by walking from an object up through its parents; the alphas are
 * multiplied and the two switches are joined with AND, so an object without groups gets 1 and
 * true.
 */
#include "engine/CanvasGroup.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

namespace {

// Visits the enabled groups at and above object, nearest first, until one ignores its parents.
template <typename Fn>
void ForEachGroup(const SceneObject& object, Fn fn) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetAll<CanvasGroup>()) {
            if (!g->enabled()) continue;
            fn(*g);
            // The flag is acted on after the loop, so other groups on this same object still
            // count; only the parents are cut off.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) { m_alpha = std::clamp(a, 0.f, 1.f); }

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1;
    // 0.5 on the object under 0.5 on its parent gives 0.25.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

std::unique_ptr<Component> CanvasGroup::Clone(CloneMap&) const {
    return std::make_unique<CanvasGroup>(*this);
}

}  // namespace engine
