// The static-table file list: one row per load step, in parse order. The read phase runs the same rows
// with "BattleHandSkill" moved to eighteenth place (DbManager::ReadSteps). The order is part of the
// contract between the tables: the binary hero table is parsed before the tables that refer to it.
#include <array>

#include "content/DbManager.h"

namespace {

using F = DbFileForm;
using M = DbWhenMissing;
using S = DbFileSource;
using D = DbManager;

// Rows are filled by position, so one that needs a field after the message must spell the message
// out. This short name keeps steps 42, 49, 55 and 56 readable where they want the usual line.
constexpr const char* kLine = kDbMissingLine;

// Each row gives its number, name, file, form, handling when missing and loader; a different
// message, another source and a second name and file follow only where needed. Rows must stay
// numbered 1 to 64 in order, because ReadSteps finds a row at its number minus one. Order carries
// data too: step 47 merges released heroes into the avatars, so the hero list must be filled by
// then. A row past 64 does not compile until the array size grows, while a row taken out without
// shrinking it leaves an unfilled entry at the end.
constexpr std::array<DbLoadStep, 64> kSteps{{
    {1, "DbBodyPartSkill", "db_res_body_skill", F::Text, M::Kept, &D::LoadDbBodyPartSkill},
    {2, "Monster", "db_quai_bin", F::Bytes, M::KeptLogged, &D::LoadDbMonsterBin,
     "-------------- Error loading db file: "},
    {3, "DbHeroes", "db_heroes_bin", F::Bytes, M::Logged, &D::LoadDbHeroesBin},
    {4, "CampaignLevelInfo", "db_vuotai_bin", F::Bytes, M::Logged, &D::LoadDbCampaignLevelInfoBin},
    {5, "DbBuff", "db_buff", F::Text, M::Silent, &D::LoadDbBuff},
    {6, "DbDeBuff", "db_debuff", F::Text, M::Silent, &D::LoadDbDeBuff},
    {7, "HeroSkill", "db_hero_skill", F::Text, M::Logged, &D::LoadDbHeroSkill},
    {8, "Notification", "db_message_notification", F::Text, M::Silent, &D::LoadDbNotification},
    {9, "ESkill", "db_e_skill", F::Text, M::Logged, &D::LoadDbHeroESkill},
    {10, "ItemEquip", "db_item_equipment", F::Text, M::Logged, &D::LoadDbItemEquipment,
     "-------- Error loading db file: "},
    {11, "ItemConsume", "db_item_consumable", F::Text, M::Logged, &D::LoadDbItemConsumable},
    {12, "ItemShard", "db_item_manh", F::Text, M::Logged, &D::LoadDbItemShard},
    {13, "ItemArt", "db_item_baovat", F::Text, M::Logged, &D::LoadDbItemArtifact},
    {14, "HeroUpgradeData", "db_hero_upgrade", F::Text, M::Logged, &D::LoadDbUpgradeHeroData},
    {15, "DbPetLevel", "db_pet_level_upgrade", F::Text, M::Logged, &D::LoadDbUpgradePetLevelData},
    {16, "DbPetPassive", "db_pet_passive_upgrade", F::Text, M::Logged, &D::LoadDbUpgradePetPassiveData},
    {17, "DbPetRuin", "db_pet_ruin_upgrade", F::Text, M::Logged, &D::LoadDbUpgradePetRuinData},
    {18, "DbPetRuinScale", "db_pet_ruin_scale", F::Text, M::Logged, &D::LoadDbPetRuinScale},
    {19, "Aura", "db_aura", F::Text, M::Logged, &D::LoadDbAura},
    {20, "HeroLink", "db_tuong_link", F::Text, M::Logged, &D::LoadDbHeroStarLink},
    {21, "Tower1", "db_tower", F::Text, M::Logged, &D::LoadDbTowerLevel},
    {22, "Tower2", "db_tower2", F::Text, M::InfoLine, &D::LoadDbTower2Level, "Error loading db file"},
    {23, "HeroStone", "db_hero_stone", F::Text, M::Logged, &D::LoadDbHeroStone},
    {24, "ArtifactUpgrade", "db_artifact_upgrade_data", F::Text, M::Logged, &D::LoadDbArtifactUpdateData},
    {25, "PlayerExp", "db_player_exp", F::Text, M::Logged, &D::LoadDbPlayerExp},
    {26, "EquipmentSet", "db_equipment_set", F::Text, M::Logged, &D::LoadDbEquipmentSet},
    {27, "Guildboss2", "db_guild_boss_2", F::Text, M::Logged, &D::LoadGuildBossStage2},
    {28, "Pet", "db_pet", F::Text, M::Logged, &D::LoadDbPet},
    {29, "VipBenefit", "db_vip", F::Text, M::Kept, &D::LoadDbVipBenefit},
    {30, "IapItem", "cfg_iap_store", F::Text, M::Logged, &D::LoadConfigIAPItem},
    {31, "ActiveProducts", "db_active_products", F::Text, M::Kept, &D::LoadActiveProducts},
    {32, "ArenaReward", "db_arena_reward", F::Text, M::Logged, &D::LoadArenaRewardConfig},
    {33, "AllstarPoint", "db_allstars_point", F::Text, M::Logged, &D::LoadAllStarsPointPerHour},
    {34, "AllstarRewards", "db_allstars_season_rewards", F::Text, M::Logged, &D::LoadAllStarsSeasonRewards},
    {35, "AllstarKnockoutRewards", "db_allstars_knockout_rewards", F::Text, M::Logged,
     &D::LoadAllStarsKnockOutRewards},
    {36, "CelesitalUpgrade", "db_celestial_upgrade", F::Text, M::Logged, &D::LoadCelestialUpgradeConfig},
    {37, "HelpUser", "db_help", F::Text, M::Logged, &D::LoadHelpUser},
    {38, "FAQ", "db_FAQ", F::Text, M::Logged, &D::LoadFAQ},
    {39, "BattleHeroes", "db_battle_heroes", F::Text, M::Logged, &D::LoadDbBattleHeroes},
    {40, "BattleHandSkill", "db_hand_skill", F::Text, M::Logged, &D::LoadDbGenHandSkill},
    {41, "BattlePets", "db_battle_pets", F::Text, M::Logged, &D::LoadDbBattlePets},
    {42, "BattleEffect", "db_hero_body_effects", F::Text, M::Logged, &D::LoadDbHeroBattleEffects, kLine,
     S::DataFile, "BattleEffectBuff", "db_hero_buff_effects"},
    {43, "DbSuggest", "db_cfg_suggest", F::Text, M::Logged, &D::LoadSuggest},
    {44, "DbConfigSpecialEvent", "db_cfg_special_event", F::Text, M::Logged, &D::LoadCfgSpecialEvent},
    {45, "AvatarSpecial", "db_avatar", F::Text, M::Silent, &D::LoadDbItemAvatarSpecial},
    {46, "SkillMessage", "db_skill_message", F::Text, M::Logged, &D::LoadDbSkillMessage},
    {47, "ItemAvatar", "db_res_avatar", F::Text, M::Silent, &D::LoadDbItemAvatar},
    {48, "AvatarFrame", "Db_avatar_frame", F::Text, M::Logged, &D::LoadDbAvatarFrame},
    {49, "HomeQuest", "db_home_quest_template", F::Text, M::Logged, &D::LoadDbHomeQuest, kLine, S::DataFile,
     "HomeQuest1", "db_home_quest"},
    {50, "Charactername", "db_character_name", F::Text, M::Kept, &D::LoadDbCharacterName},
    {51, "MfRelic", "db_mf_relic", F::Text, M::Kept, &D::LoadDbMfRelic},
    {52, "LuaPlaceHolder", "db_lua_placeholder", F::Text, M::Kept, &D::LoadDbLuaPlaceholder},
    {53, "BackgroundBattleMode", "db_background_battle_mode", F::Text, M::Kept,
     &D::LoadDbBackgroundBattleMode},
    {54, "MapHeroPack", "db_herospine_map_pack", F::Text, M::Kept, &D::LoadDbMapHeroPack},
    {55, "DbGen", "_PackCat/Db/db_gen", F::Text, M::Kept, &D::LoadDbGen, kLine, S::CatPath},
    {56, "DbShirt", "_PackCat/Db/db_shirt", F::Text, M::Kept, &D::LoadDbCatShirt, kLine, S::CatPath},
    {57, "DbEarnPelk", "db_earn_pelk", F::Text, M::Kept, &D::LoadDbEarnPelkCampaign},
    {58, "DbRankData", "db_rank", F::Text, M::Kept, &D::LoadDbRankData},
    {59, "DbHeroMaxLevelData", "db_hero_max_level", F::Text, M::Kept, &D::LoadDbHeroMaxLevelData},
    {60, "DbGuildSkill", "db_guild_skill", F::Text, M::Kept, &D::LoadDbGuildSkill},
    {61, "DbGuildSkillIcon", "db_guild_skill_icon", F::Text, M::Kept, &D::LoadDbGuildSkillIcon},
    {62, "DbConfigFunction", "db_config_function", F::Text, M::Kept, &D::LoadDbConfigFunction},
    {63, "DbBreedCost", "db_breed_cost", F::Text, M::Kept, &D::LoadDbBreedCost},
    {64, "DbSetGem", "db_set_gem", F::Text, M::Kept, &D::LoadDbSetGem},
}};

// Read order: the parse order with "BattleHandSkill" taken out and put right after "DbPetRuin".
constexpr int kHandSkillStep = 40;
// Number of the step that the moved one follows: seventeen rows come first, so it is read
// eighteenth. If this number matched no row, ReadSteps would leave the moved step out, since it is
// skipped at its own place and added only behind this one.
constexpr int kHandSkillReadAfter = 17;

}  // namespace

// Hands out a view of the constant table, with no copy; it stays valid for the whole run and a
// caller cannot change a row through it. Walking it front to back gives the parse order.
std::span<const DbLoadStep> DbManager::ParseSteps() { return kSteps; }

// Builds the read order in one pass by collecting pointers, not rows. The result has the same 64
// steps as ParseSteps: 1 to 17, then 40, then 18 to 39, then 41 to 64. So step 18 is read
// nineteenth and step 39 fortieth, and from 41 on both orders agree. The pointers lead into the
// constant table, so they need no freeing and outlive the vector.
std::vector<const DbLoadStep*> DbManager::ReadSteps() {
    std::vector<const DbLoadStep*> order;
    // One step is moved and none is added or lost, so the table's size is the exact final size.
    order.reserve(kSteps.size());
    for (const auto& step : kSteps) {
        // Skipped at its old place; without this it would stand in the list twice, after step 17
        // and again after 39.
        if (step.number == kHandSkillStep) continue;
        order.push_back(&step);
        // Runs right after step 17 itself was added, so the moved step lands behind it. Array
        // positions start at 0, which puts step 40 at index 39.
        if (step.number == kHandSkillReadAfter) order.push_back(&kSteps[kHandSkillStep - 1]);
    }
    return order;
}
