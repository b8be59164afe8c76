#pragma once
// One slot of a labyrinth floor.
#include <cstdint>
#include <memory>
#include <vector>

#include "modes/labyrinth/MFSlotObjectType.h"

class BonusModel;
class HeroModel;
class PetModel;

class MFSlotData {
public:
    int m_RowIndex = 0;
    int m_SlotIndex = 0;
    // The player may act on this slot now (the server's valid path).
    bool m_CanMoveTo = false;
    std::shared_ptr<BonusModel> m_BonusModel;
    // The slot's heroes that exist in the hero table.
    std::vector<std::shared_ptr<HeroModel>> m_ListHeroModel;
    // One entry per hero sent, in order; a null hero where the hero table has no such hero.
    std::vector<std::shared_ptr<HeroModel>> m_ListHeroModelLineUp;
    std::shared_ptr<PetModel> m_PetModel;
    int64_t m_StagePower = 0;
    MFSlotObjectType m_SlotObjectType = MFSlotObjectType::ITEM_REVINE;
};
