/*
 * Keeps the current picture in m_SpriteCurrent so that a switch can put it on the back image while
 * the new one fades in on the front image. SetBackground changes the picture at once, without a
 * fade.
 */
#include "modes/tower/BackgroundSwitcher.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "frame/utils/UtilsScene.h"

void BackgroundSwitcher::SetBackground(const std::string& pathBgr) {
    m_SpriteCurrent = Utils::createSprite(pathBgr);
    if (m_ImageBgr1) m_ImageBgr1->sceneObject()->SetActive(false);
    if (m_ImageBgr2) {
        m_ImageBgr2->SetSprite(m_SpriteCurrent);
        m_ImageBgr2->SetColor(engine::Color::white());
    }
}

void BackgroundSwitcher::SwitchBackground(const std::string& pathNewBgr) {
    if (m_ImageBgr1) {
        // The old sprite must be copied to the back image before m_SpriteCurrent is replaced
        // below.
        m_ImageBgr1->SetSprite(m_SpriteCurrent);
        m_ImageBgr1->sceneObject()->SetActive(true);
    }
    auto next = Utils::createSprite(pathNewBgr);
    if (m_ImageBgr2) {
        m_ImageBgr2->SetSprite(next);
        m_ImageBgr2->sceneObject()->SetActive(true);
        AlphaBgr2Update(0);
    }
    engine::Ref<BackgroundSwitcher> self(this);
    engine::tween::Value(this, 0, 1, kFadeSeconds, [self](float a) {
        if (self) self->AlphaBgr2Update(a);
    }).SetEase(engine::Ease::Linear);
    m_SpriteCurrent = std::move(next);
    // The back image is hidden at 1 s, after the 0.5 s fade has fully covered it.
    After(kHideOldSeconds, [self] {
        if (self && self->m_ImageBgr1) self->m_ImageBgr1->sceneObject()->SetActive(false);
    });
}

void BackgroundSwitcher::AlphaBgr2Update(float a) {
    if (m_ImageBgr2) m_ImageBgr2->SetColor({1, 1, 1, a});
}
