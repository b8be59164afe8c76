#pragma once
// The built-in templates of the feedback surfaces: toast, banner, warning strip, message box, help
// popup and notice popup. RegisterAll puts them in place (the app at start, tests in their set-up).
#include <string>

#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace FeedbackTemplates {

void RegisterAll();

// Binds the click of the Button at path (from the template root) to method of the T on the root, for
// as long as that T lives.
template <class T>
void BindClickToRoot(engine::TreeBuilder& root, const std::string& path, void (T::*method)()) {
    engine::SceneObject* rootObject = root.object();
    root.Link(path, [rootObject, method](engine::SceneObject* target) {
        auto* button = target->Get<engine::Button>();
        engine::Ref<T> owner(rootObject->Get<T>());
        if (!button || !owner) return false;
        button->onClick.AddListener([owner, method] {
            if (owner) (owner.get()->*method)();
        });
        return true;
    });
}

}  // namespace FeedbackTemplates
