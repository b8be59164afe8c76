#pragma once
// A stackable consumable or currency and its amount.
#include <cstdint>

class ItemConsumable {
public:
    int m_ItemKey = -1;
    int64_t m_Number = -1;
};
