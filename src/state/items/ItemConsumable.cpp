/*
 * Supplies the text form of a consumable and its copy, which shares the preview pointers.
 */
#include "state/items/ItemConsumable.h"

std::string ItemConsumable::ToString() const {
    return "Item consumable: " + std::to_string(m_ItemKey) + " - number:" + std::to_string(m_Number);
}

std::shared_ptr<ItemModel> ItemConsumable::Clone() const { return std::make_shared<ItemConsumable>(*this); }
