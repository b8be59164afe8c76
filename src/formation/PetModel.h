#pragma once
// A pet: the player's own (id, tier, level and power from the pet list) or one of another player's
// team. Least form: the fields the inventory and the friend records use; the pet screens add the rest.
#include <cstdint>
#include <string>

class PetModel {
public:
    PetModel() = default;
    // Note the order: tier before level.
    PetModel(int64_t petId, int64_t tier, int64_t level, int64_t power)
        : m_PetId(static_cast<int>(petId)),
          m_Level(static_cast<int>(level)),
          m_Tier(static_cast<int>(tier)),
          m_Power(static_cast<int>(power)) {}
    virtual ~PetModel() = default;

    int m_PetId = -1;
    int m_Level = 1;
    int m_Tier = 1;
    int m_Power = 0;
    std::string m_PetName;
    float mp_RageMax = 0;  // set by the battle decode from the record
};
