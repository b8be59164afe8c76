#pragma once
// The static game tables, their loader and their look-ups.
//
// Loading runs in two phases that the initial-load panel drives:
//   ClearInstance(); GetInstance().LoadAllDbFile(panel, 0.1f, 0.2f, cb);   // read phase, main thread,
//   ... once HasInitDbLoadFile(): worker.Start(... LoadAllDb2(nullptr, 0.3f, 0.3f, cb) ...);  // parse phase
//   ... once HasInitDb() (or HasFailedDb()): the tables may be read.
// The read phase fetches as many steps per frame into dicFileDb as fit readFrameBudget; the parse phase walks
// the same steps on the engine worker and hands each entry to the step's parse operation. HasInitDb is
// published with a release store after the last table is in place; readers load it with acquire, so a reader
// that sees it set sees every table.
//
// How a table parser plugs in:
// - Every step is one row of the table in DbLoadSteps.cpp (number, key, file, form, when-missing rule,
//   parse operation). The rows are fixed; a parser never edits them.
// - The parse operation of a row is the member named in that row (LoadDbBuff, LoadDbPet, ...), declared
//   below in the section of its table group and defined in the group's own file (DbHeroTables.cpp,
//   DbBattleTables.cpp, DbPetTables.cpp, DbMonsterTables.cpp, DbSkillTables.cpp, DbItemTables.cpp,
//   DbStoreTables.cpp, DbTowerGuildTables.cpp, DbConfigTables.cpp, DbArenaTables.cpp). Until a group's
//   parser lands its members are stand-ins that accept the content and fill nothing. A parser replaces
//   the stand-in bodies in its group file and adds its look-ups to its section here.
// - A parse operation gets the whole content of its entry (a text, or the bytes of the three binary
//   tables; rows 42 and 49 get two texts) and fills its containers on `*this`. It returns false (after
//   logging why) when the content is unusable; an exception it lets out (a JSON parse error, say) counts
//   the same. Either way the parse phase stops at that step and reports it, as the start-up load expects.
// - Cells are read with the lenient readers of content/DbCells.h.
// - Parse operations run on the worker thread: they touch only this manager's containers (and the
//   objects the row names, such as the hero pack map), log through engine::Debug and never use the
//   engine's main-thread facilities (resources, scene objects, settings).
// Look-ups whose names end in Copy return clones the caller may change; the others return the stored
// row, which callers must not change. Look-ups run on the main thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/DbRows.h"
#include "engine/Routine.h"
#include "engine/Types.h"

namespace engine {
class Behaviour;
}

// Row types of the tables, defined by their own subsystems.
enum class ArtifactType : int;
enum class ModePlay;
class AgiAndMiliUpgradeModel;
class AllStarsKnockOutRewards;
class AllStarsPointPerHour;
class AllStarsSeasonRewards;
class ArtifactUpgradeInfo;
class BackgroundBattleModeModel;
class BenefitObject;
class BodyPartSkillModel;
class BreedCost;
class CampaignLevelInfo;
class CfgSpecialEvent;
class ConfigFunction;
class DaffodilUpgradeModel;
class DbBattleHeroes;
class DbBuff;
class DbDeBuff;
class EarnPelkCampaign;
class ESkillModel;
class FAQModel;
class FusingHeroSet;
class GemSetInfor;
class GuildBossStage;
class GuildSkillData;
class GuildSkillIcon;
class HelpModel;
class HeroBattleInfo;
class HeroModel;
class HeroStarLink;
class HeroStoneModel;
class HomeQuest;
class ItemArtifact;
class ItemAvatar;
class ItemAvatarFrame;
class ItemConsumable;
class ItemEquipment;
class ItemIAPModel;
class ItemShard;
class LuaPlaceholderInfo;
class Message;
class MFRelicInfo;
class MineUpgradeModel;
class MonsterModel;
class NotificationInfor;
class PetModel;
class PetRuinScale;
class PlayerExp;
class PrayForFireFactionReward;
class RankData;
class RewardArenaModel;
class SkillModel;
class SuggestModel;
class TechCelestialUpgradeModel;
class TowerLevelInfo;
class TowerUpgradeModel;
class UpgradeHeroData;
class UpgradePetLevelData;
class UpgradePetPassiveData;
class UpgradePetRuinData;

// One line of the load's timing log.
class TrackingDbLoad {
public:
    std::string m_Name;
    float m_TimeLoading = 0;
};

// The content the read phase stored under one key: a text, or bytes for the binary tables. An entry
// kept for a missing binary file has hasBytes false.
struct DbFileEntry {
    bool isBytes = false;
    std::string text;
    engine::Bytes bytes;
    bool hasBytes = false;
};

struct DbLoadStep;

class DbManager {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    using ProgressCallback = std::function<void(float)>;

    // The single manager, made empty on first use.
    static DbManager& GetInstance();
    // Forgets the single manager; the next GetInstance makes a fresh one (engine shutdown runs it too).
    static void ClearInstance();

    DbManager();
    ~DbManager();
    DbManager(const DbManager&) = delete;
    DbManager& operator=(const DbManager&) = delete;

    // ---- Loader

    // The steps in parse order (64 rows; see DbLoadSteps.cpp), and in read order ("BattleHandSkill"
    // eighteenth).
    static std::span<const DbLoadStep> ParseSteps();
    static std::vector<const DbLoadStep*> ReadSteps();

    // The main thread's time for reads in one frame: the read phase goes on with the next step while
    // the frame's reads took less (so at least one step a frame; a zero budget reads one a frame).
    static constexpr std::chrono::microseconds kReadFrameBudget{4000};
    std::chrono::microseconds readFrameBudget = kReadFrameBudget;

    // Starts the read phase as a routine of component; returns at once. progressedCb (may be empty)
    // gets the overall progress on the main thread, once a step.
    void LoadAllDbFile(engine::Behaviour& component, float starterSliderValue, float amountSliderValue,
                       ProgressCallback progressedCb);
    // The read-phase routine itself.
    engine::Routine DelayLoadAllDb(float starterSliderValue, float amountSliderValue,
                                   ProgressCallback progressedCb);
    // Runs the parse phase to completion on the calling thread (component is not used). False when a
    // step failed (HasFailedDb, FailedStepName); progressedCb runs on the calling thread.
    bool LoadAllDb2(engine::Behaviour* component, float starterSliderValue, float amountSliderValue,
                    ProgressCallback progressedCb);
    bool CallLoadDbWithProgressInformation(engine::Behaviour* component, float starterSliderValue,
                                           float amountSliderValue, ProgressCallback progressedCb);
    bool DelayLoadAllDbThread(float starterSliderValue, float amountSliderValue,
                              ProgressCallback progressedCb);

    // Set (release) when the read phase has finished; any thread may read them (acquire).
    bool HasInitDbLoadFile() const { return m_HasInitDbLoadFile.load(std::memory_order_acquire); }
    bool HasInitDb() const { return m_HasInitDb.load(std::memory_order_acquire); }
    // Set (release) when the parse phase stopped at a failed step; FailedStepName is written before it.
    bool HasFailedDb() const { return m_HasFailedDb.load(std::memory_order_acquire); }
    const std::string& FailedStepName() const { return m_FailedStepName; }

    // Older single-table loaders for scenes opened without the start-up load (main thread).
    void LoadHeroesDb();
    void LoadSplashDb();
    void LoadDbHeroesBin();
    void LoadDbBodyPartSkill();
    void LoadDbBattleHeroes();
    void LoadDbHeroSkill();
    void LoadDbHandSkill();
    void LoadDbMapHeroPack();
    void LoadDbGen();
    void LoadDbCatShirt();
    void LoadDbMfRelic();

    // The read phase's store: key -> file content; kept until the manager is replaced.
    std::unordered_map<std::string, DbFileEntry> dicFileDb;
    std::vector<TrackingDbLoad> _listTracking;

    // ---- Heroes (DbHeroTables.cpp)
    List<HeroModel> m_ListHeroModel;
    List<UpgradeHeroData> m_ListUpgradeHeroData;
    List<HeroStarLink> m_ListHeroStarLink;
    List<HeroStoneModel> m_ListHeroStoneModel;
    std::vector<std::string> m_ListCharacterName;
    List<HeroMaxLevel> m_ListHeroMaxLevelData;
    List<BreedCost> m_ListBreedCost;
    bool LoadDbHeroesBin(const engine::Bytes& bytes);
    bool LoadDbUpgradeHeroData(const std::string& json);
    bool LoadDbHeroStarLink(const std::string& json);
    bool LoadDbHeroStone(const std::string& json);
    bool LoadDbCharacterName(const std::string& json);
    bool LoadDbHeroMaxLevelData(const std::string& json);
    bool LoadDbBreedCost(const std::string& json);

    // The template itself; null for an unknown key; key 0 gives a new default hero.
    std::shared_ptr<HeroModel> GetHeroModel(int heroKey) const;
    // A clone of the template; null for an unknown key; key 0 gives a new default hero.
    std::shared_ptr<HeroModel> GetHeroModelCopy(int64_t heroKey) const;
    // The 5-star key the star-link table pairs with a 4-star key; -1 when none.
    int GetKeyHero5StarFromHero4Star(int keyHero4Star) const;
    // The fusion recipe of a 5- or 6-star hero; null for other stars, a missing link or an unknown key.
    std::shared_ptr<FusingHeroSet> GetFusingHeroSet(int heroKeyFusing) const;
    // Copies of the max-level rows, in table order.
    std::vector<std::shared_ptr<HeroMaxLevel>> GetListHeroMaxLevel() const;
    // The last row of that star (tier); null when none.
    std::shared_ptr<HeroMaxLevel> GetMaxLevelByStar(int star) const;
    std::shared_ptr<HeroMaxLevel> GetMaxLevelByTier(int tier) const;
    // Legacy JSON hero form ("db_heroes"), for scenes opened without the start-up load: a blank file is
    // logged and keeps the list; ParseDbHeroes returns the rows (it reads the max-level and body-part
    // skill tables of the single manager).
    void LoadDbHeroes();
    static List<HeroModel> ParseDbHeroes(const std::string& json);
    const List<HeroModel>& GetAllHeroModel() const;
    int CountTotalHeroModel() const;
    std::shared_ptr<HeroModel> GetHeroMaxModelCopy(int64_t heroKey) const;
    // A clone of the hero of that link key whose class comes from its weapon gene's record (kept as
    // stored when the gene has none); null when no hero has the key.
    std::shared_ptr<HeroModel> GetMonster(int64_t heroLinkKey) const;
    // First match, shared; null when none.
    std::shared_ptr<UpgradeHeroData> GetLevelUpgradeRequirement(int level) const;
    // A clone of the first stone of the id; null when none.
    std::shared_ptr<HeroStoneModel> GetHeroStoneModelCopy(int stoneId) const;
    // The last row of that breed count, shared; null when none.
    std::shared_ptr<BreedCost> GetBreedCostByBreedNum(int breedNum) const;
    // A random name of the table + "_" + a number 0-99999; "" when the table is empty.
    std::string GetRandomCharacterName() const;
    // Always -1.
    int GetHeroKeyFusingUsingMatterialHero(int heroKey) const;
    // The 10-star form of a 6-star key exists and is released.
    bool CanAwakenTo10Star(int heroKey6Star) const;
    // Star links: the first row whose column of the given star holds the key; -1 when none.
    int GetKeyHero10StarFromHero5Star(int key) const;
    int GetKeyHero10StarFromHero6Star(int key) const;
    int GetKeyHero5StarFromHero10Star(int key) const;
    int GetKeyHero5StarFromHero6789Star(int key) const;
    int GetKeyHero6StarFromHero5Star(int key) const;
    int GetKeyHero4StarFromHero5Star(int key) const;

    // ---- Battle (DbBattleTables.cpp)
    // The hand-skill descriptions of the gene-composed cats, one per weapon gene.
    std::shared_ptr<DbBattleHeroes> dbBattleHandSkill = NewBattleHeroTable();
    List<DbBuff> lstBuff;
    List<DbDeBuff> lstDeBuff;
    // Null until the skill messages are parsed.
    std::shared_ptr<std::unordered_map<int, List<Message>>> dictionaryMessage;
    List<BackgroundBattleModeModel> m_ListBackgroundBattleMode;
    bool LoadDbBuff(const std::string& json);
    bool LoadDbDeBuff(const std::string& json);
    bool LoadDbAura(const std::string& json);
    bool LoadDbBattleHeroes(const std::string& json);
    bool LoadDbGenHandSkill(const std::string& json);
    bool LoadDbBattlePets(const std::string& json);
    bool LoadDbHeroBattleEffects(const std::string& json, const std::string& jsonBuff);
    bool LoadDbSkillMessage(const std::string& json);
    bool LoadDbBackgroundBattleMode(const std::string& json);
    // A copy of the hand-skill description of that weapon gene, else (logged) of the first one; null for
    // an empty table.
    std::shared_ptr<HeroBattleInfo> GetHandSkill(int genWeapon) const;
    static std::shared_ptr<DbBattleHeroes> NewBattleHeroTable();
    // The last background row of the mode, shared; null (logged) when none.
    std::shared_ptr<BackgroundBattleModeModel> GetBackgroundMode(ModePlay modeId) const;

    // ---- Pets (DbPetTables.cpp)
    List<PetModel> m_ListPetModel;
    List<UpgradePetLevelData> m_ListUpgradePetLevelData;
    List<UpgradePetPassiveData> m_ListUpgradePetPassiveData;
    List<UpgradePetRuinData> m_ListUpgradePetRuinData;
    List<PetRuinScale> m_ListPetRuinScale;
    bool LoadDbUpgradePetLevelData(const std::string& json);
    bool LoadDbUpgradePetPassiveData(const std::string& json);
    bool LoadDbUpgradePetRuinData(const std::string& json);
    bool LoadDbPetRuinScale(const std::string& json);
    bool LoadDbPet(const std::string& json);
    // Legacy reader of "db_pet" for a battle scene opened without the start-up load.
    void LoadDbPet2();

    // Clones of the released pets in table order (their passive lists stay shared).
    List<PetModel> GetListAllPetModel() const;
    // A clone of the pet of that id; null, logged, when none.
    std::shared_ptr<PetModel> GetPetModel(int petId) const;
    // First matches, shared; null when none.
    std::shared_ptr<UpgradePetLevelData> GetPetLevelUpgradeRequirement(int level) const;
    std::shared_ptr<UpgradePetPassiveData> GetPetPassiveUpgradeRequirement(int level) const;
    std::shared_ptr<UpgradePetRuinData> GetPetRuinUpgradeRequirement(int ruinLevel) const;
    std::shared_ptr<PetRuinScale> GetRuinScaleForPet(int petId) const;

    // ---- Monsters and campaign (DbMonsterTables.cpp)
    List<MonsterModel> m_ListMonsterModel;
    List<CampaignLevelInfo> m_ListCampaignLevelInfo;
    bool LoadDbMonsterBin(const engine::Bytes& bytes);
    bool LoadDbCampaignLevelInfoBin(const engine::Bytes& bytes);

    // A clone of the monster of that id; null when unknown.
    std::shared_ptr<MonsterModel> GetMonsterModelCopy(int monsterId) const;
    // Legacy JSON monster form ("db_quai"): a blank file is logged and changes nothing.
    void LoadDbMonster();
    static List<MonsterModel> ParseDbMonster(const std::string& json);
    // The campaign table's JSON rows (the form the binary campaign table is made from).
    static List<CampaignLevelInfo> ParseDbCampaignLevelInfo(const std::string& json);
    int GetTotalCampaignLevel() const;
    // The first level of the id, shared; null when none.
    std::shared_ptr<CampaignLevelInfo> GetCampaignLevelInfo(int levelId) const;
    // Clones of every level in table order (their inner lists are copies, the first-clear reward is shared).
    List<CampaignLevelInfo> GetListAllCampaign() const;
    // The last level drawn on that background, shared; null when none.
    std::shared_ptr<CampaignLevelInfo> GetBgrbyBgrName(const std::string& bgrName) const;

    // ---- Skills and genes (DbSkillTables.cpp)
    List<BodyPartSkillModel> m_ListBodyPartSkill;
    List<SkillModel> m_ListSkillModel;
    List<ESkillModel> m_ListESkillModel;
    // Cat-part genes: every gene, then by part (exact part names); shirts apart.
    std::vector<PartCat> lstGenAll;
    std::vector<PartCat> lstGenEar;
    std::vector<PartCat> lstGenHat;
    std::vector<PartCat> lstGenMouth;
    std::vector<PartCat> lstGenTail;
    std::vector<PartCat> lstGenEye;
    std::vector<PartCat> lstGenWeapon;
    std::vector<PartCat> lstGenShirt;
    bool LoadDbBodyPartSkill(const std::string& json);
    bool LoadDbHeroSkill(const std::string& json);
    bool LoadDbHeroESkill(const std::string& json);
    // Hands a non-empty table to the hero pack map (DbManagerLoad.cpp).
    bool LoadDbMapHeroPack(const std::string& json);
    bool LoadDbGen(const std::string& dbGen);
    bool LoadDbCatShirt(const std::string& dbShirt);
    // One body-part skill per row of the table text.
    static List<BodyPartSkillModel> ParseBodyPartSkill(const std::string& json);

    // First matches, shared; null (-1) when none.
    std::shared_ptr<SkillModel> GetSkillModel(int skillId) const;
    std::shared_ptr<BodyPartSkillModel> GetBodyPartskill(int genId) const;
    int GetBodyIdSkill(int skillId) const;
    // The first gene record (never a shirt) of the id, shared; null when none.
    const PartCat* GetPartCatByGen(int genId) const;
    // That record's class name and skill type as stored; null when none.
    const std::string* GetHeroClass(int genId) const;
    const std::string* GetHeroSkillType(int genId) const;

    // ---- Items (DbItemTables.cpp)
    List<ItemEquipment> m_ListItemEquipment;
    List<ItemConsumable> m_ListItemConsumable;
    List<ItemShard> m_ListItemShard;
    List<ItemArtifact> m_ListItemArtifact;
    List<ArtifactUpgradeInfo> m_ListArtifactUpgradeInfo;
    List<EquipmentSetData> m_ListEquipmentSet;
    List<GemSetInfor> m_ListGemSetInfor;
    std::unordered_map<int, std::shared_ptr<ItemAvatar>> m_DstAllAvatarItem;
    List<ItemAvatar> m_ListItemSpecialAvatar;
    // Null = the table does not exist.
    std::shared_ptr<List<ItemAvatarFrame>> m_ListAvatarFrame;
    bool LoadDbItemEquipment(const std::string& json);
    bool LoadDbItemConsumable(const std::string& json);
    bool LoadDbItemShard(const std::string& json);
    bool LoadDbItemArtifact(const std::string& json);
    bool LoadDbArtifactUpdateData(const std::string& json);
    bool LoadDbEquipmentSet(const std::string& json);
    bool LoadDbItemAvatarSpecial(const std::string& json);
    bool LoadDbItemAvatar(const std::string& json);
    bool LoadDbAvatarFrame(const std::string& json);
    bool LoadDbSetGem(const std::string& json);
    // Fills one star of an artifact from its effect text: an empty text adds nothing, an array with
    // effects adds them under the star; blanks or a text that is no array throw. True when added.
    static bool addEffectToArtifact(int star, const std::string& jsonPoint, ItemArtifact& artifact);

    // The template itself, or null.
    std::shared_ptr<ItemConsumable> GetItemConsumable(int itemKey) const;
    // A clone of the first template of the key with m_Number -1; null when none.
    std::shared_ptr<ItemConsumable> GetItemConsumableCopy(int itemKey) const;
    std::shared_ptr<ItemEquipment> GetItemEquipmentCopy(int itemKey) const;
    std::shared_ptr<ItemArtifact> GetItemArtifactCopy(int itemKey) const;
    // Hero shards (type 2, key up to 9999) are built from the static hero; other shards are a clone of
    // the first template of the key (with its own shard type), null when none.
    std::shared_ptr<ItemShard> GetItemShardCopy(int itemKey, int shardType) const;
    // The first row of the key, shared; null when none.
    std::shared_ptr<ItemEquipment> GetItemEquipment(int itemKey) const;
    std::shared_ptr<ItemArtifact> GetItemArtifact(int itemKey) const;
    std::shared_ptr<ItemShard> GetItemShard(int itemKey) const;
    // A clone of the first shard row of the key with m_Number -1; null when none.
    std::shared_ptr<ItemShard> GetItemShardCopy(int itemKey) const;
    // A hero shard (type 2, key up to 9999) built from the hero: "<name> <LBL_SHARD>", item key -1,
    // faction left unknown; otherwise the first shard row of the key, shared (null when none).
    std::shared_ptr<ItemShard> GetItemShard(int itemKey, int shardType) const;
    // A new list of the shared equipment rows.
    List<ItemEquipment> GetListItemEquipment() const;
    // Clones of the released artifacts, each at its highest star.
    List<ItemArtifact> GetAllArtifactMaxStar() const;
    // Shards a hero of that star needs: 3 -> 20, 4 -> 30, 5 -> 50, else 9999.
    int GetNumShardToSummonHero(int heroStar) const;
    // The first upgrade row of the colour, shared; null when none.
    std::shared_ptr<ArtifactUpgradeInfo> GetArtifactUpgradeInfo(ArtifactType artifactType) const;
    // The name of the last gem set of the id; "" when none.
    std::string GetSetGemNameById(int id) const;
    // The first set whose keys hold the equipment key; null when none.
    std::shared_ptr<EquipmentSetData> GetEquipmentSet(int equipmentKey) const;
    // A copy of the frame of that key, else of the table's first frame; null without a table (or an
    // empty one).
    std::shared_ptr<ItemAvatarFrame> GetAvatarFrameCopy(int avataFrameId) const;

    // ---- Store and VIP (DbStoreTables.cpp)
    List<ItemIAPModel> m_ListItemIAP;
    std::string m_PrefixPackProductId;
    std::string m_PrefixMonthProductId;
    std::vector<std::string> m_ListActiveIapProducts;
    // Null until the VIP table is parsed.
    std::shared_ptr<List<BenefitObject>> m_benefit;
    bool LoadDbVipBenefit(const std::string& json);
    bool LoadConfigIAPItem(const std::string& json);
    bool LoadActiveProducts(const std::string& json);

    // "" for an empty id; else the month-card prefix (ids containing "thethang", "mc", "mon" or
    // "month") or the pack prefix, ".", and the id's last dot-separated part.
    std::string MapProductIdToPurchase(const std::string& inputProductId) const;
    // Whether the server reported the id active.
    bool IsProductIapValid(const std::string& productId) const;
    // The first product of that id, or null.
    std::shared_ptr<ItemIAPModel> GetInfoIAPByProductId(const std::string& productId) const;
    // VIP entry by position: level 0 counts as 1, above the count gives the last; null for a negative
    // level or without entries.
    std::shared_ptr<BenefitObject> GetBenefit(int levelVIP) const;
    int CountLevelVIP() const;
    // The rows with an icon, in file order.
    List<ItemIAPModel> GetListIAPItem() const;
    // The first pack (typeItem 0) / month card (typeItem above 0) whose product id's last "."-part
    // equals the key's; null (logged) when none, null without a line for an empty key.
    std::shared_ptr<ItemIAPModel> GetIAPItem(const std::string& keyFind) const;
    std::shared_ptr<ItemIAPModel> GetIAPMonthItem(const std::string& keyFind) const;
    // The first row whose product id ends with the suffix, or null.
    std::shared_ptr<ItemIAPModel> GetInfoIAPBySuffix(const std::string& iapSuffix) const;
    // A price text with "{{" and "}}" unescaped; lone braces kept.
    static std::string FormatPriceText(const std::string& text);

    // ---- Towers and guild (DbTowerGuildTables.cpp)
    List<TowerLevelInfo> m_ListTowerLevelInfo;
    List<TowerLevelInfo> m_ListTower2LevelInfo;
    List<GuildBossStage> m_ListGuildBossStage;
    List<GuildSkillData> m_ListGuildSKillData;
    List<GuildSkillIcon> m_ListGuildSkillIcon;
    bool LoadDbTowerLevel(const std::string& json);
    bool LoadDbTower2Level(const std::string& json);
    bool LoadGuildBossStage2(const std::string& json);
    bool LoadDbGuildSkill(const std::string& json);
    bool LoadDbGuildSkillIcon(const std::string& json);
    // First matches, shared; null when none.
    std::shared_ptr<TowerLevelInfo> GetTowerLevel(int levelId) const;
    std::shared_ptr<TowerLevelInfo> GetTower2Level(int levelId) const;
    std::shared_ptr<GuildBossStage> GetGuildBossStage(int stageId) const;
    int CountTower1Level() const;
    int CountTower2Level() const;
    int GetTotalGuildBoss() const;
    // Last matches, shared; null when none.
    std::shared_ptr<GuildSkillData> GetGuildSkillDataByIndex(int skillIndex) const;
    std::shared_ptr<GuildSkillData> GetGuildSkillDataByIndexAndLevel(int skillIndex, int skillLevel) const;
    std::shared_ptr<GuildSkillIcon> GetGuildSkillIconBySkillIndex(int skillIndex) const;
    std::shared_ptr<SkillModel> GetSkillByGuildSKillId(int id) const;

    // ---- Configuration and texts (DbConfigTables.cpp)
    List<ConfigFunction> m_ListConfigFunction;
    List<LuaPlaceholderInfo> m_ListLuaPlaceHolderInfo;
    List<HomeQuest> m_ListHomeQuest;
    // The settings window's help and FAQ topics, in table order.
    List<HelpModel> listHelpUser;
    List<FAQModel> listFAQ;
    List<SuggestModel> listSuggest;
    std::shared_ptr<CfgSpecialEvent> cfgSpecialEvent;
    List<NotificationInfor> lstDbNotification;
    List<PlayerExp> m_ListPlayerExp;
    bool LoadDbNotification(const std::string& json);
    bool LoadDbPlayerExp(const std::string& json);
    bool LoadHelpUser(const std::string& json);
    bool LoadFAQ(const std::string& json);
    bool LoadSuggest(const std::string& json);
    bool LoadCfgSpecialEvent(const std::string& json);
    bool LoadDbHomeQuest(const std::string& jsonTempalte, const std::string& jsonQuest);
    bool LoadDbLuaPlaceholder(const std::string& json);
    // The "db_lua_placeholder" row with that id, or null (DbManagerLua.cpp).
    std::shared_ptr<LuaPlaceholderInfo> GetLuaPlaceholder(int placeId) const;
    // The rows of the table's JSON text (an array of objects); anything else gives none.
    static List<LuaPlaceholderInfo> ParseLuaPlaceholders(const std::string& json);
    bool LoadDbConfigFunction(const std::string& json);
    // The last switch of the id, shared; null when none.
    std::shared_ptr<ConfigFunction> GetFunctionById(int id) const;
    // Whether the switch of the id shows its feature (isOpen 0); a missing row is closed (logged).
    bool IsFunctionOpen(int id) const;
    // First matches, shared; null when none.
    std::shared_ptr<HomeQuest> GetHomeQuest(int questId) const;
    std::shared_ptr<PlayerExp> GetPlayerExp(int level) const;

    // ---- Arenas, relics, tokens and island (DbArenaTables.cpp)
    List<RewardArenaModel> listDailyReward;
    List<RewardArenaModel> listSeasonReward;
    List<RewardArenaModel> listTrailOfChampionReward;
    List<AllStarsPointPerHour> m_ListAllStarsPointPerHour;
    List<AllStarsSeasonRewards> m_ListAllStarsSeasonRewards;
    List<AllStarsKnockOutRewards> m_ListAllStarKnockOutRewards;
    List<MFRelicInfo> m_ListMfRelicInfo;
    List<EarnPelkCampaign> m_ListEarnPelkCampaign;
    List<RankData> m_ListRankData;
    List<TowerUpgradeModel> listConfigTowerUpgrade;
    List<AgiAndMiliUpgradeModel> listConfigTechBuildUpgrade;
    List<TechCelestialUpgradeModel> listConfigTechUpgrade;
    List<DaffodilUpgradeModel> listConfigDaffodilUpgrade;
    List<MineUpgradeModel> listConfigMineUpgrade;
    // No table fills it.
    List<PrayForFireFactionReward> m_ListPpfReward;
    bool LoadArenaRewardConfig(const std::string& json);
    bool LoadAllStarsPointPerHour(const std::string& json);
    bool LoadAllStarsSeasonRewards(const std::string& json);
    bool LoadAllStarsKnockOutRewards(const std::string& json);
    bool LoadCelestialUpgradeConfig(const std::string& json);
    bool LoadDbMfRelic(const std::string& json);
    bool LoadDbEarnPelkCampaign(const std::string& json);
    bool LoadDbRankData(const std::string& json);
    // The elements of a JSON array text as 64-bit numbers; throws (failing the step) on anything else.
    static std::vector<int64_t> ConvertJsonArrToListLong(const std::string& strArrJson);

    // The first daily row whose limit reaches the rank, shared; null when none.
    std::shared_ptr<RewardArenaModel> GetRewardDailyArenaByRank(int rank) const;
    // Copies in file order.
    List<RankData> GetAllRankData() const;
    List<EarnPelkCampaign> GetAllListPelkEarnCampaign() const;
    // Last matches, shared; a new default row when none.
    std::shared_ptr<RankData> GetRankById(int rankId) const;
    std::shared_ptr<EarnPelkCampaign> GetEarnPelkData(int id) const;
    // The first relic of the id, shared; null when none.
    std::shared_ptr<MFRelicInfo> GetMfRelicInfo(int relicId) const;
    // The capacity of mine level (1-based) for type 2 gold, 3 gems, 4 dust; 0 otherwise.
    int GetCapacityMineByLevelAndType(int level, int typeMine) const;

private:
    // Runs one step's fetch and stores its content by the step's when-missing rule.
    void ReadStep(const DbLoadStep& step);
    // Runs one parse step; false when its entry is absent or of the wrong kind, or its parse failed.
    bool ParseStep(const DbLoadStep& step);
    void FailParse(const DbLoadStep& step, const std::string& why);
    void LogTiming();

    // False once this manager is gone, so a read routine that outlives it stops instead of touching it.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    std::atomic<bool> m_HasInitDbLoadFile{false};
    std::atomic<bool> m_HasInitDb{false};
    std::atomic<bool> m_HasFailedDb{false};
    std::string m_FailedStepName;
};

// ---- The step table

enum class DbFileForm : uint8_t { Text, Bytes };

// What a read step does when its text is empty (or only white space) or its bytes are missing.
enum class DbWhenMissing : uint8_t {
    Logged,      // error line + file name, no entry
    Silent,      // no entry, no line
    Kept,        // the content stored as found
    KeptLogged,  // error line + file name, then stored as found
    InfoLine,    // no entry; the line (without the file name) at information level
};

// Where a step's file comes from: the data-file lookup by bare name, or the cat-part text loader by path.
enum class DbFileSource : uint8_t { DataFile, CatPath };

// The parse operation of a row: a member taking the entry's text, its bytes, or two texts.
class DbParseOp {
public:
    using TextOp = bool (DbManager::*)(const std::string&);
    using BytesOp = bool (DbManager::*)(const engine::Bytes&);
    using PairOp = bool (DbManager::*)(const std::string&, const std::string&);
    constexpr DbParseOp(TextOp op) : text(op) {}
    constexpr DbParseOp(BytesOp op) : bytes(op) {}
    constexpr DbParseOp(PairOp op) : pair(op) {}
    TextOp text = nullptr;
    BytesOp bytes = nullptr;
    PairOp pair = nullptr;
};

inline constexpr const char* kDbMissingLine = "------ Error loading db file: ";

struct DbLoadStep {
    int number;
    const char* key;
    const char* file;
    DbFileForm form;
    DbWhenMissing whenMissing;
    DbParseOp parse;
    const char* missingLine = kDbMissingLine;
    DbFileSource source = DbFileSource::DataFile;
    // Rows 42 and 49: a second file, read only when the first was found.
    const char* secondKey = nullptr;
    const char* secondFile = nullptr;
};
