#pragma once
// The pet list reply (360), read one way by the initial load and by the pet scene: the player's own
// pets (id, level, tier and power only) and every released catalogue pet marked with what the player
// holds of it.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Types.h"

class PetModel;

class PetList {
public:
    using List = std::vector<std::shared_ptr<PetModel>>;

    List m_Owned;
    // Sorted for display (SortForDisplay).
    List m_Catalogue;

    // Nothing for a reply that does not decode; absent bytes are a list of no pets.
    static std::optional<PetList> Read(const engine::Bytes* data);
    // Read, then the player's pets replaced by the owned list; the catalogue list is returned. An
    // unreadable reply changes nothing and gives nothing.
    static std::optional<List> ReadIntoInventory(const engine::Bytes* data);
    // Clones of the released catalogue pets, none activated.
    static List CatalogueClones();
    // Higher level first; at equal level an activated pet first; stable otherwise.
    static void SortForDisplay(List& pets);
};
