/*
 * Keeps a slot's filled flag, its hero and its head view in step: filling or emptying changes all
 * three, and a tap reaches the callback only while the slot is empty. The template starts with the
 * head hidden, matching the flag's initial false.
 */
#include "shop/tavern/SlotHeroQuest.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/HeroHeadUI.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"

void SlotHeroQuest::SetSlotEmpty() {
    m_HasFilled = false;
    m_HeroModel.reset();
    if (m_HeroHeadUI) m_HeroHeadUI->sceneObject()->SetActive(false);
}

void SlotHeroQuest::FillHero(std::shared_ptr<HeroModel> hm) {
    // A null hero leaves the slot as it was; SetSlotEmpty is the way to clear it.
    if (!hm) return;
    m_HasFilled = true;
    m_HeroModel = std::move(hm);
    if (!m_HeroHeadUI) return;
    m_HeroHeadUI->sceneObject()->SetActive(true);
    // The slot's shared pointer is set first, so it owns the hero behind this raw pointer.
    m_HeroHeadUI->SetHeroModel(m_HeroModel.get(), false);
    // Hidden after SetHeroModel, so the label ends up off whatever that call did to it.
    if (m_HeroHeadUI->m_TextLevel) m_HeroHeadUI->m_TextLevel->sceneObject()->SetActive(false);
}

void SlotHeroQuest::OnSlotClick() {
    if (m_HasFilled) return;
    if (m_SlotClickCallback) m_SlotClickCallback(this);
}

void SlotHeroQuest::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        DialogTemplates::Centred(b, {0, 0}, {100, 100});
        b.Add<engine::Image>().Add<engine::Button>().Add<SlotHeroQuest>();
        b.Ref(&SlotHeroQuest::m_HeroHeadUI, "HeroHead");
        FrameTemplates::BindClick(b, "", &SlotHeroQuest::OnSlotClick);
        b.Child("HeroHead", [](engine::TreeBuilder& h) {
            DialogTemplates::Centred(h, {0, 0}, {100, 100});
            ItemCellTemplates::BuildHeroHeadView(h, "HeroHead");
        });
        b.Link("HeroHead", [](engine::SceneObject* head) {
            head->SetActive(false);
            return true;
        });
    });
}
