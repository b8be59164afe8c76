#include "battle/ui/BoxAuraInBattle.h"

#include <utility>

void BoxAuraInBattle::SetData(std::vector<int> factions, int count) {
    m_Factions = std::move(factions);
    m_Count = count;
    m_HasData = true;
}
