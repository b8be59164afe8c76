#include "frame/texts/TextEffect.h"

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

void TextEffect::SetText(std::string text) {
    if (m_Text) m_Text->SetText(std::move(text));
}

TextEffect* TextEffect::ShowUp(std::string text, engine::SceneObject* go) {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!tpl) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(tpl, go);
    auto* effect = copy ? copy->Get<TextEffect>() : nullptr;
    if (!effect) {
        engine::Debug::LogWarning("------- TextEffect template without a TextEffect");
        return nullptr;
    }
    effect->SetText(std::move(text));
    return effect;
}
