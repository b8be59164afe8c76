#include "state/items/ItemGem.h"

std::shared_ptr<ItemModel> ItemGem::Clone() const { return std::make_shared<ItemGem>(*this); }
