/*
 * Gathers the images and texts below its object into two lists, then lets a tween write alpha to
 * them. The lists are a snapshot: objects added later stay out of the fade until
 * LookForUIComponent runs again.
 */
#include "frame/widgets/AlphaMaker.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Tween.h"

void AlphaMaker::LookForUIComponent() {
    // The search only appends, so without clearing, a second call would list the same components
    // twice.
    m_LstImage.clear();
    m_LstText.clear();
    FindImageObject(*sceneObject());
}

void AlphaMaker::FindImageObject(const engine::SceneObject& parent) {
    for (int i = 0; i < parent.childCount(); ++i) {
        const engine::SceneObject& child = *parent.GetChild(i);
        for (engine::Image* image : child.GetAll<engine::Image>()) m_LstImage.emplace_back(image);
        for (engine::Text* text : child.GetAll<engine::Text>()) m_LstText.emplace_back(text);
        FindImageObject(child);
    }
}

void AlphaMaker::MakeAlpha(float alphaFrom, float alphaTo, float duration) {
    // The callback tests this reference on every step instead of using a bare pointer, so a step
    // that finds it empty does nothing.
    engine::Ref<AlphaMaker> self(this);
    engine::tween::Value(this, alphaFrom, alphaTo, duration, [self](float value) {
        if (self) self->AlphaValueChanged(value);
    });
}

void AlphaMaker::AlphaValueChanged(float alpha) {
    for (auto& image : m_LstImage)
        if (image) image->SetColor({1, 1, 1, alpha});
    for (auto& text : m_LstText)
        if (text) text->SetAlpha(alpha);
}

std::unique_ptr<engine::Component> AlphaMaker::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<AlphaMaker>(*this);
    for (auto& image : copy->m_LstImage) map.Remap(image);
    for (auto& text : copy->m_LstText) map.Remap(text);
    return copy;
}
