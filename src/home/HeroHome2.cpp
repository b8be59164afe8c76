/*
 * Shows one hero's name and level on a stand and passes a tap on to m_HeroHomeClickCb. LoadHero
 * and HideHero keep the stored hero and the object's visibility in step.
 */
#include "home/HeroHome2.h"

#include <string>

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "state/HeroModel.h"

void HeroHome2::Awake() {
    if (m_Button)
        m_Button->onClick.AddListener([self = engine::Ref<HeroHome2>(this)] {
            if (self) self->OnClick();
        });
}

void HeroHome2::LoadHero(std::shared_ptr<HeroModel> heroModel) {
    m_HeroModel = std::move(heroModel);
    if (!m_HeroModel) {
        HideHero();
        return;
    }
    sceneObject()->SetActive(true);
    if (m_TextName) m_TextName->SetText(m_HeroModel->m_HeroName);
    if (m_TextLevel) m_TextLevel->SetText("Lv." + std::to_string(m_HeroModel->m_Level));
}

void HeroHome2::HideHero() {
    m_HeroModel.reset();
    sceneObject()->SetActive(false);
}

void HeroHome2::SetHeroScaleHome(float scale) { transform()->SetLocalScale({scale, scale, 1}); }

void HeroHome2::OnClick() {
    // A stand without a hero or without a callback ignores the tap.
    if (m_HeroModel && m_HeroHomeClickCb) m_HeroHomeClickCb(m_HeroModel);
}
