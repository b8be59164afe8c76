#pragma once
// What the summon, orb and conversion layouts share: translated captions on their text children, and
// the scene registered over its layout template.
#include <string>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"

namespace SummonLayout {

struct Caption {
    const char* path;
    const char* key;
};

// The text at each path (from the template root) shows its key's translation.
template <size_t N>
void Captions(engine::TreeBuilder& b, const Caption (&captions)[N]) {
    for (const Caption& caption : captions)
        b.Link(caption.path, [key = caption.key](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
            return text != nullptr;
        });
}

// The scene name loads the layout as its root "Canvas".
inline void RegisterSceneOver(const char* sceneName, const char* layoutPath) {
    engine::SceneManager::Register(sceneName, [layoutPath](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(layoutPath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}

}  // namespace SummonLayout
