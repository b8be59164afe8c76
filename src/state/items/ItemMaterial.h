#pragma once
// A required-material cell: the consumable with "owned/need" under it, red while the player lacks it.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
class ItemConsumableUI;

class ItemMaterial : public engine::Behaviour {
public:
    // Counts the inventory's amount of the key against the need and shows the consumable, whose tap
    // opens its detail; an item the static tables do not know leaves the count and the text as they were.
    void SetItemRequirement(int itemConsumeKey, int64_t numberRequire);
    // The need is above 0 and the amount counted reaches it.
    bool HasEnoughMaterial() const;

    engine::Ref<ItemConsumableUI> m_ItemConsumableUI;
    engine::Ref<engine::Text> m_TextNumber;
    int64_t m_NumberRequire = 0;
    int64_t m_NumberInput = 0;  // owned, at most the need
    int m_ItemConsumeKey = 0;
};
