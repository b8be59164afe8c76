#pragma once
// The dungeon potion counts the player has seen: three HP potions, then three buffs (index = id - 1).
// It lives in StaticData across scene loads, so a count that grew by exactly one since the last look
// shows as a potion dropped on the stage.
#include <string>
#include <vector>

class DungeonLotionState {
public:
    static constexpr int LOTION_HP_1 = 1;
    static constexpr int LOTION_HP_2 = 2;
    static constexpr int LOTION_HP_3 = 3;
    static constexpr int LOTION_BUFF_1 = 4;
    static constexpr int LOTION_BUFF_2 = 5;
    static constexpr int LOTION_BUFF_3 = 6;
    static constexpr int kCount = 6;

    // Six zeros.
    DungeonLotionState();
    // The array when it holds exactly six numbers; otherwise logged and six zeros.
    explicit DungeonLotionState(const std::vector<int>& arrLotionNumber);

    void SetNumberLotionHp1(int number) { Set(0, number); }
    void SetNumberLotionHp2(int number) { Set(1, number); }
    void SetNumberLotionHp3(int number) { Set(2, number); }
    void SetNumberLotionBuff1(int number) { Set(3, number); }
    void SetNumberLotionBuff2(int number) { Set(4, number); }
    void SetNumberLotionBuff3(int number) { Set(5, number); }
    // 0 for an id outside 1..6.
    int GetNumberPotion(int potionId) const;
    // Adds to the count at index (0-5); other indexes change nothing.
    void AddNumber(int index, int numberAdd);
    // Only the first position that differs is compared: valid when it grew by exactly one, or when
    // nothing differs; false (logged) for an array of another length.
    bool IsLotionChangeValid(const std::vector<int>& arrNumberCheck) const;
    // The first index whose count is exactly one more than the stored one, else -1.
    int CheckLotionIdChange(const std::vector<int>& arrNumberCheck) const;
    // "[a,b,c,d,e,f]".
    std::string ToString() const;

    std::vector<int> m_ArrLotionNumber;

private:
    void Set(int index, int number);
};
