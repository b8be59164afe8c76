#pragma once
// A hero's epic equipment: the special weapon (attack) and armor pieces with their levels, tiers,
// bonuses, the costs of the next steps and the red-dot flags.
#include <cstdint>
#include <utility>
#include <vector>

class EpicEquipment {
public:
    bool isLock = false;  // not unlocked yet
    // Costs of the next enhance or upgrade of each piece (the item lists are reward previews).
    std::vector<int64_t> listFeeUpgradeAssetAttack;
    std::vector<int64_t> listFeeUpgradeItemAttack;
    std::vector<int64_t> listFeeEnhanceAttack;
    std::vector<int64_t> listFeeEnhanceArmor;
    std::vector<int64_t> listFeeUpgradeItemArmor;
    std::vector<int64_t> listFeeUpGradeAssetArmor;
    int64_t attackLevel = 0;
    int64_t attackNormal = 0;
    int64_t attackTier = 0;
    int64_t attackPercent = 0;
    int64_t armorLevel = 0;
    int64_t armorNormal = 0;
    int64_t armorTier = 0;
    int64_t armorPercent = 0;
    int64_t nextAttackNormal = 0;
    int64_t nextAttackPercent = 0;
    int64_t nextArmorNormal = 0;
    int64_t nextArmorPercent = 0;
    bool haveNotifyUpgradeArmor = false;
    bool haveNotifyEnhanceArmor = false;
    bool haveNotifyUpgradeATK = false;
    bool haveNotifyEnhanceATK = false;
    int maxLevelEnhance = 0;
    int maxLeveUpgrade = 0;

    void SetLock(bool lock) { isLock = lock; }
    void SetMaxLevel(int maxEnhance, int maxUpgrade) {
        maxLevelEnhance = maxEnhance;
        maxLeveUpgrade = maxUpgrade;
    }
    void SetCurrentData(int64_t atkLevel, int64_t atkNormal, int64_t atkTier, int64_t atkPercent,
                        int64_t armLevel, int64_t armNormal, int64_t armTier, int64_t armPercent) {
        attackLevel = atkLevel;
        attackNormal = atkNormal;
        attackTier = atkTier;
        attackPercent = atkPercent;
        armorLevel = armLevel;
        armorNormal = armNormal;
        armorTier = armTier;
        armorPercent = armPercent;
    }
    // Each list goes to the member of its name; note the order.
    void SetFee(std::vector<int64_t> feeUpgradeAssetAttack, std::vector<int64_t> feeUpgradeItemAttack,
                std::vector<int64_t> feeUpGradeAssetArmor, std::vector<int64_t> feeEnhanceArmor,
                std::vector<int64_t> feeEnhanceAttack, std::vector<int64_t> feeUpgradeItemArmor) {
        listFeeUpgradeAssetAttack = std::move(feeUpgradeAssetAttack);
        listFeeUpgradeItemAttack = std::move(feeUpgradeItemAttack);
        listFeeUpGradeAssetArmor = std::move(feeUpGradeAssetArmor);
        listFeeEnhanceArmor = std::move(feeEnhanceArmor);
        listFeeEnhanceAttack = std::move(feeEnhanceAttack);
        listFeeUpgradeItemArmor = std::move(feeUpgradeItemArmor);
    }
    void SetNextData(int64_t nextAtkNormal, int64_t nextAtkPercent, int64_t nextArmNormal,
                     int64_t nextArmPercent) {
        nextAttackNormal = nextAtkNormal;
        nextAttackPercent = nextAtkPercent;
        nextArmorNormal = nextArmNormal;
        nextArmorPercent = nextArmPercent;
    }
    // The first two set the armor flags.
    void SetNoti(bool haveNotifyUPgradeHp, bool haveNotifyEnhanceHp, bool notifyEnhanceATK,
                 bool notifyUpgradeATK) {
        haveNotifyUpgradeArmor = haveNotifyUPgradeHp;
        haveNotifyEnhanceArmor = haveNotifyEnhanceHp;
        haveNotifyEnhanceATK = notifyEnhanceATK;
        haveNotifyUpgradeATK = notifyUpgradeATK;
    }
};
