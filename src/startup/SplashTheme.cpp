#include "startup/SplashTheme.h"

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "frame/utils/Utils.h"

void SplashTheme::LoadRandomTheme() {
    if (m_ListTheme.empty()) return;
    const int count = static_cast<int>(m_ListTheme.size());
    int index = Utils::RandomInt(0, count);
    if (index < 0 || index >= count) index = 0;
    const std::string& name = m_ListTheme[static_cast<size_t>(index)];
    engine::Debug::Log("------------ Load theme: " + name);
    if (m_ImageBackground)
        m_ImageBackground->SetSprite(engine::Resources::TryLoad<engine::Sprite>("Images/Login/" + name));
}

void SplashTheme::ShowGameLogo(bool show) {
    if (m_GameLogo) m_GameLogo->SetActive(show);
}
