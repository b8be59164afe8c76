#pragma once
// The loading background theme: the background, character, name and logo pictures that a loading
// panel fills with one of the built-in themes ("Images/Login/<theme>").
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"

class SplashTheme : public engine::Behaviour {
public:
    static constexpr const char* kThemeFolder = "Images/Login/";

    // A theme of m_LstThemeName at random, logged ("------------ Load theme: " + name), then loaded.
    void LoadRandomTheme();
    // The theme's background picture into m_ImageBgr (none when the theme has no picture); the
    // character and name pictures take their sprites' native sizes, the background keeps its size.
    void LoadTheme(const std::string& themeName);
    void ShowGameLogo(bool show);

    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::Image> m_ImageCharacter;
    engine::Ref<engine::Image> m_ImageName;
    engine::Ref<engine::Image> m_ImageLogo;
    std::vector<std::string> m_LstThemeName{"bgrload_1", "bgrload_2"};
};
