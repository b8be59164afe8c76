#pragma once
// A table of hero battle descriptions in file order. GetInstance() is the heroes' table
// ("db_battle_heroes"); DbManager owns a second one for the gene-composed cats ("db_hand_skill").
// Look-ups return copies that share the table's skill lists. A loader fills one from a file's text:
//   std::vector<std::shared_ptr<HeroBattleInfo>> rows;
//   for (const JSONClass& row : JSONClass::ParseArray(text))
//       rows.push_back(std::make_shared<HeroBattleInfo>(row));
//   table.SetListBattleHeroInfo(std::move(rows));
#include <memory>
#include <vector>

#include "state/models/HeroFaction.h"

class HeroBattleInfo;
class HeroModel;

class DbBattleHeroes {
public:
    // The heroes' table, made empty on first use.
    static DbBattleHeroes& GetInstance();
    // Drops it (engine shutdown and tests).
    static void ResetInstance();

    std::vector<std::shared_ptr<HeroBattleInfo>> m_LstHeroInfo;

    // The hero's own description; else the one of its static hero's skeleton key (with the asked key);
    // else one of the same faction. Null, after a log line, when none is found.
    std::shared_ptr<HeroBattleInfo> GetHeroInfo(int heroKey, bool warningIfNoSpine) const;
    // The first description whose static hero has that faction; null when none.
    std::shared_ptr<HeroBattleInfo> GetHeroInfoSameFaction(HeroFaction faction) const;
    // The first description with that weapon gene; else, logged, the first description; null for an
    // empty table.
    std::shared_ptr<HeroBattleInfo> GetHeroInfoByWeapon(int weaponKey, bool warningIfNoSpine) const;
    // The key whose description a hero is drawn with.
    int LookUpHeroSpineReplacement(int heroKeyInput) const;
    bool IsHeroHasSpine(int heroKey) const;
    void addHero(std::shared_ptr<HeroBattleInfo> mHero) { m_LstHeroInfo.push_back(std::move(mHero)); }
    int Count() const { return static_cast<int>(m_LstHeroInfo.size()); }
    const std::vector<std::shared_ptr<HeroBattleInfo>>& GetAllHero() const { return m_LstHeroInfo; }
    void SetListBattleHeroInfo(std::vector<std::shared_ptr<HeroBattleInfo>> lst) {
        m_LstHeroInfo = std::move(lst);
    }
    // Each description takes the name of the first hero model with its key.
    void UpdateHeroName(const std::vector<std::shared_ptr<HeroModel>>& lstHm);

private:
    std::shared_ptr<HeroBattleInfo> FindByKey(int heroKey) const;
};
