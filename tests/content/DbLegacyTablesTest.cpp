/*
 * Takes three single-table readers through the same sequence: no file, a good file, then a broken
 * one. Each case pairs a reader with a lambda that counts its table's rows, so one loop can check
 * the log line, the loaded rows and the rows kept after a failed parse.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/DbLoaderFixture.h"
#include "content/TableFixture.h"
#include "formation/PetModel.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace {

using engine::LogType;

// The single-table readers of scenes opened without the start-up load.
class DbLegacyTablesTest : public DbLoaderFixture {
protected:
    DbManager& db() { return DbManager::GetInstance(); }
};

TEST_F(DbLegacyTablesTest, ReadersReplaceTheirTableOrLogAMissingFileAndKeepIt) {
    struct Case {
        const char* file;
        const char* fixture;
        std::function<void()> read;
        std::function<size_t()> count;
        size_t rows;
    };
    const Case cases[] = {
        {"db_heroes", "db_heroes.json", [&] { db().LoadDbHeroes(); },
         [&] { return db().m_ListHeroModel.size(); }, 3},
        {"db_quai", "db_quai.json", [&] { db().LoadDbMonster(); },
         [&] { return db().m_ListMonsterModel.size(); }, 2},
        {"db_pet", "db_pet.json", [&] { db().LoadDbPet2(); }, [&] { return db().m_ListPetModel.size(); }, 1},
    };
    // All cases share one manager and one log. The expected line names the file, so a line left by
    // an earlier case can't satisfy a later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        c.read();  // no file yet
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("------ Error loading db file: ") + c.file));
        EXPECT_EQ(c.count(), 0u);
        dbloader::PutFile(std::string("_Pack/Db_En/") + c.file, tablefixture::Read(c.fixture));
        c.read();
        EXPECT_EQ(c.count(), c.rows);
        // A file that does not parse is logged and leaves the rows as they were.
        dbloader::PutFile(std::string("_Pack/Db_En/") + c.file, "[{");
        engine::Resources::UnloadUnusedAssets();
        c.read();
        EXPECT_EQ(c.count(), c.rows);
    }
    // Looked for once after the loop, so it doesn't tell which reader logged it.
    EXPECT_TRUE(log.Contains(LogType::Error, "Con load db= ham nay nua ko ???"));
}

}  // namespace
