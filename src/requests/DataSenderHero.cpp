// Hero requests: the hero list and fresh data, locks, equipment and artifacts worn, upgrades, stones,
// altar, return and fusion, summoning and the faction orb, awakening, exclusive skills, the epic
// equipment upgrade, synchronisation, reset and breeding.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "frame/utils/Utils.h"
#include "requests/DataSender.h"
#include "requests/PayloadPacking.h"
#include "state/items/ItemModel.h"
#include "state/models/HeroFaction.h"

namespace {

// The orb's text of each faction; a faction that is not listed sends no text.
struct FactionText {
    HeroFaction faction;
    const char* text;
};
constexpr FactionText kProphetFactionTexts[] = {
    // Light sends the word of dark, as the server's orb summon reads it.
    {HeroFaction::DARK, "dark"},         {HeroFaction::LIGHT, "dark"},    {HeroFaction::SHADOW, "shadow"},
    {HeroFaction::FORTRESS, "fortress"}, {HeroFaction::FOREST, "forest"}, {HeroFaction::ABYSS, "abyss"},
};

const char* ProphetFactionText(HeroFaction faction) {
    for (const FactionText& row : kProphetFactionTexts)
        if (row.faction == faction) return row.text;
    return nullptr;
}

}  // namespace

int32_t DataSender::HeroUnequipSlotId(EquipmentType type) {
    switch (type) {
        case EquipmentType::ACCESSORY:
        case EquipmentType::SHOES:
        case EquipmentType::ARMOR:
        case EquipmentType::WEAPON:
            return 5 - static_cast<int32_t>(type);
        default:
            return -1;
    }
}

// ---- Hero list, info and state

void DataSender::HeroRequestList() { SendProtoPackage(HERO_LIST); }

void DataSender::HeroRequestInfo(int64_t heroId) { requests::SendCommon(*this, HERO_UPDATE_INFO, {heroId}); }

void DataSender::HeroSetLock(int64_t heroId, bool locked) {
    requests::SendCommon(*this, HERO_SET_LOCK, {heroId, locked ? 1 : 0});
}

void DataSender::HeroUnlockAll(int64_t heroId) { requests::SendCommon(*this, HERO_UNLOCK_ALL, {heroId}); }

void DataSender::HeroBuyCapacity() { SendProtoPackage(HERO_BUY_CAPACITY); }

void DataSender::HeroMaxLevel() { SendProtoPackage(HERO_MAX_LEVEL); }

void DataSender::SyncHero() { SendProtoPackage(SYNC_HERO); }

void DataSender::ResetHero(int64_t heroId) { requests::SendCommon(*this, RESET_HERO, {heroId}); }

// ---- Equipment and artifacts worn by a hero

void DataSender::HeroEquipItem(int64_t heroId, int32_t equipmentKey) {
    engine::Debug::Log("----- Hero id " + std::to_string(heroId) + " equip item key " +
                       std::to_string(equipmentKey));
    requests::SendCommon(*this, HERO_EQUIP_ITEM, {heroId, equipmentKey});
}

void DataSender::HeroUnequipItem(int64_t heroId, int32_t slotId) {
    engine::Debug::Log("----- Hero id " + std::to_string(heroId) + " remove item at slot " +
                       std::to_string(slotId));
    requests::SendCommon(*this, HERO_UNEQUIP_ITEM, {heroId, slotId});
}

void DataSender::HeroQuickEquipItem(int64_t heroId) {
    requests::SendCommon(*this, HERO_QUICK_EQUIP_ITEM, {heroId});
}

void DataSender::HeroEquipArtifact(int64_t heroId, int32_t artifactKey, int32_t star) {
    engine::Debug::Log("----- Hero id " + std::to_string(heroId) + " equip artifact key " +
                       std::to_string(artifactKey) + " star " + std::to_string(star));
    requests::SendCommon(*this, HERO_EQUIP_ARTIFACT, {heroId, artifactKey, star});
}

// ---- Level, tier and awakening

void DataSender::HeroUpgradeLevel(int64_t heroId, int32_t numLevelUp) {
    engine::Debug::Log("------ Hero id: " + std::to_string(heroId));
    requests::SendCommon(*this, HERO_UPGRADE_LEVEL_NEW, {heroId, numLevelUp});
}

void DataSender::HeroUpgradeLevelMax(int64_t heroId, int32_t toLevel, int32_t toTier, int32_t goldCost,
                                     int32_t spiritCost, int32_t promoStoneCost) {
    engine::Debug::Log("------ Hero id: " + std::to_string(heroId));
    requests::SendCommon(*this, HERO_UPGRADE_LEVEL_MAX,
                         {heroId, toLevel, toTier, goldCost, spiritCost, promoStoneCost});
}

void DataSender::HeroUpgradeTier(int64_t heroId) { requests::SendCommon(*this, HERO_UPGRADE_TIER, {heroId}); }

void DataSender::HeroPreviewUpgradeTier(int64_t heroId) {
    requests::SendCommon(*this, HERO_PREVIEW_UPGRADE_TIER, {heroId});
}

void DataSender::HeroAwaken(int64_t heroId) {
    const std::vector<int64_t> longs = {heroId};
    engine::Debug::Log("------ Lst Hero id awaken:");
    Utils::PrintList(longs);
    requests::SendCommon(*this, HERO_AWAKEN, longs);
}

// ---- Hero stones

void DataSender::HeroUnlockStone(int64_t heroId) {
    engine::Debug::Log("------ Hero id unlock:" + std::to_string(heroId));
    requests::SendCommon(*this, HERO_UNLOCK_STONE, {heroId});
}

void DataSender::HeroUpgradeStone(int64_t heroId, bool lockAttribute) {
    requests::SendCommon(*this, HERO_UPGRADE_STONE, {heroId, lockAttribute ? 1 : 0});
}

void DataSender::HeroConvertStone(int64_t heroId) {
    requests::SendCommon(*this, HERO_CONVERT_STONE, {heroId});
}

void DataSender::HeroSaveConvertedStone() { SendProtoPackage(HERO_SAVE_CONVERTED_STONE); }

void DataSender::HeroGetStoneInfo(int64_t heroId) {
    requests::SendCommon(*this, HERO_GET_STONE_INFO, {heroId});
}

// ---- Altar, return and fusion

void DataSender::HeroAltarPreview(const std::vector<int64_t>& lstPlayerHeroId) {
    requests::SendCommon(*this, HERO_ALTAR_PREVIEW, lstPlayerHeroId);
}

void DataSender::HeroAltarDisassemble(const std::vector<int64_t>& lstPlayerHeroId) {
    requests::SendCommon(*this, HERO_ALTAR_DISASSEMBLE, lstPlayerHeroId);
}

void DataSender::HeroReturnPreview(const std::vector<int64_t>& lstPlayerHeroId) {
    requests::SendCommon(*this, HERO_RETURN_PREVIEW, lstPlayerHeroId);
}

void DataSender::HeroReturnDisassemnle(const std::vector<int64_t>& lstPlayerHeroId) {
    requests::SendCommon(*this, HERO_RETURN_DISASSEMBLE, lstPlayerHeroId);
}

void DataSender::HeroFuse(const std::vector<int64_t>& lstMaterialHeroId) {
    requests::SendCommon(*this, HERO_FUSE, lstMaterialHeroId);
}

void DataSender::HeroFuseSS(int64_t heroID, const std::vector<int64_t>& lstMaterialHeroId) {
    requests::SendCommon(*this, HERO_FUSE_SS, requests::Numbers({heroID}, lstMaterialHeroId));
}

void DataSender::HeroFuseStatusSS() { SendProtoPackage(HERO_FUSE_SS_STATUS); }

// ---- Summoning and the faction orb

void DataSender::SummonRequestStatus() { SendProtoPackage(SUMMON_STATUS); }

void DataSender::SummonHero(int32_t summonType) {
    engine::Debug::Log("--- Summon hero with type " + std::to_string(summonType));
    requests::SendCommon(*this, SUMMON_PERFORM, {summonType});
}

void DataSender::SummonHeroByEnergy() { SendProtoPackage(SUMMON_ENERGY); }

void DataSender::HeroProphetSummon(HeroFaction faction, int32_t number) {
    std::vector<std::string> texts;
    if (const char* text = ProphetFactionText(faction)) texts.push_back(text);
    requests::SendCommon(*this, HERO_PROPHET_SUMMON, {number}, std::move(texts));
}

void DataSender::HeroProphetStatus() { SendProtoPackage(HERO_PROPHET_STATUS); }

void DataSender::HeroProphetReplace(int64_t heroId) {
    requests::SendCommon(*this, HERO_PROPHET_REPLACE, {heroId});
}

void DataSender::HeroProphetCancel() { SendProtoPackage(HERO_PROPHET_CANCEL); }

// ---- Awakening replacement and regression, exclusive skill

void DataSender::HeroAwakenReplace(int64_t replaceHeroId, const std::vector<int64_t>& lstHeroIdMaterial) {
    requests::SendCommon(*this, HERO_AWAKEN_REPLACE, requests::Numbers({replaceHeroId}, lstHeroIdMaterial));
}

void DataSender::HeroAwakenRegress(int64_t regressHeroId) {
    requests::SendCommon(*this, HERO_AWAKEN_REGRESS, {regressHeroId});
}

void DataSender::HeroPickESkill(int64_t heroId, int32_t groupSkillIndex, int32_t skillIndex) {
    // The server counts skill groups from 1.
    requests::SendCommon(*this, HERO_PICK_ESKILL, {heroId, int64_t{groupSkillIndex} + 1, skillIndex});
}

// ---- Special (epic) equipment upgrade

void DataSender::RequestUpgradeHeroSpecialFistUnlock(int64_t idHero) {
    requests::SendCommon(*this, UPGRADE_HERO_SPECIAL_FIRST_UNLOCK, {idHero});
}

void DataSender::RequestUpgradeHeroSpecialEnhance(int64_t idHero, int32_t type) {
    requests::SendCommon(*this, UPGRADE_HERO_SPECIAL_ENHANCE, {idHero, type});
}

void DataSender::RequestUpgradeHeroSpecialUpgrade(int64_t idHero, int32_t type) {
    requests::SendCommon(*this, UPGRADE_HERO_SPECIAL_UPGRADE, {idHero, type});
}

void DataSender::RequestUpgradeHeroSpecialInfo(int64_t idHero) {
    requests::SendCommon(*this, UPGRADE_HERO_SPECIAL_INFO, {idHero});
}

void DataSender::RequestUpgradeHeroSpecialReup(int64_t idHero, int32_t type, int32_t isPreview) {
    requests::SendCommon(*this, UPGRADE_HERO_SPECIAL_REUP, {idHero, type, isPreview});
}

// ---- Breeding

void DataSender::BreedStatus() { SendProtoPackage(BREED_STATUS); }

void DataSender::HeroBreeding(int64_t heroId1, int64_t heroId2) {
    requests::SendCommon(*this, HERO_BREEDING, {heroId1, heroId2});
}

void DataSender::HeroBreedingClaim() { SendProtoPackage(HERO_BREEDING_CLAIM); }

void DataSender::HeroBreedingQuickClaim(int32_t numberItm) {
    requests::SendCommon(*this, HERO_BREED_QUICK_CLAIM, {numberItm});
}
