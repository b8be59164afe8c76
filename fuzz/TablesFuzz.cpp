// Feeds arbitrary bytes to every parser of the hero, skill and gene, monster and campaign, battle, pet
// and item tables, as the loader's parse phase calls them (a parser may refuse its input by throwing or
// returning false, never by crashing), and to the binary table readers, whose successful reads must
// write back to bytes that read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <span>
#include <string>

#include "content/BinaryTable.h"
#include "content/DbManager.h"
#include "content/DbTableRecords.h"
#include "engine/Debug.h"
#include "formation/PetModel.h"
#include "heroes/LineupAuraInfo.h"
#include "state/items/ItemArtifact.h"

namespace {

using TextParse = bool (DbManager::*)(const std::string&);

// The parsers run in this order on one DbManager, so a later one meets the rows that earlier ones
// kept from the same text. Only members that take a single text fit the type; those with two
// texts, and the static ones, are called by hand in the entry function.
constexpr TextParse kTextParsers[] = {
    &DbManager::LoadDbHeroMaxLevelData,
    &DbManager::LoadDbUpgradeHeroData,
    &DbManager::LoadDbHeroStarLink,
    &DbManager::LoadDbHeroStone,
    &DbManager::LoadDbCharacterName,
    &DbManager::LoadDbBreedCost,
    &DbManager::LoadDbBuff,
    &DbManager::LoadDbDeBuff,
    &DbManager::LoadDbAura,
    &DbManager::LoadDbBattleHeroes,
    &DbManager::LoadDbGenHandSkill,
    &DbManager::LoadDbBattlePets,
    &DbManager::LoadDbSkillMessage,
    &DbManager::LoadDbBackgroundBattleMode,
    &DbManager::LoadDbUpgradePetLevelData,
    &DbManager::LoadDbUpgradePetPassiveData,
    &DbManager::LoadDbUpgradePetRuinData,
    &DbManager::LoadDbPetRuinScale,
    &DbManager::LoadDbPet,
    &DbManager::LoadDbBodyPartSkill,
    &DbManager::LoadDbHeroSkill,
    &DbManager::LoadDbHeroESkill,
    &DbManager::LoadDbGen,
    &DbManager::LoadDbCatShirt,
    &DbManager::LoadDbItemEquipment,
    &DbManager::LoadDbItemConsumable,
    &DbManager::LoadDbItemShard,
    &DbManager::LoadDbItemArtifact,
    &DbManager::LoadDbArtifactUpdateData,
    &DbManager::LoadDbEquipmentSet,
    &DbManager::LoadDbItemAvatarSpecial,
    &DbManager::LoadDbItemAvatar,
    &DbManager::LoadDbAvatarFrame,
    &DbManager::LoadDbSetGem,
    &DbManager::LoadDbVipBenefit,
    &DbManager::LoadConfigIAPItem,
    &DbManager::LoadActiveProducts,
    &DbManager::LoadDbTowerLevel,
    &DbManager::LoadDbTower2Level,
    &DbManager::LoadGuildBossStage2,
    &DbManager::LoadDbGuildSkill,
    &DbManager::LoadDbGuildSkillIcon,
    &DbManager::LoadDbNotification,
    &DbManager::LoadDbPlayerExp,
    &DbManager::LoadHelpUser,
    &DbManager::LoadFAQ,
    &DbManager::LoadSuggest,
    &DbManager::LoadCfgSpecialEvent,
    &DbManager::LoadDbLuaPlaceholder,
    &DbManager::LoadDbConfigFunction,
    &DbManager::LoadArenaRewardConfig,
    &DbManager::LoadAllStarsPointPerHour,
    &DbManager::LoadAllStarsSeasonRewards,
    &DbManager::LoadAllStarsKnockOutRewards,
    &DbManager::LoadCelestialUpgradeConfig,
    &DbManager::LoadDbMfRelic,
    &DbManager::LoadDbEarnPelkCampaign,
    &DbManager::LoadDbRankData,
};

// A refusal by return value is dropped with the result of `fn`, one by exception is caught here.
// Only types derived from std::exception are let through; anything else thrown still ends the run.
template <class Fn>
void Refusable(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception&) {
        // The parse step reports it.
    }
}

// Takes the input through read, write, read and write, and compares the two written forms. The
// first one is not compared with the input itself, so bytes that a reader accepts but the writer
// lays out differently are no failure.
template <class Read, class Write>
void RoundTrip(std::span<const uint8_t> input, Read read, Write write) {
    auto rows = read(input, nullptr);
    if (!rows) return;
    const auto written = write(*rows);
    auto again = read(written, nullptr);
    // Refusing the fuzzer's bytes is fine, refusing the writer's own output is not. The null test
    // comes first, so the second write has rows to work on.
    if (!again || write(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once, on the first input, so the log is set up a single time for
    // the whole process.
    static const bool quiet = [] {
        engine::Debug::SetMinLevel(engine::LogType::Exception);
        engine::Debug::SetStderr(false);
        return true;
    }();
    (void)quiet;
    // The span looks into the fuzzer's buffer, while the text and the byte array below are copies;
    // all three hold the same bytes, zeros included.
    const std::span<const uint8_t> input(data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::Bytes bytes(data, data + size);

    // Each input starts from a cleared manager. Otherwise rows left by an earlier input could
    // decide the result, and a crash could not be repeated from its own input.
    DbManager::ClearInstance();
    DbManager& db = DbManager::GetInstance();
    // Rows for the parsers that refer to other tables (body-part skills, heroes for the avatars).
    Refusable([&] { db.LoadDbBodyPartSkill(R"([{"body_id": 1, "skill_id": 2}])"); });
    // Each parser has a Refusable of its own, so one that throws does not keep the following ones
    // from running.
    for (TextParse parse : kTextParsers) Refusable([&] { (db.*parse)(text); });
    // Both texts are the same input here, as in the next call.
    Refusable([&] { db.LoadDbHeroBattleEffects(text, text); });
    Refusable([&] { db.LoadDbHomeQuest(text, text); });
    Refusable([&] { (void)DbManager::ConvertJsonArrToListLong(text); });
    (void)DbManager::FormatPriceText(text);
    // The look-ups over whatever the parsers kept.
    for (int key : {-1, 0, 1, 2, 1 << 30}) {
        (void)db.GetBenefit(key);
        (void)db.GetGuildBossStage(key);
        // Stage 1 is asked for in every pass, so its rank look-up sees all the keys, from -1 to 1
        // << 30 (1073741824). A stage may be absent, hence the test. These look-ups stand outside
        // Refusable: a throw from one ends the run.
        if (auto stage = db.GetGuildBossStage(1)) (void)stage->GetRewardByRank(key);
        (void)db.GetCapacityMineByLevelAndType(key, 2);
        (void)db.GetRewardDailyArenaByRank(key);
        (void)db.GetRankById(key);
        (void)db.GetEarnPelkData(key);
    }
    (void)db.GetIAPItem(text);
    (void)db.GetIAPMonthItem(text);
    (void)db.MapProductIdToPurchase(text);
    // Static parsers that return their result instead of filling `db`; it is dropped, as only the
    // parsing matters here.
    Refusable([&] { (void)DbManager::ParseDbHeroes(text); });
    Refusable([&] { (void)DbManager::ParseDbMonster(text); });
    Refusable([&] { (void)DbManager::ParseDbCampaignLevelInfo(text); });
    Refusable([&] {
        ItemArtifact artifact;
        // The map is put in place before the call, so the artifact goes in with an empty list of
        // points and not a null one.
        artifact.lstPoint = std::make_shared<std::map<int, std::vector<PointModel>>>();
        DbManager::addEffectToArtifact(1, text, artifact);
    });
    // The binary loaders are not wrapped in Refusable, so they have to turn down bad bytes without
    // throwing.
    db.LoadDbHeroesBin(bytes);
    db.LoadDbMonsterBin(bytes);
    db.LoadDbCampaignLevelInfoBin(bytes);

    // The same input goes to all three formats, so no byte is spent on picking one.
    RoundTrip(input, BinaryTable::ReadHeroes, BinaryTable::WriteHeroes);
    RoundTrip(input, BinaryTable::ReadMonsters, BinaryTable::WriteMonsters);
    RoundTrip(input, BinaryTable::ReadCampaign, BinaryTable::WriteCampaign);
    (void)BinaryTable::HeroesFromJson(text);
    (void)BinaryTable::MonstersFromJson(text);
    (void)BinaryTable::CampaignFromJson(text);
    DbManager::ClearInstance();
    // The auras are held in an instance apart from DbManager, so clearing the tables alone would
    // carry them into the next input.
    CollectionAura::ResetInstance();
    return 0;
}
