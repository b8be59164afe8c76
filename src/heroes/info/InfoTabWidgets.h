#pragma once
// Small builders for the widgets the special-equipment and e-skill parts of the hero screen build
// under their own node, wired by name once the node's children exist.
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Types.h"
#include "frame/widgets/SpineObject.h"

namespace infotab {

inline void Place(engine::TreeBuilder& node, engine::Vec2 position, engine::Vec2 size) {
    node.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

inline void Text(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                 engine::Vec2 size, int fontSize = 24) {
    parent.Child(name, [=](engine::TreeBuilder& t) {
        Place(t, position, size);
        t.Add<engine::Text>([fontSize](engine::Text& text) {
            text.SetFontSize(fontSize);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            text.SetRaycastTarget(false);
        });
    });
}

inline void Image(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                  engine::Vec2 size, bool takesTouches = false) {
    parent.Child(name, [=](engine::TreeBuilder& i) {
        Place(i, position, size);
        i.Add<engine::Image>([takesTouches](engine::Image& image) { image.SetRaycastTarget(takesTouches); });
    });
}

// A button; caption (when not empty) is the text of a "Text" child filling it.
inline void Button(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                   engine::Vec2 size, const std::string& caption = "") {
    parent.Child(name, [=](engine::TreeBuilder& bt) {
        Place(bt, position, size);
        bt.Add<engine::Image>().Add<engine::Button>();
        if (!caption.empty())
            bt.Child("Text", [=](engine::TreeBuilder& t) {
                Place(t, {0, 0}, size);
                t.Add<engine::Text>([caption](engine::Text& text) {
                    text.SetText(caption);
                    text.SetAlignment(engine::TextAnchor::MiddleCenter);
                    text.SetRaycastTarget(false);
                });
            });
    });
}

// The object at path under root ("" = root itself), or its component T; null when missing.
inline engine::Ref<engine::SceneObject> Object(engine::SceneObject* root, const std::string& path) {
    return engine::Ref<engine::SceneObject>(path.empty() ? root : root->FindChild(path));
}
template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* o = path.empty() ? root : root->FindChild(path);
    return engine::Ref<T>(o ? o->Get<T>() : nullptr);
}

// Clicks of the button at path under root call fn while owner lives.
template <class T>
void OnClick(engine::SceneObject* root, const std::string& path, T* owner, std::function<void(T&)> fn) {
    auto button = Find<engine::Button>(root, path);
    if (!button) return;
    engine::Ref<T> self(owner);
    button->onClick.AddListener([self, fn] {
        if (self) fn(*self);
    });
}

}  // namespace infotab

// Plays the effect's animation once, loading its skeleton first when it has none; an effect whose
// skeleton is missing stays still (its animation is content, not behaviour).
inline void PlayEffectOnce(SpineObject& effect, const char* path, const char* animation) {
    if (!effect.m_SkeletonGraphic) return;
    if (!effect.m_SkeletonGraphic->state()) effect.LoadSpine(path);
    if (effect.m_SkeletonGraphic->state()) effect.PlayAnimationOnce(animation, "");
}
