/*
 * Builds an effect line whose button, wired by Set, passes the shown line to the callbacks in the
 * order they were added.
 */
#include "tools/EffectElemet.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"

void EffectElemet::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {460, 44});
        b.Add<engine::Image>().Add<engine::Button>().Add<EffectElemet>();
        DialogTemplates::TextChild(b, "Text", {20, 0}, {400, 40}, 20);
        DialogTemplates::ImageChild(b, "Check", {-205, 0}, {30, 30});
        b.Ref(&EffectElemet::m_text, "Text").Ref(&EffectElemet::m_check, "Check");
    });
}

void EffectElemet::Awake() { On(false); }

// The point is not owned and has to outlive its use here. Null leaves the old text standing but is
// still what the callbacks receive.
void EffectElemet::Set(const PointModel* point) {
    pointModel = point;
    if (m_text && point) m_text->SetText(point->getPointDesc(HeroFaction::UNKNOWN, HeroClass::UNKNOWN));
    if (auto* button = sceneObject()->Get<engine::Button>()) {
        engine::Ref<EffectElemet> self(this);
        // Set may run again on the same element; without the clearing, one click would call
        // OnClick once per Set.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void EffectElemet::On(bool on) {
    if (m_check) m_check->SetActive(on);
}

void EffectElemet::OnClick() {
    // A callback may select another line; the list is copied so a new one added meanwhile waits.
    const std::vector<Callback> calls = callback;
    for (const Callback& cb : calls)
        if (cb) cb(pointModel);
}
