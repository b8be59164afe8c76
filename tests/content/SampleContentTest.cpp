// The sample content set of data/ through the real loader, in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "BuildPaths.h"
#include "arena/ArenaRecords.h"
#include "content/AssetBundleManager.h"
#include "content/DbLoaderFixture.h"
#include "content/ResourceHelper.h"
#include "engine/Bundle.h"
#include "engine/ImageFiles.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/TextAsset.h"
#include "frame/popups/CellTopPlayer.h"
#include "frame/popups/PopupMessage.h"
#include "frame/widgets/SpriteTable.h"
#include "shop/ItemIAPModel.h"
#include "state/context/Constants.h"
#include "state/models/HeroModel.h"
#include "state/models/TowerLevelInfo.h"

namespace {

using engine::LogType;

class SampleContentTest : public DbLoaderFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        DbLoaderFixture::SetUp();
        m_language = Constants::DEFAULT_LANGUAGE;
        Constants::DEFAULT_LANGUAGE = GetParam();
        engine::TextFiles::AddFolder((std::string(KESTROW_DATA_DIR) + "/resources"));
        engine::ImageFiles::AddFolder((std::string(KESTROW_DATA_DIR) + "/resources"));
    }
    void TearDown() override {
        Constants::DEFAULT_LANGUAGE = m_language;
        DbLoaderFixture::TearDown();
    }

private:
    Language m_language = Language::EN;
};

TEST_P(SampleContentTest, EveryStepLoadsWithoutAWarning) {
    DbManager::ClearInstance();
    DbManager& db = DbManager::GetInstance();
    ReadAll(db);
    ASSERT_TRUE(db.LoadAllDb2(nullptr, 0.3f, 0.3f, {})) << db.FailedStepName();
    EXPECT_TRUE(db.HasInitDb());
    EXPECT_FALSE(db.HasFailedDb());
    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.type != LogType::Warning && line.type != LogType::Error) << line.text;
    // Every step stored its file.
    for (const auto& step : DbManager::ParseSteps()) {
        EXPECT_TRUE(db.dicFileDb.count(step.key)) << step.key;
        if (step.secondKey) {
            EXPECT_TRUE(db.dicFileDb.count(step.secondKey)) << step.secondKey;
        }
    }

    // Heroes of every faction and class, each with its body-part skills.
    std::set<HeroFaction> factions;
    std::set<HeroClass> classes;
    // Six, the forest pair of the fusion (a four-star hero and its five-star form), and the four the
    // stand-in's battle records add.
    ASSERT_EQ(db.m_ListHeroModel.size(), 12u);
    for (const auto& hero : db.m_ListHeroModel) {
        factions.insert(hero->m_Faction);
        classes.insert(hero->m_Class);
        EXPECT_EQ(hero->m_ListSkillId->size(), 4u) << hero->m_HeroKey;
        // Its pictures are there (not the defaults).
        EXPECT_NE(ResourceHelper::LoadHeroHeadSprite(hero->m_HeroKey)->name(), "herothumbDefault");
    }
    EXPECT_EQ(factions.size(), 6u);
    EXPECT_EQ(classes.size(), 5u);
    EXPECT_FALSE(db.m_ListItemEquipment.empty());
    EXPECT_FALSE(db.m_ListItemConsumable.empty());
    EXPECT_FALSE(db.m_ListItemShard.empty());
    EXPECT_FALSE(db.m_ListItemArtifact.empty());
    EXPECT_GT(db.GetTotalCampaignLevel(), 0);
    EXPECT_EQ(db.CountLevelVIP(), 5);
    EXPECT_GT(db.CountTower1Level(), 0);
    EXPECT_GT(db.CountTower2Level(), 0);
    EXPECT_EQ(db.GetTotalGuildBoss(), 3);
    for (int id : {0, 1, 2, 3, 5, 6}) EXPECT_TRUE(db.IsFunctionOpen(id)) << id;
    auto pack = db.GetIAPItem("kestrow.pack.5");
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(db.IsProductIapValid(db.MapProductIdToPurchase(pack->productID)));
    EXPECT_EQ(pack->m_StrLocalizedPrice, GetParam() == Language::VI ? "119000 VND" : "4.99 $");
    EXPECT_NE(db.GetRewardDailyArenaByRank(5), nullptr);
    const std::string name = db.m_ListHeroModel[1]->m_HeroName;
    EXPECT_EQ(name, GetParam() == Language::VI ? "Anh Sang" : "Lumen");
}

TEST_P(SampleContentTest, SpriteTablesReadTheirNumberedPictures) {
    SpriteTable::InstallLoader();
    struct Case {
        const char* path;
        size_t sprites;
    };
    for (const Case& c :
         {Case{CellTopPlayer::kTagRankTablePath, 4}, Case{PopupMessage::kButtonSkinsPath, 8}}) {
        auto table = engine::Resources::Load<SpriteTable>(c.path);
        ASSERT_NE(table, nullptr) << c.path;
        EXPECT_EQ(table->dictSprite.size(), c.sprites) << c.path;
    }
    // No pictures: no table.
    EXPECT_EQ(engine::Resources::TryLoad<SpriteTable>("TableObj/Nothing"), nullptr);
}

// The stand-in server's ready bundles hold the same tables and pictures as the built-in folders.
TEST_P(SampleContentTest, ReadyBundlesCarryTheTablesAndItemPictures) {
    const std::string bundles = (std::string(KESTROW_DATA_DIR) + "/devserver/bundles/");
    auto& manager = AssetBundleManager::GetInstance();
    struct Case {
        int id;
        const char* file;
    };
    for (const Case& c : {Case{101, "tables_vi.bundle"}, Case{108, "items_consumable.bundle"}}) {
        std::string error;
        auto bundle = engine::Bundle::LoadFromFile(bundles + c.file, &error);
        ASSERT_NE(bundle, nullptr) << c.file << ": " << error;
        ASSERT_TRUE(manager.RegisterBundle(c.id, bundle)) << c.file;
    }
    const std::string builtIn = ResourceHelper::LoadDbTextContentByLanguage("db_hero_skill", Language::VI);
    EXPECT_FALSE(builtIn.empty());
    EXPECT_EQ(manager.LoadText(101, "db_hero_skill"), builtIn);
    EXPECT_TRUE(ResourceHelper::LoadDbBinContentByLanguage("db_heroes_bin", Language::VI).has_value());
    // Every consumable icon of the built-in folder is in bundle 108 under its key.
    int icons = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             (std::string(KESTROW_DATA_DIR) + "/resources/_Pack/ItemConsumable"))) {
        EXPECT_NE(manager.LoadSprite(108, entry.path().stem().string()), nullptr) << entry.path();
        ++icons;
    }
    EXPECT_GT(icons, 0);
}

TEST_P(SampleContentTest, EveryTowerFloorFieldsMonstersOfTheMonsterTable) {
    DbManager::ClearInstance();
    DbManager& db = DbManager::GetInstance();
    ReadAll(db);
    ASSERT_TRUE(db.LoadAllDb2(nullptr, 0.3f, 0.3f, {})) << db.FailedStepName();
    for (const auto* floors : {&db.m_ListTowerLevelInfo, &db.m_ListTower2LevelInfo})
        for (const auto& floor : *floors)
            for (const auto* team : {&floor->m_LstMonsterId, &floor->m_LstMonsterId2})
                for (int id : *team)
                    EXPECT_NE(db.GetMonsterModelCopy(id), nullptr)
                        << "tower " << floor->m_TypeTower << " floor " << floor->m_LevelId << ": monster "
                        << id;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SampleContentTest, ::testing::Values(Language::EN, Language::VI),
                         [](const auto& info) {
                             return info.param == Language::VI ? "Vietnamese" : "English";
                         });

}  // namespace
