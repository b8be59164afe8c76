/*
 * Shows a short-lived text by copying a stored template and filling in its label. RegisterTemplate
 * stores the built-in tree under the same path that ShowUp loads, so it has to run before ShowUp
 * can use that tree. The FloatAway component on the copy ends its life, so callers need not
 * destroy it.
 */
#include "frame/texts/TextEffect.h"

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/widgets/FloatAway.h"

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
    // The pointer is borrowed: it is good only until FloatAway destroys the copy.
    return effect;
}

void TextEffect::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 48});
        b.Add<TextEffect>();
        b.Add<FloatAway>([](FloatAway& f) {
            f.m_Rise = kRise;
            f.m_Seconds = kSeconds;
            f.m_DestroyAtEnd = true;
        });
        b.Child("Text", [](engine::TreeBuilder& t) {
            t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            t.Add<engine::Text>([](engine::Text& text) {
                text.SetFontSize(30);
                text.SetAlignment(engine::TextAnchor::MiddleCenter);
                // Keeps the passing text from catching touches meant for the UI under it.
                text.SetRaycastTarget(false);
            });
        });
        // Fills m_Text with the child's label; while it is null, SetText does nothing.
        b.Ref(&TextEffect::m_Text, "Text");
    });
}
