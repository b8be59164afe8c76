/*
 * Converts a line-up between its teams and the flat number list of the server form, and answers
 * questions about which heroes stand in which team. All of it works on m_Team in order and knows a
 * hero only by id. Where more is needed, such as power or m_SpineKey, the id is looked up in the
 * caller's hero list through FindHero. The text form is built from the server form, and the three
 * slot-list getters share SlotsOfFirstTeams.
 */
#include "formation/HeroesFormation.h"

#include <cstddef>

#include "engine/Debug.h"
#include "formation/PetModel.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr size_t kSlotsPerTeam = HeroesTeam::kSlots;
// Six slots plus the pet id make 7 numbers, so team t starts at 7 * t and its pet id stands at 7 *
// t + 6.
constexpr size_t kGroup = kSlotsPerTeam + 1;

// Null entries in the list are skipped, and an id that matches no hero gives null, so callers test
// the result before using it.
std::shared_ptr<HeroModel> FindHero(const HeroesFormation::HeroList& heroes, int64_t heroId) {
    for (const auto& hero : heroes)
        if (hero && hero->m_HeroId == heroId) return hero;
    return nullptr;
}

}  // namespace

std::vector<int64_t> HeroesFormation::ToListServerHeroId() const {
    std::vector<int64_t> lst;
    lst.reserve(m_Team.size() * kGroup);
    for (const HeroesTeam& team : m_Team) {
        // A team read back from a saved text may hold another number of slots; the server form is
        // always six, so a missing slot goes out empty and extra ones are not sent.
        for (size_t slot = 0; slot < kSlotsPerTeam; ++slot)
            lst.push_back(slot < team.m_LineUpHeroID.size() ? team.m_LineUpHeroID[slot] : 0);
        lst.push_back(team.m_PetId);
    }
    return lst;
}

void HeroesFormation::ImportFromListServerHeroId(const std::vector<int64_t>& lstHeroId) {
    m_Team.clear();
    // The whole group must fit before any of it is read, so a short tail is dropped: 15 numbers
    // give two teams and the last number is ignored.
    for (size_t g = 0; g + kGroup <= lstHeroId.size(); g += kGroup) {
        HeroesTeam team;
        for (size_t k = 0; k < kSlotsPerTeam; ++k) team.m_LineUpHeroID[k] = lstHeroId[g + k];
        team.m_PetId = static_cast<int32_t>(lstHeroId[g + kSlotsPerTeam]);
        m_Team.push_back(std::move(team));
    }
}

std::vector<int64_t> HeroesFormation::GetTeams(int teamID) const {
    if (teamID < 0 || teamID >= static_cast<int>(m_Team.size())) {
        engine::Debug::LogError("Formation of team Null");
        return {};
    }
    return m_Team[teamID].m_LineUpHeroID;
}

// Contains compares plain ids, so asking for 0 finds the first team with an empty slot.
int HeroesFormation::GetIndexTeam(int64_t heroID) const {
    for (size_t i = 0; i < m_Team.size(); ++i)
        if (m_Team[i].Contains(heroID)) return static_cast<int>(i);
    return -1;
}

int HeroesFormation::GetTeamLastIsNoFullHero() const {
    for (size_t i = 0; i < m_Team.size(); ++i)
        if (!m_Team[i].Fullable()) return static_cast<int>(i);
    return 0;
}

// Full here means exactly the count given for that team, not six filled slots: with a count of 3,
// three heroes give true, two or four give false.
bool HeroesFormation::TeamIsFull(int index, const std::vector<int>& arrCountHeroTeam) const {
    if (m_Team.empty()) return false;
    if (index < 0 || index >= static_cast<int>(m_Team.size()) ||
        index >= static_cast<int>(arrCountHeroTeam.size()))
        return false;
    return m_Team[index].CountHero() == arrCountHeroTeam[index];
}

bool HeroesFormation::HeroSpineInTeam(int64_t heroID, int currentTeam, const HeroList& lstHero) const {
    int spineKey = 0;
    if (auto hero = FindHero(lstHero, heroID))
        spineKey = hero->m_SpineKey;
    else
        engine::Debug::LogError("Can't found :" + std::to_string(heroID));
    if (currentTeam < 0 || currentTeam >= static_cast<int>(m_Team.size())) return false;
    const HeroesTeam& team = m_Team[currentTeam];
    // A hero already standing in this team does not clash with itself, so the answer is no before
    // the kinds are compared.
    if (team.Contains(heroID)) return false;
    for (int64_t slotId : team.m_LineUpHeroID) {
        auto other = FindHero(lstHero, slotId);
        if (other && other->m_SpineKey == spineKey) return true;
    }
    return false;
}

void HeroesFormation::Clear() {
    for (HeroesTeam& team : m_Team) team.Reset();
}

int64_t HeroesFormation::GetPower(const HeroesFormation& formation, const HeroList& lstHero) {
    int64_t power = 0;
    for (const HeroesTeam& team : formation.m_Team) {
        // An id with no hero in lstHero, such as the 0 of an empty slot, adds nothing.
        for (int64_t slotId : team.m_LineUpHeroID)
            if (auto hero = FindHero(lstHero, slotId)) power += hero->GetPower();
        if (auto pet = PlayerInventory::GetInstance().GetPetModel(team.m_PetId)) power += pet->m_Power;
    }
    return power;
}

void HeroesFormation::LookupForPetTier() const { engine::Debug::Log("LookupForPetTiger"); }

std::vector<int64_t> HeroesFormation::SlotsOfFirstTeams(size_t teams) const {
    std::vector<int64_t> ids;
    // All or nothing: with two teams, asking for three gives an empty list, not the ids of the
    // two.
    if (m_Team.size() < teams) return ids;
    for (size_t t = 0; t < teams; ++t)
        ids.insert(ids.end(), m_Team[t].m_LineUpHeroID.begin(), m_Team[t].m_LineUpHeroID.end());
    return ids;
}

std::vector<int64_t> HeroesFormation::GetListHeroId() const { return SlotsOfFirstTeams(1); }
std::vector<int64_t> HeroesFormation::GetListTrialHeroMeId() const { return SlotsOfFirstTeams(2); }
std::vector<int64_t> HeroesFormation::GetListAllStarHeroMeId() const { return SlotsOfFirstTeams(3); }

std::string HeroesFormation::GetStringListHeroID() const {
    std::string text;
    // The underscore goes before each number, so the text starts with one: hero 5 in the first
    // slot and pet 2 give "_5_0_0_0_0_0_2".
    for (int64_t value : ToListServerHeroId()) text += "_" + std::to_string(value);
    return text;
}

int HeroesFormation::NumberHeroes() const {
    int count = 0;
    for (const HeroesTeam& team : m_Team)
        for (int64_t id : team.m_LineUpHeroID) count += id != 0 ? 1 : 0;
    return count;
}
