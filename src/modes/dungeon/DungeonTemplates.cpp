/*
 * Captions are resolved through a link callback that translates the key, writes it into the Text
 * and reports false when the node has none.
 */
#include "modes/dungeon/DungeonTemplates.h"

#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"

void DungeonTemplates::Caption(engine::TreeBuilder& b, const std::string& path, const char* key) {
    b.Link(path, [key](engine::SceneObject* target) {
        auto* text = target->Get<engine::Text>();
        if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
        return text != nullptr;
    });
}
