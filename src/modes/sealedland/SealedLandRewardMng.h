#pragma once
// The sealed land's reward and power tables (reply 654), held for the whole run: the normal table of
// five factions and the elite one of the light faction.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "state/models/HeroFaction.h"

namespace pbdson {
class ListCommonVector;
}
class BonusModel;

class SealedLandFactionReward {
public:
    std::vector<std::shared_ptr<const BonusModel>> m_ListBonusChallenge;
    std::vector<std::shared_ptr<const BonusModel>> m_ListBonusSmash;
    std::vector<int64_t> m_ListPower;
};

class SealedLandMode {
public:
    // Null when either rewards list has fewer entries than there are powers: such a table cannot make
    // a row for every level.
    static std::optional<SealedLandMode> Make(const std::vector<int64_t>& lstPower,
                                              const std::vector<int64_t>& lstWinBonus,
                                              const std::vector<int64_t>& lstSmashBonus);

    // The rewards vector split at each -1, one preview reward per piece (the piece after the last -1
    // counts when it holds anything).
    static std::map<int, std::shared_ptr<const BonusModel>> parseBonus(const std::vector<int64_t>& lstcv);

    std::map<int, std::shared_ptr<const BonusModel>> DataWinBonus;
    std::map<int, std::shared_ptr<const BonusModel>> DataSmashBonus;
    std::vector<int64_t> DataPower;
    SealedLandFactionReward listLevel;
    int mlevel = 0;

private:
    void getDataHeroFaction();
};

class SealedLandRewardMng {
public:
    static SealedLandRewardMng& Instance();
    static void ResetInstance();

    bool HasLoadedData() const { return normal && normal->mlevel > 0; }
    // The elite table's levels for LIGHT, the normal table's for every other faction; empty before 654.
    const SealedLandFactionReward& GetRewardForFaction(HeroFaction faction) const;
    // Both tables from the six vectors; a short or unbuildable reply is refused (false, logged) and the
    // tables held before stay.
    bool ReadRewardFromServer(const pbdson::ListCommonVector& lstCv);

    std::optional<SealedLandMode> normal;
    std::optional<SealedLandMode> elite;
};
