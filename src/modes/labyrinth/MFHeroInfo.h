#pragma once
// One of the player's labyrinth heroes; health is a percentage (maximum 100).
#include <memory>

class HeroModel;

class MFHeroInfo {
public:
    std::shared_ptr<HeroModel> m_HeroModel;
    bool m_IsSupportHero = false;
    // Shown as the head's check mark.
    bool m_Checked = false;
};
