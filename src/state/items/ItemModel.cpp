/*
 * Gives items a default log text and a zero count.
 */
#include "state/items/ItemModel.h"

std::string ItemModel::ToString() const { return "Item model: " + std::to_string(m_ItemKey); }

int64_t ItemModel::GetNumber() const { return 0; }
