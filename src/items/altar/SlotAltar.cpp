/*
 * Runs one altar slot: it shows or hides the hero's head, plays the burn effect and reports a
 * removal. SetHeroModel sets the stored hero and the head's visibility together. A click on the
 * head goes to OnHeadClick, which empties the slot and passes the hero's id to the altar's
 * callback.
 */
#include "items/altar/SlotAltar.h"

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/SceneObject.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/HeroHeadUI.h"
#include "state/models/HeroModel.h"

void SlotAltar::Start() {
    if (m_GoHeroHead) {
        m_GoHeroHead->sceneObject()->SetActive(false);
        engine::Ref<SlotAltar> self(this);
        // The callback holds a Ref and tests it, so a click that arrives after the slot is gone
        // does nothing.
        m_GoHeroHead->SetClickCallback([self](HeroHeadClickable*) {
            if (self) self->OnHeadClick();
        });
    }
    engine::Ref<SlotAltar> self(this);
    // The effect's skeleton a frame later, once the slot is laid out.
    After(0, [self] {
        if (self) self->LoadBurnEffect();
    });
}

void SlotAltar::LoadBurnEffect() {
    // Makes repeated calls harmless: Start's delayed call and PlayBurnEffect may both come here.
    if (!m_SpineBurn || BurnEffectLoaded()) return;
    m_SpineBurn->LoadSpine(kBurnSpine);
}

bool SlotAltar::BurnEffectLoaded() const {
    return m_SpineBurn && m_SpineBurn->m_SkeletonGraphic && m_SpineBurn->m_SkeletonGraphic->state();
}

void SlotAltar::SetHeroModel(std::shared_ptr<HeroModel> hero) {
    m_HeroModel = std::move(hero);
    if (!m_GoHeroHead) return;
    m_GoHeroHead->sceneObject()->SetActive(m_HeroModel != nullptr);
    if (m_HeroModel) m_GoHeroHead->SetHeroModel(m_HeroModel, false);
}

void SlotAltar::PlayBurnEffect() {
    // A burn before the slot's first frame loads the effect itself.
    LoadBurnEffect();
    if (m_SpineBurn) m_SpineBurn->PlayAnimationOnce(kBurnAnimation, "");
}

void SlotAltar::DisableClick() {
    if (!m_GoHeroHead) return;
    if (auto* button = m_GoHeroHead->sceneObject()->Get<engine::Button>()) button->SetInteractable(false);
}

void SlotAltar::OnHeadClick() {
    if (!m_GoHeroHead || !m_GoHeroHead->sceneObject()->activeSelf() || !m_HeroModel) return;
    // The id is copied first because SetHeroModel(nullptr) drops m_HeroModel.
    const int64_t id = m_HeroModel->m_HeroId;
    SetHeroModel(nullptr);
    if (m_RemoveHeroFromAltarCb) m_RemoveHeroFromAltarCb(id);
}
