#include "formation/PopupFormationDynamic.h"

int PanelFormation::CountHeroInFormation() const {
    int count = 0;
    for (const HeroesTeam& team : m_HeroesFormation.m_Team)
        for (int64_t id : team.m_LineUpHeroID)
            if (id != 0) ++count;
    return count;
}
