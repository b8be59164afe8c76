#pragma once
// The sample player's brave trials as the stand-in game server keeps them, from
// dataDir/devserver/player/bravetrial.json: the opening, the ladder of 15 opponents (a night ladder
// after the day one), the health of each trial hero (the kept heroes, carried from battle to battle),
// the badges (consumable 57, bought with gems) and their prices, the blessing turns, the chests'
// offers, and the older trial's stage and reward chest. Battles are generated records.
//
// Answers: 655 opening, 656 status, 657 buy badges [n], 658 fight [line-up], 659 revive [hero id],
// 660 heal [hero id], 661 blessing, 662 open a chest offer [level, position]; 311 to 314 the older
// trial. What cannot be paid or taken is refused with the push 1 and its text and changes nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BagState.h"
#include "HeroState.h"

namespace pbdson {
class PbBraveTrial;
}

namespace devserver {

class BraveTrialState {
public:
    using Reply = BagState::Reply;
    static constexpr int kBadge = 57;
    static constexpr int kStages = 15;

    struct Offer {
        int level = 1;
        int priceKey = kBadge;
        int64_t price = 0;
        HeroState::Costs goods;
    };
    struct Opponent {
        std::string name;
        int level = 1;
        int64_t power = 0;
        std::vector<int> avatar;
        std::string clan;
        int pet = 0;
        std::vector<int> heroKeys;
        std::vector<int32_t> awards;  // preview form
        std::vector<int32_t> extra;
    };

    static bool Answers(int actionId);
    void Load(const std::filesystem::path& dataDir);
    bool Loaded() const { return m_loaded; }
    Reply Answer(int actionId, const std::vector<int64_t>& asked, HeroState& heroes, HeroState::Purse purse);

    int Stage() const { return m_stage; }
    // A trial hero's health in percent (100 for a kept hero the trial has not touched).
    int HealthOf(int64_t heroId) const;
    const std::vector<Offer>& Offers() const { return m_market; }

private:
    pbdson::PbBraveTrial Status(const HeroState& heroes, const HeroState::Purse& purse, bool older) const;
    Reply Fight(int actionId, const std::vector<int64_t>& lineUp, const HeroState& heroes,
                HeroState::Purse& purse, bool older);
    Reply Restore(int actionId, const std::vector<int64_t>& asked, HeroState& heroes,
                  HeroState::Purse& purse);
    Reply Bless(HeroState& heroes, HeroState::Purse& purse);
    Reply BuyBadges(const std::vector<int64_t>& asked, HeroState::Purse& purse);
    Reply OpenChest(const std::vector<int64_t>& asked, HeroState& heroes, HeroState::Purse& purse);
    Reply OpenOlderChest(HeroState& heroes, HeroState::Purse& purse);

    bool m_loaded = false;
    int m_openState = 2;
    int64_t m_openSeconds = 86400;
    int m_stage = 0;
    std::map<int64_t, int> m_health;
    int64_t m_feeBuy = 10, m_feeBless = 5, m_feeHeal = 3, m_feeRevive = 6;
    int64_t m_bless[3] = {0, 0, 0};
    int64_t m_blessAdd[3] = {2, 1, 1};
    int64_t m_startBadges = 0;
    int m_damage = 30;  // health percent a fight costs each hero of the line-up
    std::vector<Opponent> m_opponents;
    std::vector<Offer> m_market;
    HeroState::Costs m_winReward;
    int m_olderStage = 0;
    bool m_olderChest = false;
    int m_olderChestsOpened = 0;
    HeroState::Costs m_olderChestReward;
    int64_t m_nextBattle = 880001;
};

}  // namespace devserver
