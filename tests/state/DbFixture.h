/*
 * Builds static-data rows in code and appends them to the one DbManager, where the models and
 * items under test look them up. The hero, item and set helpers return the very row they stored,
 * so a test can fill in further fields afterwards and the store sees the change. Keys are not
 * checked and nothing is removed: a repeated call adds a second row with the same key. A test
 * starts from an empty store because its fixture starts a fresh engine, and DbFixture then adds
 * the label texts on top.
 */
#pragma once
// A small in-memory static-data store for model and inventory tests: add rows with the helpers, or
// derive from DbFixture (a fresh engine, so an empty store, per test, and texts that read "{KEY}").
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/DbManager.h"
#include "content/DbRows.h"
#include "engine/testing/EngineFixture.h"
#include "frame/texts/LanguageSources.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroModel.h"
#include "state/models/HeroStarLink.h"
#include "state/models/PointModel.h"

namespace dbfixture {

// Asks for the instance on each call, so no reference is carried from one test to the next.
inline DbManager& Db() { return DbManager::GetInstance(); }

// The points come first because they are the one value each row needs; class and faction stay 0
// unless given.
inline PointModel Point(std::vector<int> points, int clazz = 0, int faction = 0) {
    PointModel p;
    p.clazz = clazz;
    p.faction = faction;
    p.points = std::move(points);
    return p;
}

// The skill ids are written through a pointer, so HeroModel must have made its list on
// construction. With no skills given the list is there but empty.
inline std::shared_ptr<HeroModel> AddHero(int key, int star, HeroFaction faction, std::string name = "",
                                          std::vector<int> skills = {}, int quality = 1) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = key;
    hero->m_Star = star;
    hero->m_Faction = faction;
    // An empty name asks for one made from the key, so key 5 gives "Hero5". A test that needs a
    // hero with no name clears m_HeroName on the returned row.
    hero->m_HeroName = name.empty() ? "Hero" + std::to_string(key) : std::move(name);
    hero->m_Quality = quality;
    *hero->m_ListSkillId = std::move(skills);
    Db().m_ListHeroModel.push_back(hero);
    return hero;
}

inline std::shared_ptr<ItemConsumable> AddConsumable(int key, std::string name = "", int sellPrice = -1) {
    auto item = std::make_shared<ItemConsumable>();
    item->m_ItemKey = key;
    item->m_ItemName = name.empty() ? "Consumable" + std::to_string(key) : std::move(name);
    item->m_SellPrice = sellPrice;
    // The pointer is shared with the store, so raising m_Number on the returned item raises it in
    // the row too. A test that needs a separate amount copies the item first.
    item->m_Number = 0;
    Db().m_ListItemConsumable.push_back(item);
    return item;
}

inline std::shared_ptr<ItemEquipment> AddEquipment(int key, EquipmentType type = EquipmentType::WEAPON,
                                                   EquipmentQuality quality = EquipmentQuality::GRAY,
                                                   std::vector<PointModel> points = {}) {
    auto item = std::make_shared<ItemEquipment>();
    item->m_ItemKey = key;
    item->m_ItemName = "Equipment" + std::to_string(key);
    item->m_Type = type;
    item->m_Quality = quality;
    item->m_Number = 0;
    // Each item gets a list of its own, empty when no points are given, so lstPoint is never null
    // and no two rows share their points.
    item->lstPoint = std::make_shared<std::vector<PointModel>>(std::move(points));
    Db().m_ListItemEquipment.push_back(item);
    return item;
}

// The sell prices go into the list the item already holds, while lstPoint gets a new, empty map. A
// test that needs points fills the map on the returned artifact.
inline std::shared_ptr<ItemArtifact> AddArtifact(int key, std::vector<int> sellPrices = {},
                                                 ArtifactType type = ArtifactType::GREEN) {
    auto item = std::make_shared<ItemArtifact>();
    item->m_ItemKey = key;
    item->m_ItemName = "Artifact" + std::to_string(key);
    item->m_Type = type;
    item->m_Number = 0;
    *item->m_ListSellPrice = std::move(sellPrices);
    item->lstPoint = std::make_shared<std::map<int, std::vector<PointModel>>>();
    Db().m_ListItemArtifact.push_back(item);
    return item;
}

inline std::shared_ptr<ItemShard> AddShard(int key, int shardType, int star = 3) {
    auto item = std::make_shared<ItemShard>();
    // Key and type go in together through the item's own setter, not by writing m_ItemKey as the
    // other items do.
    item->SetShardKeyAndType(key, shardType);
    item->m_ItemName = "Shard" + std::to_string(key);
    item->m_Star = star;
    item->m_Number = 0;
    Db().m_ListItemShard.push_back(item);
    return item;
}

// One row ties four hero keys together in this order. It adds no heroes, so a test that looks them
// up adds each with AddHero as well.
inline void AddStarLink(int heroKey4, int heroKey5, int heroKey6, int heroKey10) {
    Db().m_ListHeroStarLink.push_back(
        std::make_shared<HeroStarLink>(heroKey4, heroKey5, heroKey6, heroKey10));
}

inline void AddMaxLevel(int star, int tier, int maxLevel) {
    auto row = std::make_shared<HeroMaxLevel>();
    // Ids count up from 1 with the size of the list: after the 16 standard rows the next one gets
    // 17. They stay unique as long as rows are added here and none is taken out.
    row->m_ID = static_cast<int>(Db().m_ListHeroMaxLevelData.size()) + 1;
    row->m_Star = star;
    row->m_Tier = tier;
    row->m_MaxLevel = maxLevel;
    Db().m_ListHeroMaxLevelData.push_back(row);
}

// Tiers 0-5 cap 20, 40, ... 120 (stars 1-5 beside them, star 5 twice); stars 6-15 at tier 6 cap
// 140, 160, ... 320. The highest star is 15.
inline void AddStandardMaxLevels() {
    // The columns are star, tier and cap, and each cap is 20 times the row's place: {5, 5} is
    // sixth with 120, {10, 6} eleventh with 220. Star 5 alone does not settle a cap; its tier
    // decides between 100 and 120.
    const int rows[][3] = {{1, 0, 20},   {2, 1, 40},   {3, 2, 60},   {4, 3, 80},  {5, 4, 100},  {5, 5, 120},
                           {6, 6, 140},  {7, 6, 160},  {8, 6, 180},  {9, 6, 200}, {10, 6, 220}, {11, 6, 240},
                           {12, 6, 260}, {13, 6, 280}, {14, 6, 300}, {15, 6, 320}};
    // A second call would append the same 16 rows again under new ids rather than replace them.
    for (const auto& r : rows) AddMaxLevel(r[0], r[1], r[2]);
}

// The set holds equipment keys, not items, so the pieces need AddEquipment of their own if a test
// has to find them.
inline std::shared_ptr<EquipmentSetData> AddEquipmentSet(std::string name, std::vector<int> keys,
                                                       std::vector<PointModel> effects) {
    auto set = std::make_shared<EquipmentSetData>();
    set->m_SetName = std::move(name);
    set->m_LstEquipmentKey = std::move(keys);
    set->m_LstPointEffect = std::move(effects);
    Db().m_ListEquipmentSet.push_back(set);
    return set;
}

inline std::shared_ptr<ItemAvatarFrame> AddAvatarFrame(int key, int bgrId = 0) {
    // This list is held by pointer, unlike the others filled here, and may still be null. The
    // first frame creates it; later ones must append to it, or the earlier frames would be lost.
    if (!Db().m_ListAvatarFrame) {
        Db().m_ListAvatarFrame = std::make_shared<std::vector<std::shared_ptr<ItemAvatarFrame>>>();
    }
    auto frame = std::make_shared<ItemAvatarFrame>();
    frame->m_ItemKey = key;
    frame->m_BgrId = bgrId;
    frame->m_ItemName = "Frame" + std::to_string(key);
    Db().m_ListAvatarFrame->push_back(frame);
    return frame;
}

// The type is fixed at 1 and the row goes to the special list alone. A test that needs another
// type sets it on the returned avatar.
inline std::shared_ptr<ItemAvatar> AddSpecialAvatar(int key) {
    auto avatar = std::make_shared<ItemAvatar>();
    avatar->m_ItemKey = key;
    avatar->m_TypeAvatar = 1;
    avatar->m_ItemName = "Avatar" + std::to_string(key);
    Db().m_ListItemSpecialAvatar.push_back(avatar);
    return avatar;
}

// The client-text keys the models read.
inline const std::vector<std::string>& ModelTextKeys() {
    // Built once and returned by reference, so UseKeyTexts can safely take its address. A label
    // that a model newly reads has to be added here or passed as an extra key to read as "{KEY}".
    static const std::vector<std::string> keys = {"LBL_ABYSS",
                                                  "LBL_AMOR_BREAK",
                                                  "LBL_ANGER",
                                                  "LBL_ATTACK",
                                                  "LBL_BLOCK",
                                                  "LBL_BLOOD",
                                                  "LBL_CRITICAL",
                                                  "LBL_CRITICAL_DAMAGE",
                                                  "LBL_DARK",
                                                  "LBL_DEFENCE",
                                                  "LBL_EXACTLY",
                                                  "LBL_FOREST",
                                                  "LBL_FORGE_SCENE_ACCESSORY",
                                                  "LBL_FORGE_SCENE_ARMOR",
                                                  "LBL_FORGE_SCENE_SHOES",
                                                  "LBL_FORGE_SCENE_WEAPON",
                                                  "LBL_FORTRESS",
                                                  "LBL_IMMUNE_DAMAGE_AGAIST_STONE_FOE",
                                                  "LBL_IMMUNITY_AGAINST",
                                                  "LBL_LIGHT",
                                                  "LBL_NOT_DEFINED",
                                                  "LBL_POPUP_ITEM_INFO_EQUIPMENT_SET",
                                                  "LBL_REDUCTION_DAMAGE",
                                                  "LBL_SHADOW",
                                                  "LBL_SHARD",
                                                  "LBL_SKILL_DAMAGE",
                                                  "LBL_SPEC_ADD_DAMAGE_AGAINST_BLOOD_FOE",
                                                  "LBL_SPEC_ADD_DAMAGE_AGAINST_POISON_FOE",
                                                  "LBL_SPEC_DAMAGE_AGAINST_BURN_FOE",
                                                  "LBL_SPEC_DAMAGE_AGAINST_FREEZE_FOE",
                                                  "LBL_SPEC_IMMUNE_AGAINST_STUN_FOE",
                                                  "LBL_SPEC_IMMUNE_FREEZE",
                                                  "LBL_SPEC_IMMUNE_SILENCE",
                                                  "LBL_SPEC_IMMUNE_STONE",
                                                  "LBL_SPEC_IMMUNE_STUN",
                                                  "LBL_SPEED",
                                                  "LBL_TRUE_DAMAGE",
                                                  "MISC_2_MSG_AVAIABLE_WITH_CLASS",
                                                  "MISC_2_MSG_AVAIABLE_WITH_FACTION",
                                                  "MISC_2_MSG_SAT_THUONG_THUYEN_VIEN",
                                                  "MSG_SAILOR_LOCKED",
                                                  "MSG_SAILOR_LOCKED_ALL_STAR_LEAGUE",
                                                  "MSG_SAILOR_LOCKED_CRYSTALCROWN",
                                                  "MSG_SAILOR_LOCKED_TRIAL_CHAMPION"};
    return keys;
}

// A live client-text source in which every key (the models' and any extra) reads as "{KEY}", so a
// text shows which labels it was built from.
inline void UseKeyTexts(const std::vector<std::string>& extraKeys = {}) {
    auto source = std::make_shared<LanguageSource>();
    source->name = "ModelTestTexts";
    source->languages = {"English", "Vietnamese"};
    // The loop goes over pointers to both lists, so neither is copied. A key found in both is
    // simply written twice with the same value.
    for (const auto* keys : {&ModelTextKeys(), &extraKeys}) {
        // One entry for each of the two languages, both alike: LBL_DARK reads "{LBL_DARK}"
        // whichever language is chosen.
        for (const auto& key : *keys) source->terms[key] = {"{" + key + "}", "{" + key + "}"};
    }
    // Added last, so no look-up can meet a half-filled source.
    LanguageSources::Add(source);
}

}  // namespace dbfixture

class DbFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        // The base goes first because it starts the engine afresh, and a text source added before
        // that could be lost. A derived fixture with its own SetUp calls this one first for the
        // same reason.
        EngineFixture::SetUp();
        dbfixture::UseKeyTexts();
    }
};
