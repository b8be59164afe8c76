/*
 * Turns rectangles marked dirty into a settled layout. RebuildDirty takes the marked transforms,
 * climbs from each to the top of its chain of groups, drops duplicates and nested roots, and
 * rebuilds the rest, repeating because a rebuild can mark rectangles again. A rebuild walks the
 * tree once per axis, letting fitters and groups do the writing, while SizesOf tells a group how
 * large a child wants to be. EnsureHooked ties RebuildDirty to the frame and to canvas updates.
 */
#include "engine/Layout.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/LayoutKind.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace engine {

namespace {

// Rebuilding writes rectangles, which marks them dirty again; a settled layout writes nothing, so
// this many passes are plenty. Whatever is still dirty waits for the next frame.
constexpr int kMaxPasses = 8;

// Is must be the flag that stands for T, because the static_cast relies on it alone. Disabled
// components are passed over, so a later enabled one can still be found.
template <typename T, bool LayoutKind::*Is>
T* EnabledOn(const SceneObject& o) {
    for (Component* c : o.components())
        if (LayoutKindOf(c).*Is && static_cast<T*>(c)->enabled()) return static_cast<T*>(c);
    return nullptr;
}

bool IsController(const SceneObject& o) {
    return EnabledOn<LayoutGroup, &LayoutKind::group>(o) ||
           EnabledOn<ContentSizeFitter, &LayoutKind::fitter>(o);
}

// The top of the unbroken chain of groups above t; null when nothing there lays out.
Transform* LayoutRootOf(Transform& t) {
    // Climbing stops at the first parent that is not a rectangle or has no enabled group; a fitter
    // alone does not extend the chain. If t did not move up, it is its own root only when it
    // carries an enabled group or fitter.
    Transform* root = &t;
    for (Transform* p = root->parent();
         p && p->IsRect() && EnabledOn<LayoutGroup, &LayoutKind::group>(*p->sceneObject()); p = p->parent())
        root = p;
    if (root == &t && !IsController(*t.sceneObject())) return nullptr;
    return root;
}

// Fitters first (they size their own rectangle), then groups (they place the children in it),
// parents before children.
void ApplyAxis(Transform& t, Transform::Axis axis) {
    SceneObject* o = t.sceneObject();
    if (!t.IsRect()) return;
    const std::vector<Component*> components = o->components();
    // Held as Refs and tested again below, since a fitter's SetLayout runs in between and a group
    // may be gone or disabled by then.
    std::vector<Ref<Behaviour>> groups;
    for (Component* c : components)
        if (LayoutKindOf(c).group) groups.emplace_back(static_cast<LayoutGroup*>(c));
    for (Component* c : components)
        if (LayoutKindOf(c).fitter && static_cast<ContentSizeFitter*>(c)->enabled())
            static_cast<ContentSizeFitter*>(c)->SetLayout(axis);
    for (auto& g : groups)
        if (g && g->enabled()) static_cast<LayoutGroup*>(g.get())->SetChildrenAlongAxis(axis);
    for (int i = 0; i < o->childCount(); ++i) {
        SceneObject* child = o->GetChild(i);
        if (child && child->activeSelf()) ApplyAxis(*child->transform(), axis);
    }
}

void Rebuild(Transform& root) {
    // Checked once here for all ancestors; ApplyAxis then needs only activeSelf on the way down.
    if (!root.sceneObject() || !root.sceneObject()->activeInHierarchy()) return;
    ApplyAxis(root, Transform::Axis::Horizontal);
    ApplyAxis(root, Transform::Axis::Vertical);
}

}  // namespace

LayoutSizes Layout::SizesOf(const Transform& rect, Transform::Axis axis) {
    const SceneObject* o = rect.sceneObject();
    if (!o) return {};
    bool horizontal = axis == Transform::Axis::Horizontal;
    // Index 0 is min, 1 preferred, 2 flexible; -1 means nothing reported. An element with min 100
    // and a text preferring 60 end as {100, -1, -1} and {0, 60, -1}, giving min 100, preferred 60
    // raised to 100, flexible 0.
    float overrides[3] = {-1, -1, -1};
    float found[3] = {-1, -1, -1};
    auto take = [](float(&into)[3], int k, float v) {
        if (v >= 0) into[k] = std::max(into[k], v);
    };
    for (Component* c : o->components()) {
        const LayoutKind& kind = LayoutKindOf(c);
        if (!kind.behaviour || !static_cast<Behaviour*>(c)->enabled()) continue;
        if (kind.element) {
            auto* e = static_cast<LayoutElement*>(c);
            take(overrides, 0, horizontal ? e->minWidth() : e->minHeight());
            take(overrides, 1, horizontal ? e->preferredWidth() : e->preferredHeight());
            take(overrides, 2, horizontal ? e->flexibleWidth() : e->flexibleHeight());
        } else if (kind.text) {
            auto* text = static_cast<Text*>(c);
            take(found, 0, 0);
            take(found, 1, horizontal ? text->preferredWidth() : text->preferredHeight());
        } else if (kind.image) {
            auto* image = static_cast<Image*>(c);
            take(found, 0, 0);
            take(found, 1, horizontal ? image->preferredWidth() : image->preferredHeight());
        } else if (kind.group) {
            auto* group = static_cast<LayoutGroup*>(c);
            // A horizontal or vertical group measures its controlled children through SizesOf
            // again, so this recurses down nested groups.
            LayoutSizes s = group->CalculateLayout(axis);
            take(found, 0, s.min);
            take(found, 1, s.preferred);
            take(found, 2, s.flexible);
        }
    }
    float v[3];
    // An override of 0 counts as set, and an override can also lower a size: preferred 40 on an
    // element beats a text's 120.
    for (int k = 0; k < 3; ++k) v[k] = overrides[k] >= 0 ? overrides[k] : std::max(found[k], 0.f);
    return {v[0], std::max(v[0], v[1]), v[2]};
}

Vec2 Layout::PreferredSize(const Transform* rect) {
    if (!rect) return {};
    return {SizesOf(*rect, Transform::Axis::Horizontal).preferred,
            SizesOf(*rect, Transform::Axis::Vertical).preferred};
}

Vec2 Layout::MinSize(const Transform* rect) {
    if (!rect) return {};
    return {SizesOf(*rect, Transform::Axis::Horizontal).min, SizesOf(*rect, Transform::Axis::Vertical).min};
}

void Layout::RebuildNow(Transform* rect) {
    if (rect) Rebuild(*rect);
}

void Layout::RebuildDirty() {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        auto dirty = Transform::TakeDirtyLayouts();
        if (dirty.empty()) return;
        std::vector<Transform*> found;
        std::unordered_set<const Transform*> seen;
        for (auto& ref : dirty) {
            Transform* t = ref.get();
            if (!t || !t->sceneObject() || !t->sceneObject()->activeInHierarchy()) continue;
            Transform* root = LayoutRootOf(*t);
            if (root && seen.insert(root).second) found.push_back(root);
        }
        // A root inside another one is laid out with it. Decided before any rebuild runs.
        auto inside = [&](const Transform* t) {
            for (const Transform* p = t->parent(); p; p = p->parent())
                if (seen.count(p)) return true;
            return false;
        };
        // With group G above a plain rectangle above group H, both can be roots, but rebuilding G
        // reaches H, so only G stays. Refs are used because one rebuild may destroy a later root.
        std::vector<Ref<Transform>> roots;
        for (Transform* r : found)
            if (!inside(r)) roots.emplace_back(r);
        for (auto& r : roots)
            if (r) Rebuild(*r);
    }
}

void Layout::EnsureHooked() {
    // A function-local static runs its initialiser on the first call only, so repeated calls from
    // OnEnable add one hook and one handler.
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::Layout, [] { Layout::RebuildDirty(); });
        Transform::SetDirtyLayoutsTaken();
        Canvas::AddUpdateHandler([] { Layout::RebuildDirty(); });
        return true;
    }();
    (void)hooked;
}

}  // namespace engine
