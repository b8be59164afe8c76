// The sample world holds what it names: every picture the start-up's templates and the tables' rows ask
// for is a file of data/resources, and every key the stand-in server's files and battle records name is
// a row of the sample tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "content/DbLoaderFixture.h"
#include "content/ResourceHelper.h"
#include "engine/ImageFiles.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Template.h"
#include "engine/TemplatePaths.h"
#include "engine/TextAsset.h"
#include "formation/PetModel.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpriteTable.h"
#include "guild/ButtonGuildSkill.h"
#include "guild/GuildSkillData.h"
#include "kestrow/Startup.h"
#include "modes/MFRelicInfo.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"
#include "state/bonus/BonusModel.h"
#include "state/context/Constants.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"
#include "state/models/SkillModel.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kData = KESTROW_DATA_DIR;
const fs::path kFixtures = fs::path(KESTROW_DATA_DIR) / ".." / "tests/data/sampleworld";

// ---- Pictures ----

// What the screens asked for: single pictures, atlases (folders of pictures), sprite tables (folders of
// numbered pictures) and pictures of an atlas ("atlas/name").
struct PictureAsks {
    std::set<std::string> sprites;
    std::set<std::string> atlases;
    std::set<std::string> tables;
    std::set<std::string> atlasSprites;
};

// Notes every picture asked for while ask runs: loaders tried before the data folder's own, answering
// nothing, so the lookups go on as they would; an atlas's missing picture is its loader's error line.
PictureAsks RecordAsks(engine::testing::LogCapture& log, const std::function<void()>& ask) {
    auto asks = std::make_shared<PictureAsks>();
    engine::Resources::AddLoader<engine::Sprite>([asks](const std::string& path) {
        asks->sprites.insert(path);
        return std::shared_ptr<engine::Sprite>();
    });
    engine::Resources::AddLoader<engine::SpriteAtlas>([asks](const std::string& path) {
        asks->atlases.insert(path);
        return std::shared_ptr<engine::SpriteAtlas>();
    });
    engine::Resources::AddLoader<SpriteTable>([asks](const std::string& path) {
        asks->tables.insert(path);
        return std::shared_ptr<SpriteTable>();
    });
    const size_t before = log.Lines().size();
    ask();
    static const std::string kAtlasMiss = "Can found :";
    const auto& lines = log.Lines();
    for (size_t i = before; i < lines.size(); ++i) {
        const std::string& text = lines[i].text;
        if (!text.starts_with(kAtlasMiss)) continue;
        const size_t in = text.rfind(" in ");
        if (in == std::string::npos) continue;
        asks->atlasSprites.insert(text.substr(in + 4) + "/" +
                                  text.substr(kAtlasMiss.size(), in - kAtlasMiss.size()));
    }
    return *asks;
}

bool HasPng(const fs::path& file) { return fs::is_regular_file(fs::path(file.string() + ".png")); }

bool HasPngs(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") return true;
    return false;
}

// The asks the resources folder cannot answer, each as "<kind> <path>". The client looks in the newer
// "_Pack2/" root before "_Pack/": a newer-root ask whose older twin was asked too is that twin's; a
// sprite table's numbered pictures are the table's.
std::vector<std::string> Unresolved(const PictureAsks& asks, const fs::path& resources) {
    static const std::string kNewer = "_Pack2/";
    std::vector<std::string> missing;
    for (const auto& path : asks.sprites) {
        if (path.starts_with(kNewer) && asks.sprites.count("_Pack/" + path.substr(kNewer.size()))) continue;
        // A sprite table reads its numbered pictures until one is missing.
        if (asks.tables.count(fs::path(path).parent_path().string())) continue;
        if (!HasPng(resources / path)) missing.push_back("picture " + path);
    }
    for (const auto& path : asks.atlases)
        if (!HasPngs(resources / path)) missing.push_back("atlas " + path);
    for (const auto& path : asks.tables)
        if (!HasPngs(resources / path)) missing.push_back("sprite table " + path);
    for (const auto& path : asks.atlasSprites)
        if (!HasPng(resources / "SpriteAtlas" / path)) missing.push_back("atlas picture " + path);
    return missing;
}

// Makes and drops every template the start-up registered; the pictures their setups and wakings load
// are the asks.
void BuildEveryTemplate() {
    for (const std::string& path : engine::RegisteredTemplatePaths()) {
        auto tpl = engine::Templates::Find(path);
        if (!tpl) continue;
        if (auto* made = engine::Instantiate(tpl)) engine::DestroyImmediate(made);
    }
}

// The pictures each table row names, asked for as the screens ask for them.
void AskForTablePictures() {
    const DbManager& db = DbManager::GetInstance();
    for (const auto& hero : db.m_ListHeroModel) {
        ResourceHelper::LoadHeroHeadSprite(hero->m_HeroKey);
        ResourceHelper::LoadHeroThumbSprite(hero->m_HeroKey);
        ResourceHelper::LoadHeroArtSprite(hero->m_HeroKey);
        ResourceHelper::LoadFactionSprite(hero->m_Faction, 0);
        ResourceHelper::LoadClassSprite(hero->m_Class);
    }
    for (const auto& skill : db.m_ListSkillModel) ResourceHelper::LoadHeroSkillSprite(skill->m_IconId);
    for (const auto& skill : db.m_ListESkillModel) ResourceHelper::LoadHeroESkillSprite(skill->m_SkillId);
    for (const auto& item : db.m_ListItemConsumable)
        ResourceHelper::LoadItemConsumableSprite(item->m_ItemKey);
    for (const auto& item : db.m_ListItemEquipment) ResourceHelper::LoadItemEquipmentSprite(item->m_ItemKey);
    for (const auto& item : db.m_ListItemArtifact) ResourceHelper::LoadItemArtifactSprite(item->m_ItemKey);
    for (const auto& item : db.m_ListItemShard) ResourceHelper::LoadItemShardSprite(item->m_ItemKey);
    for (const auto& pet : db.m_ListPetModel) {
        ResourceHelper::LoadPetHeadSprite(pet->m_PetId, 1);
        ResourceHelper::LoadPetBackgroundSprite(pet->m_PetId, 1);
        ResourceHelper::LoadPetSprite(pet->m_PetId, 1);
        ResourceHelper::LoadPetSkillSprite(pet->m_PetId, 0);
    }
    for (const auto& relic : db.m_ListMfRelicInfo)
        engine::Resources::TryLoad<engine::Sprite>("Images/Vuzivadida/RelicIcon/" +
                                                   std::to_string(relic->m_RelicImageId));
    for (const auto& icon : db.m_ListGuildSkillIcon)
        for (const std::string& name : {icon->m_PathSkillOn, icon->m_PathSkillOff})
            Utils::LoadSprite(ButtonGuildSkill::kAtlas, name);
}

// ---- Keys ----

// The rows a key must name: a hero or monster, a pet, a reward list as the client reads it, a
// material of the inventory ([type, key, amount]), an equipment or artifact row led by its key, a
// consumable of a [key, amount] pair.
enum class KeyKind { Unit, Pet, Bonus, Inventory, Equipment, Artifact, ItemPair };

// Which fields of the stand-in's files name keys: by field name, in one file or (null) any; the first
// match counts.
struct KeyField {
    const char* name;
    const char* file;
    KeyKind kind;
};
constexpr KeyField kKeyFields[] = {
    {"price", "bravetrial.json", KeyKind::ItemPair},
    {"goods", "bravetrial.json", KeyKind::ItemPair},
    {"chestReward", "bravetrial.json", KeyKind::ItemPair},
    {"win", "dungeon.json", KeyKind::Bonus},
    {"heroId", nullptr, KeyKind::Unit},
    {"heroes", nullptr, KeyKind::Unit},
    {"monsters", nullptr, KeyKind::Unit},
    {"pets", nullptr, KeyKind::Pet},
    {"pet", nullptr, KeyKind::Pet},
    {"goods", nullptr, KeyKind::Bonus},
    {"reward", nullptr, KeyKind::Bonus},
    {"rewards", nullptr, KeyKind::Bonus},
    {"rewardRight", nullptr, KeyKind::Bonus},
    {"rewardWrong", nullptr, KeyKind::Bonus},
    {"chestReward", nullptr, KeyKind::Bonus},
    {"price", nullptr, KeyKind::Bonus},
    {"slots", nullptr, KeyKind::Bonus},
    {"consumables", nullptr, KeyKind::Inventory},
    {"equipment", nullptr, KeyKind::Equipment},
    {"artifacts", nullptr, KeyKind::Artifact},
};

bool IsNumberList(const json& v) {
    if (!v.is_array() || v.empty()) return false;
    for (const auto& e : v)
        if (!e.is_number_integer()) return false;
    return true;
}

// The number lists of a value: itself when it is one, else its elements that are.
std::vector<std::vector<int64_t>> NumberLists(const json& v) {
    std::vector<std::vector<int64_t>> lists;
    if (IsNumberList(v)) {
        lists.push_back(v.get<std::vector<int64_t>>());
    } else if (v.is_array()) {
        for (const auto& e : v)
            if (IsNumberList(e)) lists.push_back(e.get<std::vector<int64_t>>());
    }
    return lists;
}

class KeyCheck {
public:
    explicit KeyCheck(const DbManager& db) : m_db(db) {}

    // "<where>: <kind> <key>" for every key of the folder's JSON files and battle records that names no row.
    std::vector<std::string> Check(const fs::path& devserver) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(devserver))
            if (entry.is_regular_file() && entry.path().string().find("/bundles/") == std::string::npos)
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            m_where = fs::relative(file, devserver).string();
            m_file = file.filename().string();
            if (file.extension() == ".json") Walk(ReadJson(file));
            if (file.extension() == ".pb") Record(file);
        }
        return m_unknown;
    }

private:
    static json ReadJson(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), nullptr,
                           false);
    }

    void Walk(const json& v) {
        if (v.is_object()) {
            for (const auto& [name, value] : v.items()) {
                for (const KeyField& f : kKeyFields) {
                    if (name != f.name || (f.file && m_file != f.file)) continue;
                    Field(f.kind, value);
                    break;
                }
                Walk(value);
            }
        } else if (v.is_array()) {
            for (const auto& e : v) Walk(e);
        }
    }

    void Field(KeyKind kind, const json& value) {
        if (kind == KeyKind::Unit && value.is_number_integer()) return Unit(value.get<int64_t>());
        if (kind == KeyKind::Pet && value.is_number_integer()) return Pet(value.get<int64_t>());
        for (auto& list : NumberLists(value)) {
            switch (kind) {
                case KeyKind::Unit:
                    // A list of keys, or a row led by its key ([key, star, level, hp]).
                    if (IsNumberList(value)) {
                        for (int64_t key : list) Unit(key);
                    } else {
                        Unit(list[0]);
                    }
                    break;
                case KeyKind::Pet:  // [pet, level, ...] rows, or one such row
                    Pet(list[0]);
                    break;
                case KeyKind::Bonus:
                    Bonus(list);
                    break;
                case KeyKind::Inventory:  // [material type, key, amount]: a material reward without its kind
                    list.insert(list.begin(), BonusModel::BONUS_MATERIAL);
                    Bonus(list);
                    break;
                case KeyKind::Equipment:
                    if (!m_db.GetItemEquipment(static_cast<int>(list[0]))) Unknown("equipment", list[0]);
                    break;
                case KeyKind::Artifact:
                    if (!m_db.GetItemArtifact(static_cast<int>(list[0]))) Unknown("artifact", list[0]);
                    break;
                case KeyKind::ItemPair:
                    if (!m_db.GetItemConsumable(static_cast<int>(list[0]))) Unknown("consumable", list[0]);
                    break;
            }
        }
    }

    void Record(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        auto list =
            pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(std::span(bytes));
        if (!list) return Unknown("battle record", 0);
        for (const auto& battle : list->aBattle()) {
            for (const auto* team : {&battle.team1(), &battle.team2()})
                for (const auto& unit : *team) Unit(unit.heroId());
            for (const auto* pet : {&battle.atkPet(), &battle.defPet()})
                if (*pet) Pet((*pet)->heroId());
        }
    }

    // A hero of a team or a list: a hero row or a monster row; 0 and below are empty places.
    void Unit(int64_t key) {
        if (key <= 0) return;
        if (!m_db.GetHeroModel(static_cast<int>(key)) && !m_db.GetMonsterModelCopy(static_cast<int>(key)))
            Unknown("hero", key);
    }

    void Pet(int64_t key) {
        if (key > 0 && !m_db.GetPetModel(static_cast<int>(key))) Unknown("pet", key);
    }

    // A reward list as the client reads it.
    void Bonus(const std::vector<int64_t>& list) {
        auto bonus = BonusModel::ParseBonusPreview(list);
        if (!bonus) return;
        for (const auto& c : bonus->m_LstBonusConsumable)
            if (!m_db.GetItemConsumable(c.m_ItemKey)) Unknown("consumable", c.m_ItemKey);
        for (const auto& s : bonus->m_LstBonusShard) {
            const bool heroShard = s.m_TypeShard == ItemShard::TYPE_SHARD_HERO && s.m_ItemKey <= 9999;
            if (heroShard ? !m_db.GetHeroModel(s.m_ItemKey) : !m_db.GetItemShard(s.m_ItemKey))
                Unknown("shard", s.m_ItemKey);
        }
        for (const auto& h : bonus->m_LstBonusHero) Unit(h.m_HeroId);
        for (const auto& e : bonus->m_LstBonusEquipment)
            if (!m_db.GetItemEquipment(e.m_ItemKey)) Unknown("equipment", e.m_ItemKey);
        for (const auto& a : bonus->m_LstBonusArtifact)
            if (!m_db.GetItemArtifact(a.m_ArtifactKey)) Unknown("artifact", a.m_ArtifactKey);
    }

    void Unknown(const char* kind, int64_t key) {
        m_unknown.push_back(m_where + ": " + kind + " " + std::to_string(key));
    }

    const DbManager& m_db;
    std::string m_where;
    std::string m_file;
    std::vector<std::string> m_unknown;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

// The client as the program starts it over data/, with the sample tables loaded.
class SampleWorldCheckTest : public DbLoaderFixture {
protected:
    void SetUp() override {
        DbLoaderFixture::SetUp();
        m_language = Constants::DEFAULT_LANGUAGE;
        Constants::DEFAULT_LANGUAGE = Language::EN;
        kestrow::StartOptions options;
        options.data = kData.string();
        kestrow::StartClient(options);
        DbManager::ClearInstance();
        DbManager& db = DbManager::GetInstance();
        ReadAll(db);
        ASSERT_TRUE(db.LoadAllDb2(nullptr, 0.3f, 0.3f, {})) << db.FailedStepName();
    }
    void TearDown() override {
        Constants::DEFAULT_LANGUAGE = m_language;
        DbLoaderFixture::TearDown();
    }

private:
    Language m_language = Language::EN;
};

TEST_F(SampleWorldCheckTest, EveryPictureTheStartUpTemplatesAskForIsInData) {
    ASSERT_GT(engine::RegisteredTemplatePaths().size(), 100u);
    const PictureAsks asks = RecordAsks(log, BuildEveryTemplate);
    // The labyrinth floor's templates are among them.
    EXPECT_TRUE(asks.sprites.count("Images/Vuzivadida/ground"));
    const auto missing = Unresolved(asks, kData / "resources");
    EXPECT_TRUE(missing.empty()) << missing.size() << " not in data/resources:" << Joined(missing);
}

TEST_F(SampleWorldCheckTest, EveryPictureTheTablesNameIsInData) {
    const PictureAsks asks = RecordAsks(log, AskForTablePictures);
    EXPECT_TRUE(asks.sprites.count("_Pack/ItemConsumable/500000"));
    const auto missing = Unresolved(asks, kData / "resources");
    EXPECT_TRUE(missing.empty()) << missing.size() << " not in data/resources:" << Joined(missing);
}

TEST_F(SampleWorldCheckTest, EveryKeyTheStandInNamesIsARow) {
    const auto unknown = KeyCheck(DbManager::GetInstance()).Check(kData / "devserver");
    EXPECT_TRUE(unknown.empty()) << unknown.size() << " keys without a row:" << Joined(unknown);
}

// The check itself, on fixtures: a player file, a shop, a battle log and a battle record naming keys
// the tables lack.
TEST_F(SampleWorldCheckTest, FindsSeededUnknownKeys) {
    const auto unknown = KeyCheck(DbManager::GetInstance()).Check(kFixtures / "devserver");
    const std::vector<std::string> expected = {
        "battles/seeded.pb: hero 991",         "battles/seeded.pb: pet 43",
        "dev/battlelog.json: hero 990",        "player/player.json: hero 999",
        "player/player.json: pet 42",          "player/player.json: consumable 777777",
        "player/shop.json: consumable 888888", "player/shop.json: shard 998"};
    EXPECT_EQ(std::set<std::string>(unknown.begin(), unknown.end()),
              std::set<std::string>(expected.begin(), expected.end()))
        << Joined(unknown);
}

// A template that asks for a picture data/ lacks, and a fixture folder holding only some pictures.
TEST_F(SampleWorldCheckTest, FindsASeededMissingPicture) {
    engine::Templates::Register("Prefabs/Check/SeededPicture", [](engine::TreeBuilder& b) {
        b.Add<dbloader::Host>([](dbloader::Host&) {
            (void)engine::Resources::TryLoad<engine::Sprite>("Images/Seeded/not_drawn");
            (void)engine::Resources::TryLoad<engine::Sprite>("Images/Common/icon_star");
        });
    });
    const PictureAsks asks = RecordAsks(log, BuildEveryTemplate);
    const auto inData = Unresolved(asks, kData / "resources");
    EXPECT_NE(std::find(inData.begin(), inData.end(), "picture Images/Seeded/not_drawn"), inData.end())
        << Joined(inData);
    EXPECT_EQ(std::find(inData.begin(), inData.end(), "picture Images/Common/icon_star"), inData.end());

    PictureAsks few;
    few.sprites = {"Images/Common/icon_star", "Images/Seeded/not_drawn"};
    few.atlases = {"SpriteAtlas/Seeded"};
    few.atlasSprites = {"Seeded/badge"};
    EXPECT_EQ(Unresolved(few, kFixtures / "resources"),
              (std::vector<std::string>{"picture Images/Seeded/not_drawn", "atlas picture Seeded/badge"}));
}

}  // namespace
