#pragma once
// A reward as the server describes it: one flat list of 64-bit numbers, records back to back, each
// starting with its kind. The preview form says what would be given; the received form also carries
// the new totals and, when asked, is applied to the session counters and the inventory.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "state/bonus/BonusRecords.h"
#include "state/models/ModelObject.h"

class ItemConsumable;

class BonusModel {
public:
    static constexpr int BONUS_GOLD = 1;
    static constexpr int BONUS_GEM = 2;
    static constexpr int BONUS_MATERIAL = 3;
    static constexpr int BONUS_EXP = 4;
    static constexpr int BONUS_HERO = 5;
    static constexpr int BONUS_EQUIPMENT = 6;
    static constexpr int BONUS_ARTIFACT = 7;
    static constexpr int BONUS_AVATAR = 8;
    static constexpr int BONUS_VIP_EXP = 9;
    static constexpr int BONUS_AVATAR_FRAME = 11;
    static constexpr int BONUS_PELK = 12;
    static constexpr int BONUS_RUVO = 13;
    static constexpr int BONUS_GEM_NFT = 14;

    static constexpr int MATERIAL_TYPE_CONSUMABLE = 1;
    static constexpr int MATERIAL_TYPE_HERO_SHARD = 2;
    static constexpr int MATERIAL_TYPE_ARTIFACT_SHARD = 3;
    static constexpr int MATERIAL_TYPE_GEM = 4;  // a gem shard

    // What the fetches return for a record that runs past the end of the list.
    static constexpr int CURSOR_RECORD_CUT = -1;

    std::vector<BonusHero> m_LstBonusHero;
    std::vector<BonusGem> m_LstBonusGem;
    std::vector<BonusItemEquipment> m_LstBonusEquipment;
    std::vector<BonusItemConsumable> m_LstBonusConsumable;
    std::vector<BonusItemShard> m_LstBonusShard;
    std::vector<BonusItemArtifact> m_LstBonusArtifact;
    std::vector<BonusAvatar> m_LstBonusAvatar;
    std::vector<BonusAvatarFrame> m_LstBonusAvatarFrame;
    std::vector<BonusVipExp> m_LstBonusVipExp;
    // Display models a caller adds; shown after the records.
    std::vector<ModelObject> m_LstObjectModelExtra;

    // Decoding never fails: an unknown kind or a cut record is logged and ends decoding with the
    // records read before it.
    static std::shared_ptr<BonusModel> ParseBonusPreview(const std::vector<int64_t>& lstLong);
    // With the flag the reward is applied as it is read, then to the inventory (skipped for a cut list).
    static std::shared_ptr<BonusModel> ParseBonusReceived(const std::vector<int64_t>& lstLong,
                                                          bool addBonusToInventory);
    // One record at the cursor: the cursor of the next record, the cursor itself for an unknown kind,
    // or CURSOR_RECORD_CUT.
    static int FetchBonusItemPreview(BonusModel& bm, const std::vector<int64_t>& lstData, int cursorIndex,
                                     int rewardIndex);
    static int FetchBonusItemReceived(BonusModel& bm, const std::vector<int64_t>& lstData, int cursorIndex,
                                      int rewardIndex, bool addBonusToInventory);

    // Session counters.
    static void UpdateItemNumberToGameContext(int itemKey, int64_t itemNumber);
    static void UpdateVipExpToGameContext(int levelVip, int vipExp);
    static void UpdateAvatarToGameContext(int type, int avatarId);
    static void UpdateAvatarFrameToGameContext(int avatarFrameId);
    static void TrackingLevelAchieved(int lastLevel, int nowLevel);
    static void TrackingVipAchieved(int currentVip, int lastVip);

    // Owned count of the item a model stands for (consumables, equipment, shards, gems); 0 otherwise.
    static int64_t GetNumberItemInInventory(const ModelObject& bm);
    static bool CheckNumberItemEnough(const ModelObject& bm);
    // The count a display model carries; 0 for other objects and for none.
    static int64_t GetNumberItemObj(const ModelObject& item);
    // A test reward of gold records; below 1 picks 2 to 6 records.
    static std::shared_ptr<BonusModel> RandomBonus(int numBonus);

    // Display models in reward order, then the extra models. The flag has no effect.
    std::vector<ModelObject> ToListModelObject(bool getNegativeItemNumber) const;
    // Item models only (equipment, gems, consumables, shards, artifacts), in reward order, any amount.
    std::vector<std::shared_ptr<ItemModel>> ToListItemModelByOrder() const;
    ModelObject GetFirstGameItem() const;
    std::shared_ptr<ItemConsumable> GetFirstItemConsumable() const;
    bool HasGreaterThanZeroItem() const;
    bool IsEmpty() const;
    // Removes the first record with that reward index and returns its display model; none when no
    // record has the index, or when its model cannot be made (the record is removed all the same).
    ModelObject RemoveItemBonus(int indexRemove);
    // The bound of the reward-index loops: the highest reward index of the records plus 1.
    int GetTotalItemForIterate() const;
    int CountTotalHero() const { return static_cast<int>(m_LstBonusHero.size()); }
    void SetListObjectModelExtra(std::vector<ModelObject> lstObjModelExtra) {
        m_LstObjectModelExtra = std::move(lstObjModelExtra);
    }
    void PrintOut() const;
};
