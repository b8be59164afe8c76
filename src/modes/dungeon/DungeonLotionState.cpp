/*
 * Keeps six potion counts and tells whether a fresh list of counts looks like one potion won. A
 * caller asks IsLotionChangeValid first and, on a true answer, CheckLotionIdChange for the place
 * that grew; neither changes the stored counts. Writes go through Set, AddNumber or the public
 * array itself.
 */
#include "modes/dungeon/DungeonLotionState.h"

#include "engine/Debug.h"
#include "frame/utils/Utils.h"

DungeonLotionState::DungeonLotionState() : m_ArrLotionNumber(kCount, 0) {}

DungeonLotionState::DungeonLotionState(const std::vector<int>& arrLotionNumber)
    : m_ArrLotionNumber(kCount, 0) {
    if (arrLotionNumber.size() == static_cast<size_t>(kCount))
        m_ArrLotionNumber = arrLotionNumber;
    else
        engine::Debug::LogError("----- ERROR: DUNGEON Lotion data");
}

void DungeonLotionState::Set(int index, int number) {
    if (index >= 0 && static_cast<size_t>(index) < m_ArrLotionNumber.size())
        m_ArrLotionNumber[static_cast<size_t>(index)] = number;
}

int DungeonLotionState::GetNumberPotion(int potionId) const {
    // Ids start at 1 and indexes at 0, so id 4 reads index 3; ids below 1 are refused before the
    // cast to an unsigned size.
    if (potionId < 1 || static_cast<size_t>(potionId) > m_ArrLotionNumber.size()) return 0;
    return m_ArrLotionNumber[static_cast<size_t>(potionId - 1)];
}

void DungeonLotionState::AddNumber(int index, int numberAdd) {
    if (index >= 0 && static_cast<size_t>(index) < m_ArrLotionNumber.size())
        m_ArrLotionNumber[static_cast<size_t>(index)] += numberAdd;
}

bool DungeonLotionState::IsLotionChangeValid(const std::vector<int>& arrNumberCheck) const {
    if (arrNumberCheck.size() != m_ArrLotionNumber.size()) {
        engine::Debug::Log("----- Invalid lotion number size");
        return false;
    }
    // The first difference settles the answer: stored 2 against 3 gives true, against 1 or 4 gives
    // false.
    for (size_t i = 0; i < arrNumberCheck.size(); ++i)
        if (arrNumberCheck[i] != m_ArrLotionNumber[i]) return arrNumberCheck[i] == m_ArrLotionNumber[i] + 1;
    return true;
}

int DungeonLotionState::CheckLotionIdChange(const std::vector<int>& arrNumberCheck) const {
    if (arrNumberCheck.size() != m_ArrLotionNumber.size()) {
        engine::Debug::Log("----- Invalid lotion number size");
        return -1;
    }
    for (size_t i = 0; i < arrNumberCheck.size(); ++i)
        if (arrNumberCheck[i] == m_ArrLotionNumber[i] + 1) return static_cast<int>(i);
    return -1;
}

std::string DungeonLotionState::ToString() const { return Utils::ConvertListToString(m_ArrLotionNumber); }
