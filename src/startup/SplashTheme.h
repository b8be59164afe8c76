#pragma once
// The loading screens' background theme: one of its theme pictures at random, and the game logo.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

class SplashTheme : public engine::Behaviour {
public:
    // Picks one name of m_ListTheme at random, logs it and shows "Images/Login/" + name as background.
    void LoadRandomTheme();
    void ShowGameLogo(bool show);

    std::vector<std::string> m_ListTheme{"bgr_theme_1", "bgr_theme_2", "bgr_theme_3"};
    engine::Ref<engine::Image> m_ImageBackground;
    engine::Ref<engine::SceneObject> m_GameLogo;
};
