// Item, gem and pet requests: the item lists, card fusing, forging, shard summoning and consumable use
// (one action), the artifact upgrade, selling, special-item lists, gems and pets.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "requests/DataSender.h"
#include "requests/PayloadPacking.h"
#include "state/items/ItemArtifact.h"

namespace {
// The material type ITEM_SUMMON leads with for a consumable (the shard types are 2 to 4).
constexpr int64_t kSummonMaterialConsumable = 1;
}  // namespace

// ---- Item lists

void DataSender::ItemEquipmentRequestList() { SendProtoPackage(ITEM_EQUIPMENT_LIST); }

void DataSender::ItemConsumableRequestList() { SendProtoPackage(ITEM_CONSUMABLE_LIST); }

void DataSender::ItemArtifactRequestList() { SendProtoPackage(ITEM_ARTIFACT_LIST); }

void DataSender::GetListItemSpecial(int32_t key) {
    // The key is logged before the request is sent, so the log shows which list was asked for
    // whatever happens to the reply.
    engine::Debug::Log("Get list item by key " + std::to_string(key));
    requests::SendCommon(*this, ITEM_SPECIAL_LIST, {key});
}

// ---- Making and using items

void DataSender::FusingCard(int32_t idItemOutput, int32_t number) {
    // The payload is a bare list of numbers with no field names, so position alone gives each one
    // its meaning: the output item first, then the count. Swapping two arguments here would still
    // compile and send.
    requests::SendCommon(*this, FUSING_CARD, {idItemOutput, number});
}

void DataSender::ItemForge(int32_t itemKey, int32_t number) {
    requests::SendCommon(*this, ITEM_FORGE, {itemKey, number});
}

// Sends the summon action with the material type in front. typeShard is passed on unchecked, so
// the caller must give a shard type from 2 to 4; a 1 would produce the same message as
// ItemConsumableUsed. Type 3, key 40 and ten summons give 3, 40, 10.
void DataSender::ItemShardSummon(int32_t typeShard, int32_t itemKey, int32_t numberSummon) {
    requests::SendCommon(*this, ITEM_SUMMON, {typeShard, itemKey, numberSummon});
}

// Shares ITEM_SUMMON with the shard summon and differs from it by the fixed leading 1. Key 30 used
// five times gives 1, 30, 5.
void DataSender::ItemConsumableUsed(int32_t itemKey, int32_t numberSummon) {
    engine::Debug::Log("Type: " + std::to_string(kSummonMaterialConsumable) + " -- ItemKey: " +
                       std::to_string(itemKey) + " -- Number: " + std::to_string(numberSummon));
    requests::SendCommon(*this, ITEM_SUMMON, {kSummonMaterialConsumable, itemKey, numberSummon});
}

// Same message as ItemConsumableUsed with subItemIndex added as a fourth number: key 30, count 5
// and index 2 give 1, 30, 5, 2. The first three must keep their places, because both forms go out
// under one action id.
void DataSender::ItemConsumableUsed2(int32_t itemKey, int32_t numberSummon, int32_t subItemIndex) {
    engine::Debug::Log(
        "Type: " + std::to_string(kSummonMaterialConsumable) + " -- ItemKey: " + std::to_string(itemKey) +
        " -- Number: " + std::to_string(numberSummon) + " -- SubItemIndex: " + std::to_string(subItemIndex));
    requests::SendCommon(*this, ITEM_SUMMON,
                         {kSummonMaterialConsumable, itemKey, numberSummon, subItemIndex});
}

// ---- Artifact upgrade and selling

void DataSender::ItemArtifactUpgrade(int64_t heroId, int32_t artifactKey, int32_t artifactStar,
                                     const std::vector<ArtifactMaterial>& lstArtMat) {
    // Three head numbers, then three per material, in one flat list without a material count. Hero
    // 900 and artifact 12 at star 3, with materials (12, 2, 4) and (15, 1, 2), give 900, 12, 3,
    // 12, 2, 4, 15, 1, 2. The head must stay three long for the triples to line up; with no
    // materials it is sent alone.
    std::vector<int64_t> longs = {heroId, artifactKey, artifactStar};
    for (const ArtifactMaterial& material : lstArtMat)
        longs.insert(longs.end(), {material.m_ArtifactKey, material.m_Star, material.m_Number});
    requests::SendCommon(*this, ITEM_ARTIFACT_UPGRADE, std::move(longs));
}

void DataSender::ItemSellEquipment(int32_t equipmentKey, int32_t number) {
    requests::SendCommon(*this, ITEM_SELL_EQUIPMENT, {equipmentKey, number});
}

// An artifact is named by key and star together, as in the upgrade's materials, so the star sits
// between the key and the count.
void DataSender::ItemSellArtifact(int32_t artKey, int32_t star, int32_t number) {
    requests::SendCommon(*this, ITEM_SELL_ARTIFACT, {artKey, star, number});
}

// ---- Gems

void DataSender::ItemGemRequestList() { SendProtoPackage(ITEM_GEM_LIST); }

// Uses the same action id as ItemGemRequestList, but with the wanted gem ids as payload. An empty
// list is passed on as it is; there is no fallback to the request without ids.
void DataSender::GetListGemItem(const std::vector<int64_t>& lstIdGem) {
    requests::SendCommon(*this, ITEM_GEM_LIST, lstIdGem);
}

// The single-gem form of GetListGemItem: a list of one id under the same action.
void DataSender::GetGemItem(int64_t idGem) { requests::SendCommon(*this, ITEM_GEM_LIST, {idGem}); }

void DataSender::EquipGem(int64_t idHero, int64_t idGem, int64_t slotIndex) {
    requests::SendCommon(*this, GEM_EQUIP, {idHero, idGem, slotIndex});
}

void DataSender::EquipGemAuto(int64_t idHero) { requests::SendCommon(*this, GEM_AUTO_EQUIP, {idHero}); }

void DataSender::UnEquipGem(int64_t idGem) { requests::SendCommon(*this, GEM_UNEQUIP, {idGem}); }

void DataSender::ItemGemUpdateNew() { SendProtoPackage(GEM_UPDATE_NEW); }

// The ids are sent unchecked and in the caller's order, so an empty list or a repeated id goes out
// as given.
void DataSender::SellGem(const std::vector<int64_t>& lstIdGemSell) {
    requests::SendCommon(*this, GEM_SELL, lstIdGemSell);
}

// Sends the same message as the list overload would for a list holding just this id.
void DataSender::SellGem(int64_t IdGemSell) { requests::SendCommon(*this, GEM_SELL, {IdGemSell}); }

void DataSender::GetEnemyGemInfor(const std::vector<int64_t>& lstIdGem) {
    requests::SendCommon(*this, GEM_ENEMEY_INFOR, lstIdGem);
}

// ---- Pets

void DataSender::PetRequestList() { SendProtoPackage(PET_REQUEST_LIST); }

void DataSender::PetActivate(int32_t petId) { requests::SendCommon(*this, PET_ACTIVATE, {petId}); }

void DataSender::PetUpgradeLevel(int32_t petId) { requests::SendCommon(*this, PET_UPGRADE_LEVEL, {petId}); }

void DataSender::PetEvolve(int32_t petId) { requests::SendCommon(*this, PET_EVOLVE, {petId}); }

// The pet comes first and the index second, the same shape as PetUpgradeRuin; the action id alone
// tells whether the index means a skill or a ruin.
void DataSender::PetUpgradeSkill(int32_t petId, int32_t skillIndex) {
    requests::SendCommon(*this, PET_UPGRADE_PASSIVE_SKILL, {petId, skillIndex});
}

void DataSender::PetRebirth(int32_t petId) { requests::SendCommon(*this, PET_REBIRTH, {petId}); }

void DataSender::PetUpgradeRuin(int32_t petId, int32_t ruinIndex) {
    requests::SendCommon(*this, PET_UPGRADE_RUIN, {petId, ruinIndex});
}
