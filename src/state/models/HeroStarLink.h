#pragma once
// One hero line across its star forms (a static-table row).

class HeroStarLink {
public:
    HeroStarLink() = default;
    HeroStarLink(int heroKey4, int heroKey5, int heroKey6, int heroKey10)
        : m_HeroKey5(heroKey5), m_HeroKey6(heroKey6), m_HeroKey10(heroKey10), m_HeroKey4(heroKey4) {}

    int m_HeroKey5 = 1;
    int m_HeroKey6 = 1;
    int m_HeroKey10 = 1;
    int m_HeroKey4 = 1;
};
