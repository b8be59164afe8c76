#pragma once
// An object on the floor whose draw order the floor view manages.
#include "engine/Types.h"

class MFSlotObjectSortable {
public:
    virtual ~MFSlotObjectSortable() = default;
    virtual engine::Vec2 GetMFObjectPosition() const = 0;
    virtual void SetMFObjectSortingOrder(int sortingOrder) = 0;
    // Stepped on: a figure plays its death first.
    virtual void DestroySlotObject(bool characterStepInTo) = 0;
};
