/*
 * Fills the loading background from a theme name, picked at random or given by the caller; missing
 * pictures are skipped.
 */
#include "startup/SplashTheme.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "frame/utils/Utils.h"

void SplashTheme::LoadRandomTheme() {
    if (m_LstThemeName.empty()) return;
    const std::string name = Utils::RandomListValue(m_LstThemeName);
    engine::Debug::Log("------------ Load theme: " + name);
    LoadTheme(name);
}

void SplashTheme::LoadTheme(const std::string& themeName) {
    if (m_ImageBgr)
        m_ImageBgr->SetSprite(engine::Resources::TryLoad<engine::Sprite>(kThemeFolder + themeName));
    if (m_ImageCharacter) m_ImageCharacter->SetNativeSize();
    if (m_ImageName) m_ImageName->SetNativeSize();
}

void SplashTheme::ShowGameLogo(bool show) {
    if (m_ImageLogo) m_ImageLogo->sceneObject()->SetActive(show);
}
