#pragma once
// Where-to-get-it entries: a source id of the item tables turned into an entry that names the source
// and takes the player there (a gateway with its unlock rules, a shop, a popup or the event host).
#include <memory>
#include <string>

#include "items/DropPositionType.h"

class DropPositon {
public:
    virtual ~DropPositon() = default;
    // Takes the player to the source.
    virtual void GoPoTos() = 0;
    // The source's display text.
    virtual std::string GetDesc() = 0;
};

// An entry of the source table: its text key and where it goes are the table row of its id.
class PosSource : public DropPositon {
public:
    void GoPoTos() override;
    std::string GetDesc() override;
    // The row's text key.
    const char* DescKey() const;

protected:
    explicit PosSource(DropPositionType type) : m_Type(type) {}

private:
    DropPositionType m_Type;
};

class PosCampaign final : public PosSource {
public:
    PosCampaign() : PosSource(DropPositionType::CAMPAIGN) {}
};
class PosMarket final : public PosSource {
public:
    PosMarket() : PosSource(DropPositionType::MARKET) {}
};
class PosChallenge final : public PosSource {
public:
    PosChallenge() : PosSource(DropPositionType::CHALLENGE) {}
};
class PosForge final : public PosSource {
public:
    PosForge() : PosSource(DropPositionType::FORGE) {}
};
class PosCasino final : public PosSource {
public:
    PosCasino() : PosSource(DropPositionType::CASINO) {}
};
class PosTavern final : public PosSource {
public:
    PosTavern() : PosSource(DropPositionType::TAVERN) {}
};
class PosBraveTrialStore final : public PosSource {
public:
    PosBraveTrialStore() : PosSource(DropPositionType::BRAVE_TRIAL_STORE) {}
};
class PosTrialofChampionStore final : public PosSource {
public:
    PosTrialofChampionStore() : PosSource(DropPositionType::TRIAL_OF_CHAMPION_STORE) {}
};
class PosPurchase final : public PosSource {
public:
    PosPurchase() : PosSource(DropPositionType::PURCHASE) {}
};
class PosDailyQuest final : public PosSource {
public:
    PosDailyQuest() : PosSource(DropPositionType::DAILY_QUEST) {}
};
class PosSummonHero final : public PosSource {
public:
    PosSummonHero() : PosSource(DropPositionType::SUMMON_HERO) {}
};
class PosGuild final : public PosSource {
public:
    PosGuild() : PosSource(DropPositionType::GUILD) {}
};
class PosCelestial final : public PosSource {
public:
    PosCelestial() : PosSource(DropPositionType::CELESTIAL) {}
};
class PosEventRaid final : public PosSource {
public:
    PosEventRaid() : PosSource(DropPositionType::EVENT_RAID) {}
};
class PosAltar final : public PosSource {
public:
    PosAltar() : PosSource(DropPositionType::ALTAR) {}
};
class PosGuildStore final : public PosSource {
public:
    PosGuildStore() : PosSource(DropPositionType::GUILD_STORE) {}
};
class PosCasinoStore final : public PosSource {
public:
    PosCasinoStore() : PosSource(DropPositionType::CASINO_STORE) {}
};
class PosAltarStore final : public PosSource {
public:
    PosAltarStore() : PosSource(DropPositionType::ALTAR_STORE) {}
};
class PosBraveTrial final : public PosSource {
public:
    PosBraveTrial() : PosSource(DropPositionType::BRAVE_TRIAL) {}
};
class PosTrialofChampion final : public PosSource {
public:
    PosTrialofChampion() : PosSource(DropPositionType::TRIAL_OF_CHAMPION) {}
};
class PosFriend final : public PosSource {
public:
    PosFriend() : PosSource(DropPositionType::FRIEND) {}
};
class PosTowerofOblivion final : public PosSource {
public:
    PosTowerofOblivion() : PosSource(DropPositionType::TOWER_OF_OBLIVION) {}
};
class PosArena final : public PosSource {
public:
    PosArena() : PosSource(DropPositionType::ARENA) {}
};
class PosBuyCoin final : public PosSource {
public:
    PosBuyCoin() : PosSource(DropPositionType::BUY_COIN) {}
};
class PosEndowEvent final : public PosSource {
public:
    PosEndowEvent() : PosSource(DropPositionType::ENDOW_EVENT) {}
};
class PosWeekEvent final : public PosSource {
public:
    PosWeekEvent() : PosSource(DropPositionType::WEEK_EVENT) {}
};
class PosCoolEvent final : public PosSource {
public:
    PosCoolEvent() : PosSource(DropPositionType::COOL_EVENT) {}
};

// Any id without a source: shows "Unknow" and does nothing.
class PosUnknow final : public DropPositon {
public:
    void GoPoTos() override {}
    std::string GetDesc() override { return "Unknow"; }
};

class DropPosironFactory {
public:
    // A new entry for the id, never null; an id without a source logs "Invail type of positon" and
    // gives a PosUnknow.
    static std::unique_ptr<DropPositon> GetDropPos(DropPositionType type);
    static std::unique_ptr<DropPositon> GetDropPos(int type) {
        return GetDropPos(static_cast<DropPositionType>(type));
    }
};
