/*
 * Decodes the pet list reply into the player's own pets and a display copy of the catalogue. Each
 * reply entry makes one owned pet and, when its id is in the catalogue, also marks the matching
 * clone. ReadIntoInventory stores the owned list in the inventory and hands the catalogue to the
 * caller.
 */
#include "formation/pets/PetList.h"

#include <algorithm>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "formation/PetModel.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "state/items/PlayerInventory.h"

namespace {

// An entry shorter than expected reads as 0 in its missing places.
int64_t At(const std::vector<int64_t>& longs, size_t index) {
    return index < longs.size() ? longs[index] : 0;
}

}  // namespace

PetList::List PetList::CatalogueClones() {
    List clones;
    for (const auto& pet : DbManager::GetInstance().GetListAllPetModel()) {
        if (!pet) continue;
        // Works on clones so that marking pets as held does not alter the catalogue kept by
        // DbManager.
        auto clone = pet->Clone();
        clone->m_Activated = false;
        clones.push_back(std::move(clone));
    }
    return clones;
}

void PetList::SortForDisplay(List& pets) {
    std::stable_sort(pets.begin(), pets.end(), [](const auto& a, const auto& b) {
        if (a->m_Level != b->m_Level) return a->m_Level > b->m_Level;
        return a->m_Activated && !b->m_Activated;
    });
}

std::optional<PetList> PetList::Read(const engine::Bytes* data) {
    // A list of no pets encodes as no bytes, so a reply without a body is the empty list.
    const engine::Bytes none;
    auto msg = NetworkController::ParsePb<pbdson::ListCommonVector>(data ? data : &none);
    if (!msg) {
        engine::Debug::LogWarning("---- Pet list reply unreadable: the pets stay as they were");
        return std::nullopt;
    }
    PetList list;
    list.m_Catalogue = CatalogueClones();
    {
        for (const auto& v : msg->aVector()) {
            const auto& n = v.aLong();
            // Positions are 0 id, 1 level, 2 tier, 3 to 6 skills, 7 to 9 ruins, 10 power; the
            // constructor takes the tier before the level.
            list.m_Owned.push_back(std::make_shared<PetModel>(At(n, 0), At(n, 2), At(n, 1), At(n, 10)));
            // The catalogue is keyed by the id's low 32 bits.
            const int id = static_cast<int>(static_cast<int32_t>(At(n, 0)));
            auto it = std::find_if(list.m_Catalogue.begin(), list.m_Catalogue.end(),
                                   [id](const auto& pet) { return pet->m_PetId == id; });
            // An id without a catalogue entry stays in the owned list and marks nothing.
            if (it == list.m_Catalogue.end()) continue;
            PetModel& pet = **it;
            pet.m_Activated = true;
            pet.m_Level = static_cast<int>(At(n, 1));
            pet.m_Tier = static_cast<int>(At(n, 2));
            for (int s = 1; s <= 4; ++s) pet.SetSkillLevel(s, static_cast<int>(At(n, 2 + s)));
            for (int r = 1; r <= 3; ++r) pet.SetRuinLevel(r, static_cast<int>(At(n, 6 + r)));
            pet.m_Power = static_cast<int>(At(n, 10));
        }
    }
    // Sorting waits until the marks are set, because it compares level and activation.
    SortForDisplay(list.m_Catalogue);
    return list;
}

std::optional<PetList::List> PetList::ReadIntoInventory(const engine::Bytes* data) {
    std::optional<PetList> list = Read(data);
    if (!list) return std::nullopt;
    PlayerInventory::GetInstance().SetPetModels(std::make_shared<List>(std::move(list->m_Owned)));
    return std::move(list->m_Catalogue);
}
