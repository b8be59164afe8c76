#pragma once
// The line-up of a battle: its teams, team 0 first (a new one has none).
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/JsonRecord.h"
#include "formation/HeroesTeam.h"

class HeroModel;

class HeroesFormation {
public:
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    std::vector<HeroesTeam> m_Team;

    // No team at all (teams of empty slots still count).
    bool IsFormationEmpty() const { return m_Team.empty(); }
    // The server form every battle request carries: per team in order, its six slot ids (0 = empty, in
    // place) and then its pet id, seven numbers a team; no team gives an empty list.
    std::vector<int64_t> ToListServerHeroId() const;
    // Replaces every team with those of a server form, whole groups of seven only; ids keep all 64 bits.
    void ImportFromListServerHeroId(const std::vector<int64_t>& lstHeroId);
    // The slot ids of the team; an empty list (logged) for a team that is not there.
    std::vector<int64_t> GetTeams(int teamID) const;
    // The first team holding the hero; -1 when none does.
    int GetIndexTeam(int64_t heroID) const;
    // The first team that is not full; 0 when all are (or there is none).
    int GetTeamLastIsNoFullHero() const;
    bool TeamIsFull(int index, const std::vector<int>& arrCountHeroTeam) const;
    // Whether the team already holds another hero of the kind (m_SpineKey) of heroID.
    bool HeroSpineInTeam(int64_t heroID, int currentTeam, const HeroList& lstHero) const;
    // Empties every team; the number of teams stays.
    void Clear();
    // Heroes' powers from lstHero plus each team's pet power from the player's pets.
    static int64_t GetPower(const HeroesFormation& formation, const HeroList& lstHero);
    void LookupForPetTier() const;
    // The slot ids of team 0, of teams 0-1, of teams 0-2; empty without a team (or too few teams).
    std::vector<int64_t> GetListHeroId() const;
    std::vector<int64_t> GetListTrialHeroMeId() const;
    std::vector<int64_t> GetListAllStarHeroMeId() const;
    // "_{id}" for every number of the server form.
    std::string GetStringListHeroID() const;
    int NumberHeroes() const;
    int NumberSlot() const { return HeroesTeam::kSlots * static_cast<int>(m_Team.size()); }

    static auto JsonFields() { return std::tuple(engine::json::Field("m_Team", &HeroesFormation::m_Team)); }

private:
    std::vector<int64_t> SlotsOfFirstTeams(size_t teams) const;
};
