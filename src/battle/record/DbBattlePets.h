#pragma once
// The pets' battle descriptions: seven built-in entries (ids 1 to 7 sharing three area skills) until the
// static-data loader replaces the list (rows made with PetBattleInfo(JSONClass), as for DbBattleHeroes).
#include <memory>
#include <vector>

class PetBattleInfo;

class DbBattlePets {
public:
    // The table; made with the built-in entries on first use.
    static DbBattlePets& GetInstance();
    // Drops it (engine shutdown and tests).
    static void ResetInstance();

    DbBattlePets();

    std::vector<std::shared_ptr<PetBattleInfo>> m_LstPetInfo;

    void InitDb();
    // A copy of the first entry with that id (sharing its skill); null, logged when asked, when none.
    std::shared_ptr<PetBattleInfo> GetPetInfo(int petId, bool warningIfNoSpine) const;
    int Count() const { return static_cast<int>(m_LstPetInfo.size()); }
    const std::vector<std::shared_ptr<PetBattleInfo>>& GetAllPets() const { return m_LstPetInfo; }
    void SetListBattlePetInfo(std::vector<std::shared_ptr<PetBattleInfo>> lst) {
        m_LstPetInfo = std::move(lst);
    }
};
